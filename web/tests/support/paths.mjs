// Where the tests find the checkout and the emscripten build (NOTAKTO_WEB_BUILD, else build-web).
import { fileURLToPath } from 'node:url';
import { dirname, resolve } from 'node:path';

export const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
export const buildFolder = resolve(repoRoot, process.env.NOTAKTO_WEB_BUILD || 'build-web');
export const pageFolder = resolve(buildFolder, 'page');
