// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker of the site: it keeps a copy of the site's own files in the browser's
// cache of this site, so that a reload (F5) or a new visit works while the school's server
// or network is down. Every file is asked of the server first and the copy serves only when
// the server cannot be reached: a new build is what the pupils get as soon as the server
// answers, and its worker, whose version names its cache, throws the old copies away.
// Nothing about the pupil is kept: only files of this site, as the server sent them.
//
// "Asked of the server" means asked: a server that sends no Cache-Control (nginx's and
// Apache's defaults) lets the browser's own cache judge a file of some days fresh for hours
// and answer without asking, which would hand the pupils, and this cache, the old build. So
// every file is checked with the server (a conditional request, "not modified" when it has
// not changed), but the program's pair, whose name is its content's (programmes-HASH.js and
// .wasm): a copy of that name is that file.
"use strict";
const VERSION = "@TOBREL_BUILD@";
const CACHE = "tobrel-" + VERSION;

self.addEventListener("install", function () { self.skipWaiting(); });

// The cache of a build is made when its worker takes over, and thrown away when the next
// build's does: a worker writes only while its own cache is there, so that the worker of an
// older build, still answering a page that it loaded, writes nothing once it is replaced.
// The pages of the last build pass to the new worker as its activation starts, before it
// has made its cache: what they ask of it then waits for the activation's end.
const activated = function () {
  const active = self.registration.active;
  if (active === null || active.state !== "activating") return Promise.resolve();
  return new Promise(function (resolve) { active.addEventListener("statechange", resolve, { once: true }); });
};
const ownCache = async function () {
  await activated();
  return (await caches.has(CACHE)) ? caches.open(CACHE) : null;
};
const dropOthers = async function () {
  for (const name of await caches.keys()) {
    if (name !== CACHE) await caches.delete(name);
  }
};

self.addEventListener("activate", function (event) {
  event.waitUntil((async function () {
    await dropOthers();
    await caches.open(CACHE);
    await self.clients.claim();
  })());
});

const ofTheSite = function (url) { return url.origin === self.location.origin; };
const namedByContent = function (url) { return /\/programmes-[0-9a-f]{16}\.(js|wasm)$/.test(url.pathname); };
// A page's request (a navigation) keeps its own mode; only the cache's is changed.
const fromServer = function (request, url) {
  return namedByContent(url) ? fetch(request) : fetch(request, { cache: "no-cache" });
};

// Another copy is written only when the server's file changed: a .wasm is large.
const same = function (a, b) {
  for (const header of ["etag", "last-modified", "content-length"]) {
    if (a.headers.get(header) !== b.headers.get(header)) return false;
  }
  return true;
};

const keep = async function (request, response) {
  const cache = await ownCache();
  if (cache === null) return;
  const kept = await cache.match(request);
  if (kept === undefined || !same(kept, response)) await cache.put(request, response);
};

// The page names the files it was loaded from, fetched before this worker answered for it.
self.addEventListener("message", function (event) {
  const files = event.data && event.data.garde;
  if (!Array.isArray(files)) return;
  event.waitUntil((async function () {
    const cache = await ownCache();
    if (cache === null) return;
    for (const file of files) {
      const url = new URL(file, self.registration.scope);
      if (!ofTheSite(url) || (await cache.match(url)) !== undefined) continue;
      try {
        const response = await fromServer(new Request(url), url);
        if (response.ok) await cache.put(url, response);
      } catch (e) {
        // The server went away meanwhile: the file is kept at the next visit.
      }
    }
    // What an older build's worker wrote after this one took over.
    await dropOthers();
    if (event.source) event.source.postMessage({ garde: "fait" });
  })());
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || !ofTheSite(url)) return;
  event.respondWith((async function () {
    try {
      const response = await fromServer(request, url);
      if (response.ok && response.type === "basic") event.waitUntil(keep(request, response.clone()));
      return response;
    } catch (e) {
      const kept = await caches.match(request, { cacheName: CACHE });
      if (kept !== undefined) return kept;
      throw e;
    }
  })());
});
