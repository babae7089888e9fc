// Debian's chromium, headless, driven through puppeteer-core; and the page of the game in it, in a phone's
// viewport with touch, with the questions the page's test interface answers (src/backends/web/PageProbe).
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import puppeteer, { PredefinedNetworkConditions } from 'puppeteer-core';
import { decodePng, pixel } from './png.mjs';

// Chromium's network profiles by name ("Fast 4G": about 1 MB/s with a round trip of 165 ms).
export const networkProfiles = PredefinedNetworkConditions;

export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The chromium to drive: NOTAKTO_CHROMIUM, else chromium (or chromium-browser) on the PATH.
export function findChromium() {
  if (process.env.NOTAKTO_CHROMIUM) return process.env.NOTAKTO_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error('chromium not found: install it (scripts/setup web) or set NOTAKTO_CHROMIUM');
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'notakto-chromium-'));
  const args = [
    // This machine's network is closed: no background connections that would only be refused.
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-default-apps', '--no-first-run', '--disable-quic',
    // WebGL without a GPU: chromium's software rasteriser draws it, as a phone's GPU would.
    '--enable-unsafe-swiftshader',
  ];
  // Chromium refuses to start as root with its sandbox; only then is it turned off.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, userDataDir: profile, args, protocolTimeout: 60_000,
    // Pop-ups are blocked as in a user's browser: a link must open from a touch.
    ignoreDefaultArgs: ['--disable-popup-blocking'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page of the game at url in the phone viewport, once its first frame is drawn. Its console lines are
// kept in page.lines. prepare(page), when given, runs before the page loads.
export async function openGame(browser, url, prepare) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: phone,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
      'Chrome/124.0 Mobile Safari/537.36',
  });
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.lines.push(`page error: ${error.message}`));
  await installProbeHelpers(page);
  if (prepare) await prepare(page);
  await page.goto(url);
  await waitForFirstFrame(page);
  return page;
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, { timeout: 30_000 });
}

// The page's test interface.
export const probe = {
  scene: (page) => page.evaluate(() => Module.ccall('notakto_scene', 'string', [], [])),
  find: (page, name) => page.evaluate((wanted) =>
    box(Module.ccall('notakto_find', 'number', ['string'], [wanted])), name),
  control: (page, operation, argument = '') => page.evaluate((wanted, arg) =>
    box(Module.ccall('notakto_find_control', 'number', ['string', 'string'], [wanted, arg])),
  operation, argument),
  cell: (page, row, column) => page.evaluate((r, c) =>
    box(Module.ccall('notakto_find_cell', 'number', ['number', 'number'], [r, c])), row, column),
  text: (page, name) => page.evaluate((wanted) => {
    const at = Module.ccall('notakto_text', 'number', ['string'], [wanted]);
    return at ? UTF8ToString(at) : null;
  }, name),
  field: (page, className, field) => page.evaluate((c, f) => {
    const at = Module.ccall('notakto_field', 'number', ['string', 'string'], [c, f]);
    return at ? UTF8ToString(at) : null;
  }, className, field),
  board: (page) => page.evaluate(() => Module.ccall('notakto_board', 'string', [], [])),
  // The element with the keyboard focus ('' when none), and the box its ring is drawn around (null while
  // the ring is hidden).
  focus: (page) => page.evaluate(() => Module.ccall('notakto_focus', 'string', [], [])),
  focusRing: (page) => page.evaluate(() => box(Module.ccall('notakto_focus_ring', 'number', [], []))),
};

// The box helper the probe's evaluations use, installed in every page before its scripts run.
export async function installProbeHelpers(page) {
  await page.evaluateOnNewDocument(() => {
    window.box = (at) => (at ? { x: HEAPF32[at >> 2], y: HEAPF32[(at >> 2) + 1],
      w: HEAPF32[(at >> 2) + 2], h: HEAPF32[(at >> 2) + 3] } : null);
  });
}

// Waits until check(page) gives a truthy value, polling; returns it.
export async function until(page, check, what, timeout = 15_000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check(page);
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

// Waits until find(page) gives a box that stays where it is (a panel has finished sliding in); returns it.
export async function settled(page, find, what, timeout = 15_000) {
  let last = await until(page, find, what, timeout);
  for (const end = Date.now() + timeout; Date.now() < end;) {
    await sleep(250);
    const now = await find(page);
    if (now && JSON.stringify(now) === JSON.stringify(last)) return now;
    last = now || last;
  }
  throw new Error(`timed out waiting for ${what} to settle`);
}

export async function tapBox(page, box) {
  await page.touchscreen.tap(box.x + box.w / 2, box.y + box.h / 2);
}

// A two-user Notakto game on a 3 x 3 board, played by touch in reading order until no cell is free.
export async function playToTheEnd(page) {
  await until(page, (p) => probe.cell(p, 0, 0), 'the board');
  await sleep(900);  // the board takes presses 0.4 s after the start
  for (let board = await probe.board(page); board.includes('.'); board = await probe.board(page)) {
    const at = board.replace(/\n/g, '').indexOf('.');
    await tapBox(page, await probe.cell(page, Math.floor(at / 3), at % 3));
    await until(page, async (p) => (await probe.board(p)) !== board, 'a mark');
  }
}

// The page as the phone shows it, decoded; saved to file when one is named.
export async function screenshot(page, file) {
  const bytes = await page.screenshot({ type: 'png', ...(file ? { path: file } : {}) });
  return decodePng(bytes);
}

export { pixel };

// Is the file in IndexedDB the one the game wrote last?
export const recordSaved = (page) => page.evaluate(() => new Promise((done, failed) => {
  const written = FS.readFile('/notakto/notakto.db');
  const request = indexedDB.open('/notakto');
  request.onerror = () => failed(request.error);
  request.onsuccess = () => {
    const read = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/notakto/notakto.db');
    read.onsuccess = () => {
      const kept = read.result?.contents;
      done(Boolean(kept) && kept.length === written.length && kept.every((byte, i) => byte === written[i]));
    };
  };
}));
