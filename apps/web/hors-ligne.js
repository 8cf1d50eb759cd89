// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker of the site: it keeps a copy of the site's own files in the browser's
// cache of this site, so that a reload (F5) or a new visit works while the school's server
// or network is down. Every file is asked of the server first and the copy serves only when
// the server cannot be reached: a new build is what the pupils get as soon as the server
// answers, and its worker, whose version names its cache, throws the old copies away.
// Nothing about the pupil is kept: only files of this site, as the server sent them.
"use strict";
const VERSION = "@TOBREL_BUILD@";
const CACHE = "tobrel-" + VERSION;

self.addEventListener("install", function () { self.skipWaiting(); });

self.addEventListener("activate", function (event) {
  event.waitUntil((async function () {
    for (const name of await caches.keys()) {
      if (name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

const ofTheSite = function (url) { return url.origin === self.location.origin; };

// Another copy is written only when the server's file changed: a .wasm is large.
const same = function (a, b) {
  for (const header of ["etag", "last-modified", "content-length"]) {
    if (a.headers.get(header) !== b.headers.get(header)) return false;
  }
  return true;
};

const keep = async function (cache, request, response) {
  const kept = await cache.match(request);
  if (kept === undefined || !same(kept, response)) await cache.put(request, response);
};

// The page names the files it was loaded from, fetched before this worker answered for it.
self.addEventListener("message", function (event) {
  const files = event.data && event.data.garde;
  if (!Array.isArray(files)) return;
  event.waitUntil((async function () {
    const cache = await caches.open(CACHE);
    for (const file of files) {
      const url = new URL(file, self.registration.scope);
      if (!ofTheSite(url) || (await cache.match(url)) !== undefined) continue;
      try {
        const response = await fetch(url);
        if (response.ok) await cache.put(url, response);
      } catch (e) {
        // The server went away meanwhile: the file is kept at the next visit.
      }
    }
    if (event.source) event.source.postMessage({ garde: "fait" });
  })());
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || !ofTheSite(new URL(request.url))) return;
  event.respondWith((async function () {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request);
      if (response.ok && response.type === "basic") event.waitUntil(keep(cache, request, response.clone()));
      return response;
    } catch (e) {
      const kept = await cache.match(request);
      if (kept !== undefined) return kept;
      throw e;
    }
  })());
});
