// The Expert and the hints in the page, in the phone's viewport: the Expert opens a 4 x 4 game and wins it
// against a player who follows every hint, and a Solitaire hint names the mark to take back. Screenshots
// are left in build-web/screenshots/expert-*.png.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { openGame, probe, screenshot, settled, tapBox, until } from './support/browser.mjs';
import { buildFolder } from './support/paths.mjs';
import { base, browser, servePage } from './support/served.mjs';

const shots = join(buildFolder, 'screenshots');
mkdirSync(shots, { recursive: true });
servePage();

const marks = (board) => (board.match(/X/g) || []).length;
const shownWords = async (page) =>
  (await probe.find(page, 'HintCard')) ? probe.text(page, 'HintWords') : null;

// Taps the bulb and waits for the hint's line; the page's hint, as the driver prints it.
async function askHint(page, words) {
  await until(page, async (p) => !(await probe.find(p, 'HintCard')), 'the last hint gone');
  await tapBox(page, await settled(page, (p) => probe.control(p, 'GameHint.Show'), 'the bulb'));
  await until(page, async (p) => (await shownWords(p)) === words, `the hint "${words}"`);
  return probe.field(page, 'GameHint', 'hint');
}

test('the Expert opens a 4 x 4 game and wins it against a player who follows every hint', async () => {
  const page = await openGame(browser, `${base}?game=NoTak&size=4&first=Second&level=expert`);
  assert.equal(await probe.field(page, 'GsmeController', 'MachineLevel'), 'expert');
  await until(page, async (p) => marks(await probe.board(p)) === 1, 'the machine\'s opening mark');
  const lost = 'Every move loses against perfect play: this one is the hardest to answer';
  for (let turn = 1; (await probe.field(page, 'NoTakToLogic', 'GameOver')) !== 'true'; ++turn) {
    const board = await probe.board(page);
    const line = await askHint(page, lost);
    const [verdict, row, column] = line.split(' ');
    assert.equal(verdict, 'loss', line);
    await screenshot(page, join(shots, `expert-hint-${turn}.png`));
    assert.equal(await probe.board(page), board, 'a hint marks nothing');
    await tapBox(page, await probe.cell(page, Number(row), Number(column)));
    await until(page, async (p) => (await probe.field(p, 'NoTakToLogic', 'GameOver')) === 'true' ||
      marks(await probe.board(p)) === marks(board) + 2, 'the player\'s mark and the machine\'s answer');
  }
  assert.equal(marks(await probe.board(page)) % 2, 1, 'the machine made the last mark');
  await settled(page, (p) => probe.find(p, 'GameOverPanel'), 'the result card');
  await screenshot(page, join(shots, 'expert-won.png'));
  await page.close();
});

test('a Solitaire hint names the mark to take back', async () => {
  const page = await openGame(browser, `${base}?game=Solitare&size=5`);
  await until(page, async (p) => (await probe.field(p, 'SolitaireLogic', 'StartIsClear')) === 'true', 'the board');
  await tapBox(page, await settled(page, (p) => probe.cell(p, 2, 2), 'the board'));
  await until(page, async (p) => (await probe.board(p)).split('\n')[2][2] === 'X', 'the centre marked');
  assert.equal(await askHint(page, 'Take this mark back: then 16 are reachable'), 'reach 14 withdraw 2 2');
  await screenshot(page, join(shots, 'expert-solitaire-hint.png'));
  await page.close();
});
