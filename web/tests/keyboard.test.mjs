// The page played by keyboard alone, in the phone's viewport of the other page tests: from the splash
// through the menu to a 3 x 3 game against the machine and its result card, and home by Escape. The
// focus ring is drawn where the game says the focus is. Screenshots go to build-web/screenshots/.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { serve } from '../serve.mjs';
import { launchBrowser, openGame, phone, pixel, probe, screenshot, settled, until } from './support/browser.mjs';
import { buildFolder, pageFolder } from './support/paths.mjs';

const shots = join(buildFolder, 'screenshots');
let server;
let base;
let browser;

before(async () => {
  mkdirSync(shots, { recursive: true });
  ({ server, url: base } = await serve(pageFolder, 0));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// The ring's bright band lies 2.7 to 5.2 CSS pixels outside the element's box: a spot 4 pixels left of
// the middle of its left side is the ring's yellow.
function ringBeside(image, box) {
  const [r, g, b] = pixel(image, (box.x - 4) * phone.deviceScaleFactor,
    (box.y + box.h / 2) * phone.deviceScaleFactor);
  return r > 200 && g > 170 && b < 120;
}

async function press(page, key, times = 1) {
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
}

// Tabs until the focus is on the element named wanted.
async function tabTo(page, wanted) {
  for (let i = 0; i < 20 && (await probe.focus(page)) !== wanted; ++i) {
    await press(page, 'Tab');
    await sleep(50);
  }
  assert.equal(await probe.focus(page), wanted);
}

const cellAt = (name, n) => [Math.floor(Number(name.slice(4)) / n), Number(name.slice(4)) % n];
const freeCells = (board) => [...board].filter((mark) => mark === '.').length;
const marks = (board) => [...board].filter((mark) => mark === 'X').length;

test('a game against the machine played by keyboard, its ring drawn where the focus is', async () => {
  const page = await openGame(browser, base);
  await settled(page, (p) => probe.control(p, 'FlowManager.OnPlaySelect'), 'the menu');
  await sleep(600);  // the fade uncovers the menu
  assert.equal(await probe.focus(page), 'PlayButton', 'the focus starts on the first control');
  assert.equal(await probe.focusRing(page), null, 'its ring is not drawn before a key');
  await press(page, 'Tab');
  const play = await until(page, (p) => probe.focusRing(p), 'the ring on Play');
  assert.ok(ringBeside(await screenshot(page, join(shots, 'keyboard-menu.png')), play), 'the ring is drawn');
  assert.equal(await page.evaluate(() => document.activeElement === document.body), true,
    'the browser keeps its own focus on the page');

  await press(page, 'Enter');
  await until(page, async (p) => (await probe.focus(p)) === 'NotaktoButton', 'the game selection');
  await press(page, 'Enter');
  await settled(page, (p) => probe.control(p, 'FlowManager.GameDecided'), 'the Notakto options');
  await tabTo(page, 'NextBtton');
  await press(page, 'Enter');
  await settled(page, (p) => probe.control(p, 'FlowManager.GetBoardDetails', '3/3'), 'the sizes');
  assert.equal(await probe.focus(page), 'Size3');
  await press(page, 'Enter');
  await until(page, async (p) => (await probe.scene(p)) === 'GamePlay', 'the game screen');
  await until(page, async (p) => freeCells(await probe.board(p)) === 9, 'the 3 x 3 board');
  await sleep(900);  // the fade uncovers the board
  assert.equal(await probe.focus(page), 'Cell4', 'the focus starts on the centre cell');

  // Every free cell in reading order, reached with the arrows and marked with Enter, each answered by the
  // machine while a cell is free; the user moved first, so an odd count of marks is the user's win.
  for (let row = 0; row < 3; ++row) {
    for (let column = 0; column < 3; ++column) {
      const board = await probe.board(page);
      if (board.split('\n')[row][column] !== '.') continue;
      const [fromRow, fromColumn] = cellAt(await probe.focus(page), 3);
      await press(page, row < fromRow ? 'ArrowUp' : 'ArrowDown', Math.abs(row - fromRow));
      await press(page, column < fromColumn ? 'ArrowLeft' : 'ArrowRight', Math.abs(column - fromColumn));
      assert.equal(await probe.focus(page), `Cell${row * 3 + column}`);
      const ring = await probe.focusRing(page);
      const seen = await screenshot(page, row + column === 0 ? join(shots, 'keyboard-game.png') : undefined);
      assert.ok(ringBeside(seen, ring), `the ring around cell ${row} ${column}`);
      await press(page, 'Enter');
      await until(page, async (p) => {
        const now = await probe.board(p);
        return now.split('\n')[row][column] === 'X' && (marks(now) === marks(board) + 2 || freeCells(now) === 0);
      }, `the mark on cell ${row} ${column} and the machine's answer`);
    }
  }
  const won = marks(await probe.board(page)) % 2 === 1;

  // The result card comes in with its Replay focused and ringed.
  const replay = await settled(page, async (p) => (await probe.focus(p)) === 'GameOverReplay' &&
    probe.focusRing(p), 'the ring on the card\'s Replay');
  await until(page, (p) => probe.find(p, won ? 'NotakToWin' : 'NoTakToLose'), 'the result banner', 5000);
  assert.ok(ringBeside(await screenshot(page, join(shots, 'keyboard-card.png')), replay), 'ringed');
  await press(page, 'Escape');
  await until(page, async (p) => (await probe.scene(p)) === 'StartScene', 'the menu after Escape');
  await until(page, async (p) => (await probe.focus(p)) === 'PlayButton', 'the focus on the menu');
  await page.close();
});
