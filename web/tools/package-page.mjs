// Lays out the page folder of one version of the game, for a static host:
//   node web/tools/package-page.mjs OUT SHELL LOADER WORKER MANIFEST SCRIPT WASM ICON... FONT@PATH...
// Every file but the page and its worker is named after its content (index.3f2a9c01b4d7.wasm), so that a
// host can let browsers keep it for good; the page (index.html, from SHELL with the LOADER inlined and the
// files' names and sizes) and the worker (sw.js, from WORKER with the version's list of files) keep their
// names and are asked for again on each visit. The script is minified with terser (Debian's node-terser,
// found through NODE_PATH). Files that compress get a .br and a .gz beside them. OUT is emptied first, so
// that it holds exactly one version.
import { createHash } from 'node:crypto';
import { createRequire } from 'node:module';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { basename, extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [out, shellFile, loaderFile, workerFile, manifestFile, scriptFile, wasmFile, ...rest] = process.argv.slice(2);
if (!wasmFile) {
  console.error('package-page: usage: OUT SHELL LOADER WORKER MANIFEST SCRIPT WASM ICON... FONT@PATH...');
  process.exit(2);
}
const icons = rest.filter((arg) => !arg.includes('@'));
const fonts = rest.filter((arg) => arg.includes('@')).map((arg) => arg.split('@'));

const digest = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);
const hashedName = (name, bytes) => {
  const extension = extname(name);
  return `${basename(name, extension)}.${digest(bytes)}${extension}`;
};

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
const written = [];
function write(name, bytes) {
  writeFileSync(join(out, name), bytes);
  written.push(name);
  return name;
}
function writeHashed(name, bytes) {
  return write(hashedName(name, bytes), bytes);
}

const iconNames = {};
for (const icon of icons) iconNames[basename(icon)] = writeHashed(basename(icon), readFileSync(icon));
const manifest = JSON.parse(readFileSync(manifestFile, 'utf8'));
for (const icon of manifest.icons) icon.src = iconNames[icon.src] ?? icon.src;
const manifestName = writeHashed('manifest.webmanifest', Buffer.from(`${JSON.stringify(manifest, null, 2)}\n`));

// The files the loader fetches, with their sizes for the loading bar: the script, the WebAssembly and the
// fonts with the paths the game opens them at.
// Local names shortened and dead branches cut; the script's top-level names stay, as the game's own calls
// into it (and the page script's) use them.
const { minify } = createRequire(import.meta.url)('terser');
const script = Buffer.from((await minify(readFileSync(scriptFile, 'utf8'), { compress: true, mangle: true })).code);
const wasm = readFileSync(wasmFile);
const files = {
  script: { url: writeHashed('index.js', script), size: script.length },
  wasm: { url: writeHashed('index.wasm', wasm), size: wasm.length },
  fonts: fonts.map(([file, path]) => {
    const bytes = readFileSync(file);
    return { url: writeHashed(basename(file), bytes), size: bytes.length, path };
  }),
};

const page = readFileSync(shellFile, 'utf8')
  .replace('{{{ SCRIPT }}}', () => `<script>\nvar notaktoFiles = ${JSON.stringify(files)};\n` +
    `${readFileSync(loaderFile, 'utf8').trim()}\n</script>`)
  .replace('href="manifest.webmanifest"', `href="${manifestName}"`)
  .replace(/href="(icon-[0-9a-z-]+\.png)"/g, (whole, icon) => `href="${iconNames[icon] ?? icon}"`);
write('index.html', Buffer.from(page));

// The worker keeps this version's files under the version's own name; the page counts as "./". The
// home-screen icons are left to the browser, which fetches them when the game is put on the home screen.
const version = digest(Buffer.from(written.join('\n') + page));
const homeScreen = new Set(['icon-180.png', 'icon-512.png', 'icon-maskable-512.png'].map((name) => iconNames[name]));
const kept = ['./', ...written.filter((name) => name !== 'index.html' && !homeScreen.has(name))];
write('sw.js', Buffer.from(readFileSync(workerFile, 'utf8')
  .replace('{{{ VERSION }}}', () => version)
  .replace('{{{ FILES }}}', () => JSON.stringify(kept))));

const compressible = /\.(html|js|wasm|ttf|webmanifest)$/;
for (const name of readdirSync(out).filter((file) => compressible.test(file))) {
  const bytes = readFileSync(join(out, name));
  const brotli = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  const gzip = gzipSync(bytes, { level: 9 });
  if (brotli.length < bytes.length) writeFileSync(join(out, `${name}.br`), brotli);
  if (gzip.length < bytes.length) writeFileSync(join(out, `${name}.gz`), gzip);
}
