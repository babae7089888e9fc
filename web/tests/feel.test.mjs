// The game screen as a phone player meets it, in Debian's chromium in the phone's viewport (390 x 844 CSS
// pixels at device pixel ratio 3, touch): a tap in the gap between two tiles, the shake and flash of a tap
// on a blocked cell, the ring on the machine's newest mark, the card that asks before Quit leaves a game,
// the two-user ending's banner, and the board beside the controls once the phone is turned sideways.
// Screenshots are left in build-web/screenshots/feel-*.png.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { openGame, phone, pixel, probe, screenshot, settled, tapBox, until } from './support/browser.mjs';
import { buildFolder } from './support/paths.mjs';
import { base, browser, servePage } from './support/served.mjs';

const shots = join(buildFolder, 'screenshots');
mkdirSync(shots, { recursive: true });
servePage();

const row = async (page, r) => (await probe.board(page)).split('\n')[r];

// How many of the box's sample points changed between two screenshots.
function changed(before, afterwards, box) {
  let count = 0;
  for (let i = 1; i < 6; ++i) {
    for (let j = 1; j < 6; ++j) {
      const x = (box.x + (box.w * i) / 6) * phone.deviceScaleFactor;
      const y = (box.y + (box.h * j) / 6) * phone.deviceScaleFactor;
      const a = pixel(before, x, y);
      const b = pixel(afterwards, x, y);
      if (a.some((value, k) => Math.abs(value - b[k]) > 12)) ++count;
    }
  }
  return count;
}

async function openBoard(address) {
  const page = await openGame(browser, `${base}${address}`);
  await until(page, (p) => probe.cell(p, 0, 0), 'the board');
  await sleep(900);  // the board takes presses 0.4 s after the start; the fade has uncovered it
  return page;
}

test('a tap in the gap between two tiles marks the nearer one; a tap on a blocked cell shows why', async () => {
  const page = await openBoard('?game=NoTak&size=10&mode=users');
  const first = await probe.cell(page, 0, 0);
  const second = await probe.cell(page, 0, 1);
  const gap = second.x - (first.x + first.w);
  assert.ok(gap > 2, `a gap of ${gap} CSS pixels between the tiles`);
  await page.touchscreen.tap(first.x + first.w + gap * 0.3, first.y + first.h / 2);
  await until(page, async (p) => (await row(p, 0))[0] === 'X', 'the mark from the gap');
  await page.touchscreen.tap(second.x - gap * 0.3, second.y + second.h / 2);
  await until(page, async (p) => (await row(p, 0)).startsWith('XX#'), 'the second mark and the block');
  await sleep(1200);  // the block's blink has gone

  const blocked = await probe.cell(page, 0, 2);
  const still = await screenshot(page);
  await tapBox(page, blocked);
  await sleep(80);
  const refused = await screenshot(page, join(shots, 'feel-refused.png'));
  assert.ok(changed(still, refused, first) > 5 && changed(still, refused, second) > 5, 'the two marks flash');
  assert.equal(await row(page, 0), 'XX#.......', 'the board is as it was');
  await page.close();
});

test("against the machine its newest mark keeps a ring until the player's next mark", async () => {
  const page = await openBoard('?game=NoTak&size=5');
  await tapBox(page, await probe.cell(page, 2, 2));
  const ring = await until(page, (p) => probe.find(p, 'MachineMark'), 'the ring on the machine\'s mark');
  await sleep(1500);  // the blink has faded: the ring stays
  assert.deepEqual(await probe.find(page, 'MachineMark'), ring);
  await screenshot(page, join(shots, 'feel-machine-ring.png'));
  assert.match(await probe.text(page, 'TurnIndicator'), /Your turn/);
  await page.close();
});

test('Quit asks first during a game: Keep playing goes on, and before the first mark it quits at once', async () => {
  const page = await openBoard('?game=NoTak&size=3&mode=users');
  assert.ok(await probe.control(page, 'GsmeController.QuitFromApp'), 'no mark yet: Quit quits');
  await tapBox(page, await probe.cell(page, 0, 0));
  const ask = await until(page, (p) => probe.control(p, 'QuitCard.Show'), 'Quit asking first');
  await tapBox(page, ask);
  const keep = await settled(page, (p) => probe.control(p, 'QuitCard.Hide'), 'the quit card');
  await screenshot(page, join(shots, 'feel-quit-card.png'));
  assert.equal(await probe.text(page, 'QuitTitle'), 'Leave the game?');
  await tapBox(page, keep);
  await until(page, async (p) => !(await probe.find(p, 'QuitCard')), 'the card gone');
  assert.equal(await probe.scene(page), 'GamePlay');
  await tapBox(page, await probe.cell(page, 2, 2));
  await until(page, async (p) => (await row(p, 2))[2] === 'X', 'the game going on');
  await page.close();
});

test('a two-user ending names the winner on a banner under the board, then on the card', async () => {
  const page = await openBoard('?game=NoTak&size=3&mode=users');
  for (const [r, c] of [[0, 0], [0, 1], [1, 1], [1, 0]]) {
    await tapBox(page, await probe.cell(page, r, c));
    await until(page, async (p) => (await row(p, r))[c] === 'X', `the mark on ${r} ${c}`);
  }
  const banner = await until(page, (p) => probe.find(p, 'PlayersResult'), 'the banner');
  const board = await probe.find(page, 'GamePanel');
  assert.ok(banner.y >= board.y + board.h - 1, 'the banner leaves the board in view');
  assert.equal(await probe.text(page, 'PlayersResultHeadline'), 'Player 2 wins!');
  assert.equal(await probe.text(page, 'yourSelection'), 'User 1 loss');
  await screenshot(page, join(shots, 'feel-players-end.png'));
  await settled(page, (p) => probe.control(p, 'NoTakToLogic.Reset'), 'the card');
  await screenshot(page, join(shots, 'feel-players-card.png'));
  await page.close();
});

test('turned sideways the board stands beside the controls, larger than the strip it was', async () => {
  const page = await openBoard('?game=NoTak&size=10');
  await page.setViewport({ ...phone, width: 844, height: 390 });
  await page.waitForFunction(() => document.getElementById('canvas').width === 2532, { timeout: 5000 });
  await sleep(400);
  const board = await probe.find(page, 'GamePanel');
  const header = await probe.find(page, 'Header');
  assert.ok(board.x + board.w < header.x, 'the controls beside the board');
  assert.ok(board.h > 300, `a board ${board.h} CSS pixels high`);
  await tapBox(page, await probe.cell(page, 4, 4));
  await until(page, async (p) => (await row(p, 4))[4] === 'X', 'a mark, sideways');
  await sleep(1200);
  await screenshot(page, join(shots, 'feel-sideways.png'));
  await page.close();
});
