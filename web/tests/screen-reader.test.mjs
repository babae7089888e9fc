// The page's screen-reader layer in Debian's chromium, in the phone's viewport: axe-core finds no fault on the
// menu, the game screen and the game-over card; a game played through the layer as a screen reader's user
// plays it, focusing grid cells and activating them, with the live region's lines read as it goes; and the
// layer's cells lying on the board's cells at the smallest and the largest board, upright and sideways.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { AxePuppeteer } from '@axe-core/puppeteer';
import { openGame, phone, probe, screenshot, settled, tapBox, until } from './support/browser.mjs';
import { buildFolder } from './support/paths.mjs';
import { base, browser, servePage } from './support/served.mjs';

const shots = join(buildFolder, 'screenshots');
mkdirSync(shots, { recursive: true });
servePage();

// axe-core's faults on the page as it stands. The viewport's user-scalable=no is left out: the game takes
// every touch of its full-screen canvas, so the page turns the browser's pinch zoom off on purpose.
async function faults(page) {
  const { violations } = await new AxePuppeteer(page).disableRules(['meta-viewport']).analyze();
  return violations.map((fault) => `${fault.id}: ${fault.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

// The layer's cells, row by row: their words and boxes.
const layerCells = (page) => page.$$eval('#screen [role=gridcell]', (cells) => cells.map((cell) => {
  const box = cell.getBoundingClientRect();
  return { key: cell.dataset.key, words: cell.textContent, x: box.x, y: box.y, w: box.width, h: box.height };
}));
// Every line the live region has said since listen(page).
const said = (page) => page.evaluate(() => window.heard);
const listen = (page) => page.evaluate(() => {
  window.heard = [];
  new MutationObserver((changes) => changes.forEach((change) =>
    change.addedNodes.forEach((line) => window.heard.push(line.textContent))))
    .observe(document.getElementById('said'), { childList: true });
});
const focusedKey = (page) => page.evaluate(() => document.activeElement?.dataset.key || '');
const free = (board) => [...board].filter((mark) => mark === '.').length;
// Waits until the game's rules take presses: the board is laid out a moment after the screen opens.
const ready = (page, logic) => until(page, async (p) => (await probe.field(p, logic, 'StartIsClear')) === 'true',
  'the rules ready for presses');

// Waits until the layer's cell in row and column (from 0) has the DOM's focus and the game's.
async function focusCell(page, row, column, n) {
  await page.evaluate((at) => document.querySelectorAll('#screen [role=gridcell]')[at].focus(), row * n + column);
  await until(page, async (p) => (await probe.focus(p)) === `Cell${row * n + column}` && probe.focusRing(p),
    `the game's focus and ring on cell ${row} ${column}`);
}

test('axe-core finds no fault on the menu, its Stats panel, the game screen and the game-over card', async () => {
  const page = await openGame(browser, base);
  await settled(page, (p) => probe.control(p, 'FlowManager.OnPlaySelect'), 'the menu');
  await until(page, async (p) => (await p.$$('#screen button')).length >= 4, 'the menu in the layer');
  assert.deepEqual(await faults(page), [], 'the menu');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await page.title(), 'Notakto & Solitaire', 'the window\'s title');
  assert.deepEqual(await page.$$eval('#screen h1', (titles) => titles.map((title) => title.textContent)),
    ['Notakto & Solitaire']);
  assert.deepEqual(await page.$$eval('#screen button', (buttons) => buttons.map((button) => button.textContent)),
    ['Play', 'How to play', 'Credits', 'Quit', 'Stats', 'Sound, on', 'Rules'], 'the controls in reading order');
  await tapBox(page, await settled(page, (p) => probe.control(p, 'StatsPanel.Open'), 'Stats'));
  await settled(page, (p) => probe.find(p, 'StatsCard'), 'the Stats panel');
  assert.deepEqual(await faults(page), [], 'the Stats panel');
  await page.close();

  const game = await openGame(browser, `${base}?game=NoTak&size=3&mode=users`);
  await until(game, async (p) => (await layerCells(p)).length === 9, 'the board in the layer');
  assert.deepEqual(await faults(game), [], 'the game screen');
  await ready(game, 'NoTakToLogic');
  for (let board = await probe.board(game); board.includes('.'); board = await probe.board(game)) {
    const at = board.replace(/\n/g, '').indexOf('.');
    await game.evaluate((n) => document.querySelectorAll('#screen [role=gridcell]')[n].click(), at);
    await until(game, async (p) => (await probe.board(p)) !== board, 'a mark');
  }
  await settled(game, (p) => probe.control(p, 'NoTakToLogic.Reset'), 'the game-over card');
  await until(game, async (p) => (await p.$$eval('#screen button', (all) => all.map((b) => b.textContent)))
    .includes('Facebook'), 'the card in the layer');
  assert.deepEqual(await faults(game), [], 'the game-over card');
  await game.close();
});

test('a game played through the layer as a screen reader plays it, its lines read from the live region', async () => {
  const page = await openGame(browser, `${base}?game=NoTak&size=3`);
  await listen(page);
  await until(page, async (p) => (await layerCells(p)).length === 9 && free(await probe.board(p)) === 9,
    'the board in the layer');
  await ready(page, 'NoTakToLogic');
  assert.deepEqual((await layerCells(page)).map((cell) => cell.words).slice(0, 2),
    ['Row 1, column 1: free', 'Row 1, column 2: free']);

  // Every free cell in reading order, focused and activated as the screen reader does, each mark read out
  // with the count and the turn, and the machine's answer after it.
  const lines = [];
  for (let board = await probe.board(page); board.includes('.'); board = await probe.board(page)) {
    const at = board.replace(/\n/g, '').indexOf('.');
    const [row, column] = [Math.floor(at / 3), at % 3];
    await focusCell(page, row, column, 3);
    const heard = (await said(page)).length;
    await page.evaluate((n) => document.querySelectorAll('#screen [role=gridcell]')[n].click(), at);
    const line = await until(page, async (p) => (await said(p))[heard], `the line for cell ${row} ${column}`);
    lines.push(line);
    const left = free(await probe.board(page));
    const machine = left > 0 ? 'Machine to move.' : 'No cell is free.';
    assert.match(line, new RegExp(`^You marked row ${row + 1}, column ${column + 1}\\. (\\d cells? free\\. )?`));
    if (!line.includes('The machine marked')) {
      assert.ok(line.endsWith(machine), line);
      if (left > 0) {
        const answer = await until(page, async (p) => (await said(p))[heard + 1], 'the machine\'s answer');
        assert.match(answer, /^The machine marked row \d, column \d\. (\d cells? free\. Your turn\.|No cell is free\.)$/);
        lines.push(answer);
      }
    }
    await until(page, async (p) => !(await probe.board(p)).includes('.') ||
      (await probe.field(p, 'NoTakToLogic', 'ComputerHasNotGiven')) === 'false', 'the user\'s turn');
  }
  const result = await until(page, async (p) => (await said(p)).find((line) => / (win|lose): /.test(line)),
    'the result');
  assert.match(result, /^You (win: you|lose: the machine) made the last mark\.$/);
  // The result card took the game's focus to its Replay, and the screen reader's with it.
  await until(page, async (p) => (await focusedKey(p)) === 'GameOverPanel/GameOverReplay', 'the focus on Replay');
  await screenshot(page, join(shots, 'screen-reader-card.png'));
  await page.close();
});

test('the layer follows the game\'s focus and says why a blocked cell refuses a press', async () => {
  const page = await openGame(browser, `${base}?game=Solitare&size=4`);
  await listen(page);
  await until(page, async (p) => (await layerCells(p)).length === 16, 'the board in the layer');
  await ready(page, 'SolitaireLogic');
  await focusCell(page, 0, 0, 4);
  for (const column of [0, 1]) {
    const heard = (await said(page)).length;
    await page.evaluate((n) => document.querySelectorAll('#screen [role=gridcell]')[n].click(), column);
    await until(page, async (p) => (await said(p)).length > heard, 'the mark read out');
  }
  assert.equal((await said(page)).at(-1), 'You marked row 1, column 2. Your selection: 2. 13 cells free.');
  // The arrows are the game's: its focus moves, and the layer's with it.
  await page.keyboard.press('ArrowRight');
  await until(page, async (p) => (await focusedKey(p)).endsWith('/Cell2'), 'the layer\'s focus on the third cell');
  assert.equal(await probe.focus(page), 'Cell2');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Row 1, column 3: blocked');
  await page.evaluate(() => document.activeElement.click());
  await until(page, async (p) => (await said(p)).at(-1) ===
    'Row 1, column 3 is blocked: a mark there would make three in a row.', 'the refusal read out');
  // Enter on the cell withdraws its mark, as the game's key.
  await page.keyboard.press('ArrowLeft');
  await until(page, async (p) => (await focusedKey(p)).endsWith('/Cell1'), 'the focus back on the second cell');
  const heard = (await said(page)).length;
  await page.keyboard.press('Enter');
  await until(page, async (p) => (await said(p)).length > heard, 'the withdrawal read out');
  assert.equal((await said(page)).at(-1), 'You took back row 1, column 2. Your selection: 1. 15 cells free.');
  // Enter on a button is the game's key too: one press, not a second one from the browser's own click,
  // which would switch the numbering straight back off.
  const numbering = () => page.$eval('#screen [data-key=Numbered]', (button) => button.textContent);
  assert.equal(await numbering(), 'Numbering, off');
  await page.focus('#screen [data-key=Numbered]');
  await until(page, async (p) => (await probe.focus(p)) === 'Numbered', 'the game\'s focus on the numbering');
  await page.keyboard.press('Enter');
  // A key after it: once the game has moved the focus by it, any second press would have been handled.
  await page.keyboard.press('Tab');
  await until(page, async (p) => (await probe.focus(p)) !== 'Numbered', 'the focus moved on by Tab');
  assert.equal(await numbering(), 'Numbering, on');
  await page.close();
});

test('the layer\'s cells lie on the board\'s cells, at 3 x 3 and 10 x 10, upright and sideways', async () => {
  for (const n of [3, 10]) {
    const page = await openGame(browser, `${base}?game=Solitare&size=${n}`);
    for (const viewport of [phone, { ...phone, width: 844, height: 390 }]) {
      await page.setViewport(viewport);
      // Right after the turn the page may still lay out the screen it had: wait for the board laid out
      // on the new one, wholly on the screen, with the layer's cells on it.
      const inside = (cell) => cell.x >= 0 && cell.y >= 0 && cell.x + cell.w <= viewport.width &&
        cell.y + cell.h <= viewport.height;
      const matches = async (p) => {
        const cells = await layerCells(p);
        if (cells.length !== n * n || !cells.every(inside)) return false;
        for (const at of [0, n - 1, n * n - n, n * n - 1]) {
          const drawn = await probe.cell(p, Math.floor(at / n), at % n);
          const cell = cells[at];
          if (!drawn || [cell.x - drawn.x, cell.y - drawn.y, cell.w - drawn.w, cell.h - drawn.h]
            .some((d) => Math.abs(d) > 0.5)) return false;
        }
        return cells;
      };
      const cells = await until(page, matches,
        `the layer on the ${n} x ${n} board, wholly on the screen ${viewport.width} wide`);
      assert.equal(cells[n + 1].words, 'Row 2, column 2: free');
    }
    await page.close();
  }
});
