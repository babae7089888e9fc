// The page's service worker. It keeps the files of its own version of the game and serves them, so that a
// repeat visit fetches nothing again and the game plays without a network. A new version's worker fetches
// its files beside the running version, takes over once it has them all, and drops the older versions:
// the page loaded next is wholly the new version, and a page already running keeps the files it has.
'use strict';
const version = '{{{ VERSION }}}';
const files = {{{ FILES }}};
const kept = `notakto-${version}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kept).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('notakto-') && name !== kept)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // Every address of the page (with its quick-start parameters or none) is the version's page.
  const wanted = request.mode === 'navigate' ? caches.open(kept).then((cache) => cache.match('./'))
    : caches.match(request);
  event.respondWith(wanted.then((found) => found || fetch(request)));
});
