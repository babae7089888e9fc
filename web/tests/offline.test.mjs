// The page as a web app kept on a phone: its files served compressed and kept by the browser, a repeat visit
// that fetches no game file again, play with the network off after one visit, and a new version that takes
// over on the next load, never mixed with the one before. Each test has a browser profile of its own.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { serve } from '../serve.mjs';
import { launchBrowser, openGame, probe, tapBox, until } from './support/browser.mjs';
import { pageFolder } from './support/paths.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

// A server of folder that notes every response, in a fresh browser profile.
async function setUp(folder = pageFolder) {
  const log = [];
  const { server, url } = await serve(folder, 0, (entry) => log.push(entry));
  const profile = await browser.createBrowserContext();
  const stop = async () => {
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
  };
  return { log, url, profile, stop };
}

// Waits until the page's worker keeps a version of the game; its cache's name.
async function kept(page) {
  return until(page, () => page.evaluate(async () => {
    const names = (await caches.keys()).filter((name) => name.startsWith('notakto-'));
    return names.length === 1 && navigator.serviceWorker.controller ? names[0] : null;
  }), 'the game kept by its worker');
}

const gameFile = /\.(js|wasm|ttf|png|webmanifest)$/;

test('the files come compressed and are kept: a second visit fetches no game file again', async () => {
  const { log, url, profile, stop } = await setUp();
  try {
    const first = await openGame(profile, url);
    await kept(first);
    const sent = log.filter((entry) => entry.status === 200);
    for (const extension of ['.js', '.wasm', '.ttf', '.html']) {
      assert.ok(sent.some((entry) => entry.path.endsWith(extension) && entry.encoding === 'br'),
        `a ${extension} file in brotli: ${JSON.stringify(sent)}`);
    }
    await first.close();

    log.length = 0;
    const second = await openGame(profile, `${url}?game=NoTak&size=4`);
    assert.equal(await probe.scene(second), 'GamePlay');
    assert.deepEqual(log.filter((entry) => gameFile.test(entry.path) && entry.path !== '/sw.js'), [],
      'no game file fetched again');
    await second.close();

    // What a host must say: the named files are immutable, the page is revalidated and answered with 304.
    const script = readdirSync(pageFolder).find((name) => /^index\.[0-9a-f]{12}\.js$/.test(name));
    const asset = await fetch(`${url}${script}`, { headers: { 'Accept-Encoding': 'gzip' } });
    assert.equal(asset.headers.get('cache-control'), 'public, max-age=31536000, immutable');
    assert.equal(asset.headers.get('content-encoding'), 'gzip');
    const page = await fetch(url);
    assert.equal(page.headers.get('cache-control'), 'no-cache');
    const again = await fetch(url, { headers: { 'If-None-Match': page.headers.get('etag') } });
    assert.equal(again.status, 304);
  } finally {
    await profile.close();
    await stop();
  }
});

test('after one visit the page loads and plays with the network switched off', async () => {
  const { url, profile, stop } = await setUp();
  try {
    const first = await openGame(profile, url);
    await kept(first);
    await first.close();
    await stop();

    const game = await openGame(profile, `${url}?game=NoTak&size=4&mode=users`, (p) => p.setOfflineMode(true));
    const cell = await until(game, (p) => probe.cell(p, 1, 1), 'the board');
    await sleep(900);
    await tapBox(game, cell);
    await until(game, async (p) => (await probe.board(p)).split('\n')[1][1] === 'X', 'a mark, offline');
    await game.close();
  } finally {
    await profile.close();
  }
});

test('a new version takes over on the next load, never mixed with the one before', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'notakto-page-'));
  cpSync(pageFolder, folder, { recursive: true });
  const { log, url, profile, stop } = await setUp(folder);
  try {
    const first = await openGame(profile, url);
    const before = await kept(first);
    await first.close();

    // The next version: another script (it says so) and page, and a worker that keeps them.
    const oldScript = readdirSync(folder).find((name) => /^index\.[0-9a-f]{12}\.js$/.test(name));
    const newScript = 'index.0123456789ab.js';
    writeFileSync(join(folder, newScript), `${readFileSync(join(folder, oldScript))}\nwindow.notaktoVersion = 2;\n`);
    for (const name of ['index.html', 'sw.js']) {
      rmSync(join(folder, `${name}.br`));
      rmSync(join(folder, `${name}.gz`));
      writeFileSync(join(folder, name), readFileSync(join(folder, name), 'utf8').replaceAll(oldScript, newScript)
        .replace(/const version = '([0-9a-f]+)'/, "const version = '$1next'"));
    }

    // The load right after the change is still wholly the version before; its worker finds the new one.
    log.length = 0;
    const during = await openGame(profile, url);
    assert.equal(await during.evaluate(() => window.notaktoVersion), undefined);
    assert.equal(log.some((entry) => entry.path === `/${oldScript}`), false, 'the old script from the cache');
    const after = await until(during, () => during.evaluate(async () => {
      const names = (await caches.keys()).filter((name) => name.startsWith('notakto-'));
      return names.length === 1 && names[0].endsWith('next') ? names[0] : null;
    }), 'the new version kept, the old one dropped');
    assert.notEqual(after, before);
    await during.close();

    const next = await openGame(profile, url);
    assert.equal(await next.evaluate(() => window.notaktoVersion), 2, 'the next load runs the new script');
    assert.match(await next.evaluate(() => document.documentElement.outerHTML), new RegExp(newScript));
    await next.close();
  } finally {
    await profile.close();
    await stop();
    rmSync(folder, { recursive: true, force: true });
  }
});
