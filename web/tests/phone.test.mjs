// The page as a phone user has it (390 x 844 at device pixel ratio 3, touch only): a control acts when the
// finger lifts on it, so that a share link opens however long ago the last touch was; sliding off cancels;
// a second finger does nothing; the back gesture over the advert keeps the page; the sound is suspended
// while it is off or the page hidden; the device screen shows what the browser tells.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { openGame, playToTheEnd, probe, screenshot, settled, tapBox, until } from './support/browser.mjs';
import { buildFolder } from './support/paths.mjs';
import { base, browser, servePage } from './support/served.mjs';

const shots = join(buildFolder, 'screenshots');
servePage();

const centre = (box) => ({ x: box.x + box.w / 2, y: box.y + box.h / 2 });
const soundState = (page) => page.evaluate(() => Module.SDL2.audioContext.state);

// Touches through chromium's own input, with the fingers given ([{ x, y, id }]); one session a page keeps
// the fingers down between calls.
const sessions = new WeakMap();
async function touch(page, type, fingers) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  await sessions.get(page).send('Input.dispatchTouchEvent', { type, touchPoints: fingers });
}

test('a share tap long after the last touch opens its tab; a finger slid off the button opens nothing', async () => {
  const page = await openGame(browser, `${base}?game=NoTak&size=3&mode=users`);
  await playToTheEnd(page);
  const twitter = await settled(page, (p) => probe.control(p, 'SocialRedirects.TwitterShare'), 'the share buttons');
  const facebook = await probe.control(page, 'SocialRedirects.FacebookShare');
  const address = await probe.field(page, 'SocialRedirects', 'TwShare');
  assert.match(address, /^https:\/\/twitter\.com\/intent\/tweet\?text=/);
  await sleep(10_000);  // a user reads the result before sharing it

  const opened = () => browser.waitForTarget(
    (target) => target.type() === 'page' && target.url().startsWith('https://'), { timeout: 3000 });
  // Slid off the button before the finger lifts: no tab.
  const from = centre(facebook);
  await touch(page, 'touchStart', [{ ...from, id: 0 }]);
  await touch(page, 'touchMove', [{ x: from.x, y: from.y + 200, id: 0 }]);
  const none = opened();
  await touch(page, 'touchEnd', []);
  await assert.rejects(none, /Timed out|timeout/i, 'a press slid off its button opens nothing');

  const tab = opened();
  await tapBox(page, twitter);
  assert.equal((await tab).url(), address, 'the tab opens at the share link');
  await (await (await tab).page())?.close();
  await page.close();
});

test('a second finger while one is down marks nothing: a two-finger tap marks one cell', async () => {
  const page = await openGame(browser, `${base}?game=NoTak&size=4&mode=users`);
  const first = centre(await until(page, (p) => probe.cell(p, 0, 0), 'the board'));
  const second = centre(await probe.cell(page, 2, 2));
  await sleep(900);
  await touch(page, 'touchStart', [{ ...first, id: 0 }]);
  await touch(page, 'touchStart', [{ ...first, id: 0 }, { ...second, id: 1 }]);
  await touch(page, 'touchEnd', [{ ...first, id: 0 }]);
  await touch(page, 'touchEnd', []);
  await until(page, async (p) => (await probe.board(p)).startsWith('X'), 'the first finger\'s mark');
  await sleep(500);
  const board = await probe.board(page);
  assert.equal([...board].filter((mark) => mark === 'X').length, 1, board);
  await page.close();
});

test('the back gesture over the advert keeps the page: nothing during its countdown, then it closes it', async () => {
  const page = await openGame(browser, base);
  await tapBox(page, await settled(page, (p) => probe.control(p, 'FlowManager.ContributionSelect'), 'Credits'));
  await tapBox(page, await settled(page, (p) => probe.control(p, 'DemoScript.GoFade'), 'the device screen'));
  const show = await settled(page, (p) => probe.control(p, 'GoogleAdvertise.ShowAdd'), 'the advert button');
  await until(page, (p) => p.lines.includes('Add loaded'), 'the advert asked for');
  await sleep(1500);
  const screen = await screenshot(page);
  await tapBox(page, show);
  await until(page, (p) => p.lines.includes('About to show add'), 'the advert');
  const shown = Date.now();
  await sleep(300);
  const advert = await screenshot(page);
  assert.notDeepEqual(advert.data, screen.data, 'the advert covers the screen');

  await page.goBack();
  await sleep(1000);
  assert.equal(page.url().startsWith(base), true, 'the page stays during the countdown');
  assert.notDeepEqual((await screenshot(page)).data, screen.data, 'and so does the advert');

  await sleep(Math.max(0, shown + 3500 - Date.now()));
  await page.goBack();
  await until(page, async (p) => Buffer.compare((await screenshot(p)).data, screen.data) === 0,
    'the advert closed by the back gesture', 5000);
  await sleep(1000);
  assert.equal(page.url().startsWith(base), true, 'the page stays');
  assert.equal(await probe.scene(page), 'DeviceInfo');
  await page.close();
});

test('the sound is suspended while it is switched off and while the page is hidden', async () => {
  const page = await openGame(browser, `${base}?game=NoTak&size=4&mode=users`);
  const sound = await settled(page, (p) => probe.control(p, 'GsmeController.soundOnOff'), 'the sound switch');
  await tapBox(page, await probe.cell(page, 0, 0));
  await until(page, async (p) => (await soundState(p)) === 'running', 'the music');

  await tapBox(page, sound);
  await until(page, async (p) => (await soundState(p)) === 'suspended', 'the sound suspended when off');
  // A resume from elsewhere while it is off (SDL's own, at the page's first key or click) is undone: the
  // context changes state twice, to running and back.
  await page.evaluate(() => {
    const sound = Module.SDL2.audioContext;
    window.soundChanges = 0;
    sound.addEventListener('statechange', () => ++soundChanges);
    sound.resume();
  });
  await until(page, (p) => p.evaluate(() => soundChanges >= 2 && Module.SDL2.audioContext.state === 'suspended'),
    'the sound suspended again after a resume from elsewhere');
  // Switched on and hidden at once: the sound that the tap started gives way to the hidden page.
  await tapBox(page, sound);
  const other = await browser.newPage();
  await other.bringToFront();
  await until(page, async (p) => (await soundState(p)) === 'suspended', 'the sound suspended when hidden');
  await other.close();
  await page.bringToFront();
  await until(page, async (p) => (await soundState(p)) === 'running', 'the music when shown again');
  await page.close();
});

test('the device screen shows what the browser tells of the device', async () => {
  const page = await openGame(browser, base);
  await tapBox(page, await settled(page, (p) => probe.control(p, 'FlowManager.ContributionSelect'), 'Credits'));
  await tapBox(page, await settled(page, (p) => probe.control(p, 'DemoScript.GoFade'), 'the device screen'));
  await settled(page, (p) => probe.control(p, 'GoogleAdvertise.ShowAdd'), 'the device screen');
  const facts = await page.evaluate(() => ({ cores: navigator.hardwareConcurrency, memory: navigator.deviceMemory }));
  const labels = [];
  for (let i = 0; i < 10; ++i) labels.push(await probe.text(page, `Alldata${i}`));
  await screenshot(page, join(shots, 'device-info-facts.png'));
  assert.equal(labels[2], `Processor Cores: ${facts.cores} cores`);
  assert.equal(labels[3], `Total RAM :${facts.memory ? facts.memory * 1024 : 0} mb`);
  assert.match(labels[5], /^Graphics card :(?!WebKit WebGL|Unknown).{1,34}$/, 'the renderer by its own name, on a line');
  assert.match(labels[6], /^Graphics API :WebGL [12]\.0$/);
  assert.equal(labels[7], 'Display resolution :1170 x 2532 @ 60Hz');
  assert.equal(labels[8], 'Pixel 8, Android 14');
  assert.match(labels[9], /^Shader model: (20|35)$/);
  await page.close();
});
