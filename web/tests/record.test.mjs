// The player's record in the browser (build-web/record-probe: the record alone, with the page's shell and
// storage script): a game left in progress and a finished one are in IndexedDB once the page has saved
// them, and come back after a reload and in a tab opened after the first was closed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { recordSaved as saved, until } from './support/browser.mjs';
import { buildFolder } from './support/paths.mjs';
import { base, browser, servePage } from './support/served.mjs';

servePage(join(buildFolder, 'record-probe'));

async function openRecord(url = base) {
  const page = await browser.newPage();
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.lines.push(`page error: ${error.message}`));
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 30_000 });
  return page;
}

const report = (page) => page.evaluate(() => JSON.parse(Module.ccall('notakto_record_report', 'string', [], [])));

const played = {
  kept: true,
  unfinished: { game: 'NoTak', size: 4, moves: 3, numbering: true },
  finished: [{ game: 'Solitare', moves: 6, result: 'won' }],
  level: 'expert',
};

test('the record is saved in IndexedDB at each change and is there after a reload and a new visit', async () => {
  const page = await openRecord();
  assert.deepEqual(await report(page), { kept: true, unfinished: null, finished: [], level: '' }, 'a fresh record');
  await page.evaluate(() => Module.ccall('notakto_record_play', null, [], []));
  assert.deepEqual(await report(page), played);
  await until(page, saved, 'the record saved in IndexedDB');

  await page.reload();
  await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 30_000 });
  assert.deepEqual(await report(page), played, 'after a reload');
  await page.close();

  const again = await openRecord();
  assert.deepEqual(await report(again), played, 'in a new tab after the first was closed');
  assert.deepEqual(again.lines.filter((line) => line.startsWith('record:')), [], 'nothing logged');
  await again.close();
});
