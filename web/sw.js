// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: keeps the whole site, so that the page opens and answers with the network
// off. It holds only the site's own files, and asks for nothing else. tools/web.sh writes the list
// of files and the version, a digest of their contents, in place of the two marks below.
//
// How a new release takes over: the browser fetches this file again whenever the page is opened
// and, when it differs, installs the new worker beside the old one while the page runs on the old
// files. The new worker fetches every file anew, past the browser's HTTP cache, into a cache of its
// own, and only with all of them kept does it take over. The page then loads itself again at once,
// on the new files, unless someone has already used it (typed, pressed or opened the menu): then
// the new release shows the next time the page is opened. The old cache is removed.
const VERSION = '@VERSION@';
const FILES = [/* @FILES@ */];
const CACHE = `qingwu-guali-${VERSION}`;

// Each file as the host has it now: a host's or the browser's HTTP cache may still hold the last
// release's for an hour or more.
async function keep(cache, file) {
  const response = await fetch(new Request(file, { cache: 'reload' }));
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  await cache.put(file, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((file) => keep(cache, file))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith('qingwu-guali-') && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page itself, at the folder's address or as index.html, whatever its parameters (?edition=,
  // ?script=, …); every other file as it is named, the licence and the source among them: from the
  // cache when it is kept, else from the network.
  const folder = new URL('./', self.registration.scope).href;
  const path = url.origin + url.pathname;
  const page = path === folder || path === new URL('index.html', folder).href;
  event.respondWith(caches.open(CACHE)
    .then((cache) => (page ? cache.match(folder) : cache.match(request, { ignoreVary: true })))
    .then((kept) => kept || fetch(request)));
});
