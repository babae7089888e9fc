// Figures of the browser build, printed, not checked: the download's size raw and compressed, the time
// from navigation to the first frame, and the time the browser spends on a frame of the 10 x 10 game
// screen while it draws. Run after `scripts/web --build`:  node web/bench/figures.mjs [LOADS]
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { gzipSync, brotliCompressSync, constants } from 'node:zlib';
import { serve } from '../serve.mjs';
import { launchBrowser, openGame, probe, settled, tapBox } from '../tests/support/browser.mjs';
import { pageFolder } from '../tests/support/paths.mjs';

const loads = Number(process.argv[2] || 5);
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const stats = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(1)} ms, p95 ${at(0.95).toFixed(1)} ms, max ${sorted.at(-1).toFixed(1)} ms ` +
    `(${sorted.length} frames)`;
};

console.log('download (raw / gzip -9 / brotli):');
let total = [0, 0, 0];
for (const file of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
  const bytes = readFileSync(join(pageFolder, file));
  const sizes = [bytes.length, gzipSync(bytes, { level: 9 }).length,
    brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length];
  total = total.map((sum, i) => sum + sizes[i]);
  console.log(`  ${file.padEnd(11)} ${sizes.map(kb).join(' / ')}`);
}
console.log(`  ${'all'.padEnd(11)} ${total.map(kb).join(' / ')}`);

const { server, url } = await serve(pageFolder, 0);
const browser = await launchBrowser();
try {
  const firsts = [];
  for (let i = 0; i < loads; ++i) {
    const page = await openGame(browser, url);
    firsts.push(await page.evaluate(() => Module.firstFrameMs));
    await page.close();
  }
  console.log(`navigation to first frame (localhost, ${loads} loads): ${firsts.map((t) => t.toFixed(0)).join(', ')} ms`);

  // Each display frame's callback, timed; those that issued WebGL draws are the frames that drew.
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
  if (costs.drawn.length) console.log(`10 x 10 game screen, frames that draw: ${stats(costs.drawn)}`);
  if (costs.idle.length) console.log(`10 x 10 game screen, frames with nothing to draw: ${stats(costs.idle)}`);
} finally {
  await browser.close();
  server.close();
}
