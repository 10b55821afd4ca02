// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: keeps the whole site, so that the page opens and answers with the network
// off. It holds only the site's own files, and asks for nothing else. tools/web.sh writes the list
// of files and the version, a digest of their contents, in place of the two marks below; a new
// version replaces the old one's files when the page is next opened.
const VERSION = '@VERSION@';
const FILES = [/* @FILES@ */];
const CACHE = `qingwu-guali-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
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
  // The page itself whatever its parameters (?edition=, ?script=, …); every other file as named.
  const key = request.mode === 'navigate' ? new URL('./', self.registration.scope).href : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, { ignoreSearch: request.mode === 'navigate' }))
    .then((kept) => kept || fetch(request)));
});
