// The player's record in the page: a game left in progress comes back through the menu's Resume after a
// reload and in a tab opened after the first was closed, and the finished games stay in the Stats panel
// from one visit to the next.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { openGame, probe, recordSaved, screenshot, settled, tapBox, until, waitForFirstFrame } from './support/browser.mjs';
import { buildFolder } from './support/paths.mjs';
import { base, browser, servePage } from './support/served.mjs';

const shots = join(buildFolder, 'screenshots');
mkdirSync(shots, { recursive: true });
servePage();

const marks = (board) => [...board].filter((mark) => mark === 'X').length;

// Taps the control once it has come to rest.
async function press(page, operation, argument = '') {
  await tapBox(page, await settled(page, (p) => probe.control(p, operation, argument), operation));
}

// Taps a free cell until the board takes it (the board takes taps a moment after it shows) and, against
// the machine, the machine has answered or the game is over.
async function mark(page, at) {
  const before = await probe.board(page);
  const n = before.indexOf('\n');
  for (let tries = 0; tries < 20 && (await probe.board(page)) === before; ++tries) {
    await tapBox(page, await probe.cell(page, Math.floor(at / n), at % n));
    await until(page, async (p) => (await probe.board(p)) !== before, 'a mark', 500).catch(() => {});
  }
  await until(page, async (p) => marks(await probe.board(p)) % 2 === 0 ||
    (await probe.field(p, 'NoTakToLogic', 'GameOver')) === 'true', 'the machine\'s answer');
}

async function menu(page) {
  await settled(page, (p) => probe.control(p, 'FlowManager.OnPlaySelect'), 'the menu');
}

async function resumed(page, board) {
  await press(page, 'GameResume.Resume');
  await until(page, async (p) => (await probe.scene(p)) === 'GamePlay' && (await probe.board(p)) === board,
    'the game resumed as it was');
}

test('a game left in the page is resumed after a reload and in a new tab; the record stays across visits', async () => {
  let page = await openGame(browser, base);
  await menu(page);
  assert.equal(await probe.control(page, 'GameResume.Resume'), null, 'nothing to resume on a first visit');
  await press(page, 'FlowManager.OnPlaySelect');
  await press(page, 'FlowManager.NotaktoeSelected');
  await press(page, 'FlowManager.GameDecided');
  await press(page, 'FlowManager.GetBoardDetails', '3/3');
  await until(page, async (p) => (await probe.board(p)) === '...\n...\n...\n', 'the 3 x 3 board');
  await mark(page, 4);
  const left = await probe.board(page);
  assert.equal(marks(left), 2, 'the player\'s mark and the machine\'s');
  await until(page, recordSaved, 'the record saved in IndexedDB');

  await page.reload();
  await waitForFirstFrame(page);
  await menu(page);
  await resumed(page, left);
  await screenshot(page, join(shots, 'resumed-after-reload.png'));
  await page.close();

  page = await openGame(browser, base);
  await menu(page);
  await resumed(page, left);
  while ((await probe.field(page, 'NoTakToLogic', 'GameOver')) !== 'true')
    await mark(page, (await probe.board(page)).replace(/\n/g, '').indexOf('.'));
  await until(page, recordSaved, 'the finished game saved in IndexedDB');
  await page.close();

  page = await openGame(browser, base);
  await menu(page);
  assert.equal(await probe.control(page, 'GameResume.Resume'), null, 'nothing to resume once the game ended');
  await press(page, 'StatsPanel.Open');
  await settled(page, (p) => probe.find(p, 'StatsCard'), 'the Stats panel');
  const lines = await probe.field(page, 'StatsPanel', 'lines');
  assert.match(lines, /^Notakto 3 x 3 \| Machine, Classic \| [01] won, [01] lost \| 1 played, /);
  assert.match(await probe.text(page, 'StatsGame0'), /^(You beat the machine|The machine won), \d moves$/);
  await screenshot(page, join(shots, 'stats-next-visit.png'));
  assert.deepEqual(page.lines.filter((line) => line.startsWith('record:')), [], 'nothing logged');
  await page.close();
});
