// One served folder and one browser for a test file: the folder is served on a free port and chromium is
// launched before the file's tests, and both are closed after them. The bindings are live: the tests read
// `base` and `browser` once the hook has run.
import { after, before } from 'node:test';
import { serve } from '../../serve.mjs';
import { launchBrowser } from './browser.mjs';
import { pageFolder } from './paths.mjs';

export let base;
export let browser;

export function servePage(folder = pageFolder) {
  let server;
  before(async () => {
    ({ server, url: base } = await serve(folder, 0));
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });
}
