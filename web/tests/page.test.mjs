// The browser build played in Debian's chromium, headless, in a phone's viewport (390 x 844 CSS pixels at
// device pixel ratio 3, touch): the page and its loading cover, the letterbox upright and sideways, a game
// from the splash to its end with touches, the back gesture and Escape, the screenshot kept across a
// reload, links in a new tab, the quick start from the address and the mouse, quitting, the device
// screen's test advert, and a game played by keyboard alone. Screenshots of the phone's screen are left in
// build-web/screenshots/.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import {
  openGame, phone, pixel, playToTheEnd, probe, screenshot, settled, tapBox, until,
  waitForFirstFrame,
} from './support/browser.mjs';
import { buildFolder } from './support/paths.mjs';
import { base, browser, servePage } from './support/served.mjs';

const bars = [10, 12, 26];  // the letterbox's bars
const shots = join(buildFolder, 'screenshots');
let page;  // the page a test plays on; the screenshot test goes on with the page of the game before it

function near(colour, wanted, tolerance = 6) {
  return colour.every((value, i) => Math.abs(value - wanted[i]) <= tolerance);
}

// Pixels of the screenshot inside the CSS box, on a grid.
function samples(image, box, steps = 8) {
  const found = [];
  for (let i = 1; i < steps; ++i) {
    for (let j = 1; j < steps; ++j) {
      found.push(pixel(image, (box.x + (box.w * i) / steps) * phone.deviceScaleFactor,
        (box.y + (box.h * j) / steps) * phone.deviceScaleFactor));
    }
  }
  return found;
}

function differs(before, afterwards, box) {
  const a = samples(before, box);
  const b = samples(afterwards, box);
  return a.filter((colour, i) => !near(colour, b[i], 12)).length;
}

const freeCells = (board) => [...board].filter((mark) => mark === '.').length;
const marks = (board) => [...board].filter((mark) => mark === 'X').length;

mkdirSync(shots, { recursive: true });
servePage();

test('the page opens like a phone app: loading cover, a canvas at device pixels, the game edge to edge, manifest', async () => {
  page = await openGame(browser, base);
  assert.equal(await page.$eval('#loading', (cover) => cover.hidden), true, 'the loading cover is gone');
  const canvas = await page.$eval('#canvas', (c) => [c.width, c.height, c.clientWidth, c.clientHeight]);
  assert.deepEqual(canvas, [1170, 2532, 390, 844], 'the canvas fills the viewport at 3 device pixels a CSS pixel');
  assert.equal(await page.evaluate(() => document.scrollingElement.scrollHeight <= innerHeight), true);
  assert.equal(await page.$eval('#canvas', (c) => getComputedStyle(c).touchAction), 'none', 'no pan or zoom');
  assert.match(await page.$eval('meta[name=viewport]', (meta) => meta.content), /user-scalable=no/);

  const image = await screenshot(page, join(shots, 'splash.png'));
  // The game's canvas takes the phone's 9:19.5 shape: its background reaches every edge, no bars.
  for (const y of [4, 200, 2340, 2528]) assert.ok(!near(pixel(image, 585, y), bars), `the game at y ${y}`);
  assert.ok(!near(pixel(image, 585, 1266), bars), 'the game in the middle');

  const manifest = await page.evaluate(async () =>
    (await fetch(document.querySelector('link[rel=manifest]').href)).json());
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  for (const icon of manifest.icons) {
    const size = await page.evaluate(async (src) => {
      const picture = new Image();
      picture.src = src;
      await picture.decode();
      return `${picture.naturalWidth}x${picture.naturalHeight}`;
    }, icon.src);
    assert.equal(size, icon.sizes, icon.src);
  }
  await page.close();
});

test('a loading cover shows while the game downloads; turned sideways, the game fills the screen sideways', async () => {
  // The game's WebAssembly held back, as on a slow line, until the cover has been looked at; in a profile of
  // its own, where no worker has kept the game.
  const profile = await browser.createBrowserContext();
  page = await profile.newPage();
  await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
  await page.setRequestInterception(true);
  let release;
  const held = new Promise((done) => { release = done; });
  page.on('request', async (request) => {
    if (request.url().endsWith('.wasm')) await held;
    request.continue();
  });
  await page.goto(base);
  await page.waitForSelector('#loading:not([hidden])');
  // The bar follows every byte: the script and the fonts are in, the WebAssembly is not.
  const bar = () => page.$eval('#progress', (line) => parseFloat(line.style.width) || 0);
  await until(page, async () => (await bar()) > 0, 'the bar moving with the script and the fonts');
  assert.ok((await bar()) < 50, `the bar without the WebAssembly: ${await bar()}%`);
  assert.equal(await page.evaluate(() => window.Module?.firstFrameMs), undefined, 'the game waits for it');
  const cover = await screenshot(page, join(shots, 'loading.png'));
  assert.ok(!near(pixel(cover, 585, 1266), bars), 'the cover is drawn');
  assert.equal(await page.$eval('#status', (line) => line.textContent.length > 0), true);
  release();
  await waitForFirstFrame(page);
  assert.equal(await page.$eval('#loading', (element) => element.hidden), true);

  await page.setViewport({ ...phone, width: 844, height: 390 });
  await page.waitForFunction(() => document.getElementById('canvas').width === 2532, { timeout: 5000 });
  await sleep(300);
  const sideways = await screenshot(page, join(shots, 'landscape.png'));
  // Sideways the canvas is as wide as the screen: the game reaches both sides, no bars.
  for (const x of [4, 900, 1632, 2528]) assert.ok(!near(pixel(sideways, x, 585), bars), `the game at x ${x}`);
  assert.ok(!near(pixel(sideways, 1266, 585), bars), 'the game in the middle');
  await profile.close();
});

test('from the splash to the menu to a 3 x 3 game against the machine, played to its end by touch', async () => {
  page = await openGame(browser, base);
  assert.equal(await probe.scene(page), 'Splash');
  const play = await settled(page, (p) => probe.control(p, 'FlowManager.OnPlaySelect'), 'the menu');
  assert.equal(await probe.scene(page), 'StartScene');
  await sleep(600);  // the fade uncovers the menu
  const menu = await screenshot(page, join(shots, 'menu.png'));
  for (const y of [100, 2430]) assert.ok(!near(pixel(menu, 585, y), bars), `the menu's background at y ${y}`);

  // Headless chromium lets sound start at once; a phone holds it back until the first touch, as here.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  await tapBox(page, play);
  await until(page, async (p) => (await p.evaluate(() => Module.SDL2.audioContext.state)) === 'running',
    'the sound, after the first touch');
  // Notakto, its options as they stand (against the machine, the user first), then the board size.
  await tapBox(page, await settled(page, (p) => probe.control(p, 'FlowManager.NotaktoeSelected'), 'Notakto'));
  await tapBox(page, await settled(page, (p) => probe.control(p, 'FlowManager.GameDecided'), 'Next'));
  const size3 = await settled(page, (p) => probe.control(p, 'FlowManager.GetBoardDetails', '3/3'), 'the sizes');
  const sizes = await screenshot(page, join(shots, 'menu-sizes.png'));
  const button = samples(sizes, size3, 4);
  const blue = button.filter((colour) => colour[2] > colour[0] + 60).length;
  assert.ok(blue > button.length / 2, `the 3 x 3 button is blue where its label is not (${button})`);
  await tapBox(page, size3);
  await until(page, async (p) => (await probe.scene(p)) === 'GamePlay', 'the game screen');
  await until(page, async (p) => freeCells(await probe.board(p)) === 9, 'the 3 x 3 board');
  await sleep(900);  // the fade uncovers the board

  // Touch the cells in reading order: every free one gets the user's X and, while a cell is free, the
  // machine's X after it, until no cell is free. The user moved first, so an odd count of marks means the
  // user made the last one and has won.
  let playing;
  for (let row = 0; row < 3; ++row) {
    for (let column = 0; column < 3; ++column) {
      const board = await probe.board(page);
      if (board.split('\n')[row][column] !== '.') continue;
      const cell = await probe.cell(page, row, column);
      playing = await screenshot(page);
      await tapBox(page, cell);
      await until(page, async (p) => {
        const now = await probe.board(p);
        return now.split('\n')[row][column] === 'X' && (marks(now) === marks(board) + 2 || freeCells(now) === 0);
      }, `the user's mark on cell ${row} ${column} and the machine's answer`);
      await sleep(300);
      const drawn = await screenshot(page, row + column === 0 ? join(shots, 'game.png') : undefined);
      assert.ok(differs(playing, drawn, cell) > 10, `the X is drawn on cell ${row} ${column}`);
    }
  }
  const lastByUser = marks(await probe.board(page)) % 2 === 1;
  assert.equal(freeCells(await probe.board(page)), 0);

  const [banner, other, headline] = lastByUser ? ['NotakToWin', 'NoTakToLose', 'You Win!']
    : ['NoTakToLose', 'NotakToWin', 'You Lose'];
  const panel = await settled(page, (p) => probe.find(p, 'GameOverPanel'), 'the game-over panel');
  await until(page, (p) => probe.find(p, banner), `the ${banner} banner`, 5000);
  assert.equal(await probe.find(page, other), null);
  assert.equal(await probe.text(page, `${banner}Headline`), headline);
  const end = await screenshot(page, join(shots, 'game-over.png'));
  assert.ok(differs(playing, end, panel) > 10, 'the panel is drawn over the board');
  assert.ok(page.lines.some((line) => line.endsWith('/captured.png')), 'the capture is logged');
});

test('the screenshot of the game end is kept in the browser and survives a reload', async () => {
  const stored = () => page.evaluate(() => new Promise((done, failed) => {
    const request = indexedDB.open('/notakto');
    request.onerror = () => failed(request.error);
    request.onsuccess = () => {
      const files = request.result.transaction('FILE_DATA').objectStore('FILE_DATA');
      const read = files.get('/notakto/captured.png');
      read.onsuccess = () => {
        const bytes = read.result?.contents;
        done(bytes ? Array.from(new Uint8Array(bytes.buffer, bytes.byteOffset, 24)) : null);
      };
    };
  }));
  const header = await until(page, stored, 'captured.png in IndexedDB');
  assert.deepEqual(header.slice(0, 8), [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  const width = Buffer.from(header.slice(16, 24));
  assert.deepEqual([width.readUInt32BE(0), width.readUInt32BE(4)], [1170, 2532], 'the whole screen');

  await page.reload();
  await waitForFirstFrame(page);
  assert.deepEqual(await stored(), header);
  const size = await page.evaluate(() => FS.stat('/notakto/captured.png').size);
  assert.ok(size > 1000, 'the game reads it back from its data folder');
});

test('the back gesture and Escape are the back key: the game screen goes home, the menu at its root leaves', async () => {
  page = await openGame(browser, `${base}?game=NoTak&size=4`);
  await page.keyboard.press('Escape');
  await until(page, async (p) => (await probe.scene(p)) === 'StartScene', 'the menu after Escape');
  await page.close();

  page = await openGame(browser, `${base}?game=NoTak&size=4`);
  assert.equal(await probe.scene(page), 'GamePlay');
  await tapBox(page, await until(page, (p) => probe.cell(p, 0, 0), 'the board'));
  await page.goBack();
  await until(page, async (p) => (await probe.scene(p)) === 'StartScene', 'the menu after the back gesture');
  await settled(page, (p) => probe.control(p, 'FlowManager.OnPlaySelect'), 'the main menu');
  await sleep(1000);
  await page.goBack();
  await until(page, (p) => p.url() === 'about:blank', 'the page left at the menu root', 5000);
});

test('share links open in a new tab that has no hold on the game', async () => {
  page = await openGame(browser, `${base}?game=NoTak&size=3&mode=users`);
  await playToTheEnd(page);
  const share = await settled(page, (p) => probe.control(p, 'SocialRedirects.TwitterShare'), 'the share buttons');
  const opened = browser.waitForTarget((target) => target.type() === 'page' && target.url().startsWith('https://'),
    { timeout: 5000 });
  // The press opens the tab as the finger lifts; the new tab comes to the front.
  const tapping = tapBox(page, share);
  const tab = await opened;
  assert.match(tab.url(), /^https:\/\/twitter\.com\/intent\/tweet\?/);
  const devtools = await browser.target().createCDPSession();
  const { targetInfos } = await devtools.send('Target.getTargets');
  const info = targetInfos.find((target) => target.url === tab.url());
  assert.equal(info.canAccessOpener, false, 'the new tab has no hold on the game');
  await devtools.detach();
  assert.equal(page.url().startsWith(base), true, 'the game stays where it was');
  await (await tab.page())?.close();
  await page.bringToFront();
  await tapping;
});

test('the address opens the game screen directly; values of unknown form and repeats are ignored', async () => {
  const cases = [
    // address, the scene it opens, the board's rows, the game, a warning on the console, the machine's level
    ['?game=Solitare&size=10', 'GamePlay', 10, 'Solitare', null, 'classic'],
    ['?size=11&game=%3Cb%3E', 'Splash', 0, '', 'ignoring size=11', null],
    ['?size=4&size=5', 'GamePlay', 4, 'NoTak', 'ignoring size=5 (given before)', 'classic'],
    ['?game=Solitare&size=3&game=NoTak&size=x', 'GamePlay', 3, 'Solitare', 'ignoring game=NoTak (given before)',
      'classic'],
    ['?size=4&level=expert&level=classic', 'GamePlay', 4, 'NoTak', 'ignoring level=classic (given before)', 'expert'],
    ['?size=4&level=Expert', 'GamePlay', 4, 'NoTak', 'ignoring level=Expert', 'classic'],
  ];
  for (const [address, scene, rows, game, warning, level] of cases) {
    page = await openGame(browser, `${base}${address}`);
    assert.equal(await probe.scene(page), scene, address);
    if (rows) await until(page, async (p) => (await probe.board(p)).trim().split('\n').length === rows, address);
    assert.equal(await probe.field(page, 'FlowManager', 'GameName'), game, address);
    if (warning) assert.ok(page.lines.some((line) => line.includes(warning)), `${address}: ${page.lines}`);
    if (level) assert.equal(await probe.field(page, 'GsmeController', 'MachineLevel'), level, address);
    await page.close();
  }

  // A mouse works like a finger.
  page = await openGame(browser, `${base}?size=5&mode=users`);
  const cell = await until(page, (p) => probe.cell(p, 2, 2), 'the board');
  await sleep(600);
  await page.mouse.click(cell.x + cell.w / 2, cell.y + cell.h / 2);
  await until(page, async (p) => (await probe.board(p)).split('\n')[2][2] === 'X', 'a mark by mouse');
  await page.close();
});

test('quitting ends the game in the page, which offers a new start', async () => {
  page = await openGame(browser, `${base}?game=NoTak&size=3`);
  await tapBox(page, await settled(page, (p) => probe.control(p, 'GsmeController.QuitFromApp'), 'Quit'));
  await page.waitForSelector('#closed:not([hidden])', { timeout: 5000 });
  assert.equal(await probe.scene(page), '', 'the game is gone');
  assert.notEqual(await page.evaluate(() => Module.SDL2.audioContext?.state), 'running', 'and its sound');
  await Promise.all([page.waitForNavigation(), page.tap('#again')]);
  await waitForFirstFrame(page);
  assert.equal(await probe.scene(page), 'GamePlay');
  await page.close();
});

test("the device screen's test advert covers the game, counts down, and a touch on its close button ends it", async () => {
  page = await openGame(browser, base);
  await tapBox(page, await settled(page, (p) => probe.control(p, 'FlowManager.ContributionSelect'), 'Credits'));
  await tapBox(page, await settled(page, (p) => probe.control(p, 'DemoScript.GoFade'), 'the device screen'));
  await until(page, async (p) => (await probe.scene(p)) === 'DeviceInfo', 'the device screen');
  const show = await settled(page, (p) => probe.control(p, 'GoogleAdvertise.ShowAdd'), 'the advert button');
  const title = await probe.find(page, 'Title');
  await until(page, (p) => p.lines.includes('Add loaded'), 'the advert loaded');
  await sleep(1200);  // it is ready a second after it was asked for
  const screen = await screenshot(page, join(shots, 'device-info.png'));

  await tapBox(page, show);
  await until(page, (p) => p.lines.includes('About to show add'), 'the advert');
  const shown = Date.now();
  await sleep(400);
  const advert = await screenshot(page, join(shots, 'advert.png'));
  assert.ok(differs(screen, advert, title) > 10, 'the advert covers the screen');
  // The close button, near the top right corner of the advert's 540 x 960 screen, which is letterboxed in
  // the window; it takes a touch only once its three seconds have run.
  const scale = 390 / 540;
  const close = { x: (464 + 28) * scale, y: (844 - 960 * scale) / 2 + (20 + 28) * scale, w: 0, h: 0 };
  await tapBox(page, close);
  await sleep(400);
  assert.ok(differs(screen, await screenshot(page), title) > 10, 'the advert stays for its countdown');
  await sleep(Math.max(0, shown + 3400 - Date.now()));
  await tapBox(page, close);
  await sleep(500);
  assert.equal(differs(screen, await screenshot(page), title), 0, 'the screen as it was');
  assert.equal(await probe.scene(page), 'DeviceInfo');
  await page.close();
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

test('a game against the machine played by keyboard, its ring drawn where the focus is', async () => {
  page = await openGame(browser, base);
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
      // The keys go down in the page's next frame.
      await until(page, async (p) => (await probe.focus(p)) === `Cell${row * 3 + column}`,
        `the focus on cell ${row} ${column}`);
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
