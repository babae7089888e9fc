// Figures of the browser build, printed, not checked. Run after `scripts/web --build`:
//   node web/bench/figures.mjs [LOADS [PARTS]]   PARTS: some of sizes,idle,frames,loads (default all)
// - the page's files raw, gzip -9 and brotli 11, and the bytes a first visit is sent by the file server;
// - navigation to the first frame on chromium's "Fast 4G" and "Slow 4G" network profiles (a fresh browser
//   profile each load), on a repeat visit online (Fast 4G) and on a repeat visit with the server gone;
// - the time the browser spends on a frame of the 10 x 10 game screen while it draws;
// - the whole browser's processor use while the game screen stands still: sound on, sound off, and with
//   the page hidden behind another tab.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { gzipSync, brotliCompressSync, constants } from 'node:zlib';
import { serve } from '../serve.mjs';
import {
  launchBrowser, networkProfiles, openGame, probe, settled, tapBox,
} from '../tests/support/browser.mjs';
import { pageFolder } from '../tests/support/paths.mjs';

const loads = Number(process.argv[2] || 5);
const parts = new Set((process.argv[3] || 'sizes,idle,frames,loads').split(','));
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const frameStats = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(1)} ms, p95 ${at(0.95).toFixed(1)} ms, max ${sorted.at(-1).toFixed(1)} ms ` +
    `(${sorted.length} frames)`;
};
const loadStats = (times) => {
  const done = times.filter((t) => t !== null).sort((a, b) => a - b);
  const failed = times.length - done.length;
  if (!done.length) return `fails (${failed} of ${times.length} loads drew no frame)`;
  return `median ${done[Math.floor((done.length - 1) / 2)].toFixed(0)} ms, worst ${done.at(-1).toFixed(0)} ms` +
    ` (${done.map((t) => t.toFixed(0)).join(', ')})${failed ? `; ${failed} loads drew no frame` : ''}`;
};

if (parts.has('sizes')) printSizes();
function printSizes() {
  console.log('files (raw / gzip -9 / brotli 11):');
  let total = [0, 0, 0];
  const compressible = /\.(html|js|wasm|ttf|webmanifest)$/;
  for (const file of readdirSync(pageFolder).filter((name) => compressible.test(name)).sort()) {
    const bytes = readFileSync(join(pageFolder, file));
    const sizes = [bytes.length, gzipSync(bytes, { level: 9 }).length,
      brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length];
    total = total.map((sum, i) => sum + sizes[i]);
    console.log(`  ${file.padEnd(28)} ${sizes.map(kb).join(' / ')}`);
  }
  console.log(`  ${'all'.padEnd(28)} ${total.map(kb).join(' / ')}`);
}

const log = [];
const { server, url } = await serve(pageFolder, 0, (entry) => log.push(entry));
const browser = await launchBrowser();

// The first frame's time after navigation, or null when none is drawn within the time given.
async function firstFrame(page, navigate, timeout = 60_000) {
  try {
    await navigate();
    await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, { timeout });
    return await page.evaluate(() => Module.firstFrameMs);
  } catch {
    return null;
  }
}

// Loads in fresh browser profiles (nothing cached) on the network profile named.
async function freshLoads(profile, count) {
  const times = [];
  for (let i = 0; i < count; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulateNetworkConditions(networkProfiles[profile]);
    times.push(await firstFrame(page, () => page.goto(url)));
    await context.close();
  }
  return times;
}

// The processor time of the browser's processes by kind (the pages' renderers, the GPU process, the audio
// service, the browser and its other helpers), in clock ticks. The renderers of the browser's own
// interface (its address bar's pop-up, drawn as a web page even when headless) count with the browser:
// they wake by themselves now and then, game or not.
const ticksPerSecond = 100;
function processKind(pid) {
  const line = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
  if (line.includes('--type=renderer') && !line.includes('--top-chrome-webui')) return 'renderer';
  if (line.includes('--type=gpu-process')) return 'gpu';
  if (line.includes('audio.mojom.AudioService')) return 'audio';
  return 'browser';
}
function browserTicks() {
  const root = browser.process().pid;
  const parents = new Map();
  const ticks = new Map();
  for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      ticks.set(Number(entry), [processKind(entry), Number(fields[11]) + Number(fields[12])]);
    } catch {
      // gone meanwhile
    }
  }
  const inTree = (pid) => {
    for (let at = pid; at > 1; at = parents.get(at) ?? 0) if (at === root) return true;
    return false;
  };
  const sums = { renderer: 0, gpu: 0, audio: 0, browser: 0 };
  for (const [pid, [kind, used]] of ticks) if (inTree(pid)) sums[kind] += used;
  return sums;
}
// Percent of a core over the seconds given: the page's own (its renderer, the GPU process and the audio
// service) and the whole browser's.
async function idleCpu(seconds = 20) {
  const start = browserTicks();
  const began = Date.now();
  await sleep(seconds * 1000);
  const end = browserTicks();
  const percent = (kinds) => ((100 * kinds.reduce((sum, kind) => sum + end[kind] - start[kind], 0)) /
    ticksPerSecond / ((Date.now() - began) / 1000)).toFixed(2);
  return `${percent(['renderer', 'gpu', 'audio'])}% (renderer ${percent(['renderer'])}%, ` +
    `audio service ${percent(['audio'])}%; whole browser ${percent(['renderer', 'gpu', 'audio', 'browser'])}%)`;
}

try {
  if (parts.has('idle')) await idleFigures();
  if (parts.has('frames')) await frameFigures();
  if (parts.has('loads')) await loadFigures();
} finally {
  await browser.close();
  server.close();
}

async function loadFigures() {
  // A first visit in a fresh profile: every byte the server sends, the page's and its worker's.
  const profile = await browser.createBrowserContext();
  const visit = await profile.newPage();
  log.length = 0;
  await firstFrame(visit, () => visit.goto(url));
  await sleep(3000);  // the page's worker, when it has one, keeps the files for later visits
  await visit.close();
  const bytes = new Map();
  for (const entry of log) bytes.set(entry.path, (bytes.get(entry.path) || 0) + entry.bytes);
  console.log('first visit, as served:');
  for (const [path, sent] of [...bytes].sort()) console.log(`  ${path.padEnd(28)} ${kb(sent)}`);
  console.log(`  ${'all'.padEnd(28)} ${kb([...bytes.values()].reduce((a, b) => a + b, 0))} ` +
    `in ${log.length} responses`);

  console.log(`first frame, Fast 4G, fresh profile: ${loadStats(await freshLoads('Fast 4G', loads))}`);
  console.log(`first frame, Slow 4G, fresh profile: ${loadStats(await freshLoads('Slow 4G', Math.min(loads, 3)))}`);

  // Repeat visits in the profile of the first visit, each in a new tab.
  const repeat = async (conditions, timeout) => {
    const page = await profile.newPage();
    await conditions(page);
    const time = await firstFrame(page, () => page.goto(url), timeout);
    await page.close();
    return time;
  };
  const online = [];
  log.length = 0;
  for (let i = 0; i < loads; ++i)
    online.push(await repeat((page) => page.emulateNetworkConditions(networkProfiles['Fast 4G'])));
  console.log(`first frame, repeat visit on Fast 4G: ${loadStats(online)}; ` +
    `${log.length} responses sent ${kb(log.reduce((sum, entry) => sum + entry.bytes, 0))}`);

  // The network switched off: the server is gone, and the page is told it is offline.
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
  const offline = [];
  for (let i = 0; i < loads; ++i) offline.push(await repeat((page) => page.setOfflineMode(true), 10_000));
  console.log(`first frame, repeat visit offline: ${loadStats(offline)}`);
}

// Processor use of the still game screen: sound on, sound off, and hidden behind another tab.
async function idleFigures() {
  const page = await openGame(browser, `${url}?game=NoTak&size=4&mode=users`);
  const sound = await settled(page, (p) => probe.control(p, 'GsmeController.soundOnOff'), 'the sound switch');
  await tapBox(page, await probe.cell(page, 0, 0));  // the first touch lets the sound start
  await sleep(3000);
  const unmuted = await idleCpu();
  await tapBox(page, sound);
  await sleep(3000);
  const muted = await idleCpu();
  await tapBox(page, sound);
  const other = await browser.newPage();
  await other.goto('about:blank');
  await other.bringToFront();
  await sleep(3000);
  const hidden = await idleCpu();
  await other.close();
  await page.close();
  await sleep(1000);
  const none = await idleCpu();
  console.log('idle processor use, percent of a core: the page\'s renderer, the GPU process and the audio service');
  console.log(`  sound on:              ${unmuted}`);
  console.log(`  sound off:             ${muted}`);
  console.log(`  hidden, sound on:      ${hidden}`);
  console.log(`  no game page open:     ${none}`);
}

// Each display frame's callback, timed; those that issued WebGL draws are the frames that drew.
async function frameFigures() {
  const timeFrames = (page) => page.evaluateOnNewDocument(() => {
    window.frameCosts = { drawn: [], idle: [] };
    let draws = 0;
    for (const name of ['drawArrays', 'drawElements']) {
      const original = WebGLRenderingContext.prototype[name];
      WebGLRenderingContext.prototype[name] = function (...args) {
        ++draws;
        return original.apply(this, args);
      };
    }
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => {
      draws = 0;
      const start = performance.now();
      callback(time);
      (draws > 0 ? frameCosts.drawn : frameCosts.idle).push(performance.now() - start);
    });
  });
  const game = await openGame(browser, `${url}?game=NoTak&size=10&mode=users`, timeFrames);
  await settled(game, (p) => probe.cell(p, 9, 9), 'the 10 x 10 board');
  await game.evaluate(() => { frameCosts.drawn = []; frameCosts.idle = []; });
  for (let row = 0; row < 10; row += 2) {
    for (let column = 0; column < 10; column += 3) {
      await tapBox(game, await probe.cell(game, row, column));
      await sleep(250);
    }
  }
  const costs = await game.evaluate(() => frameCosts);
  if (costs.drawn.length) console.log(`10 x 10 game screen, frames that draw: ${frameStats(costs.drawn)}`);
  if (costs.idle.length) console.log(`10 x 10 game screen, frames with nothing to draw: ${frameStats(costs.idle)}`);
  await game.close();
}
