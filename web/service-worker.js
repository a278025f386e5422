// The page's service worker: after one visit the game starts without the network. Each build has a cache of
// its own, named by the build (written in when the site is built), filled whole on install from the
// network, past the HTTP cache; the page, kivarro.js, .wasm and .data are served from it together, so a
// page never runs one build's script with another's data. A new build's worker takes over once its cache is
// full and deletes the caches of older builds.
"use strict";
const build = "@KIVARRO_BUILD@";
const cacheName = `kivarro-${build}`;
const files = [
  // @KIVARRO_SITE_FILES@
  "build.js",
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(cacheName);
      await cache.addAll(files.map((file) => new Request(file, { cache: "reload" })));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys())
        if (name.startsWith("kivarro-") && name !== cacheName) await caches.delete(name);
      await self.clients.claim();
    })(),
  );
});

// The site's own files from this build's cache, the page for any address of the site's folder; anything
// else, and a file the cache lacks, from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = request.mode === "navigate" ? "index.html" : url.pathname.slice(scope.pathname.length);
  if (!files.includes(name)) return;
  // Looked up without opening: a worker whose cache a newer build deleted must not make it again.
  event.respondWith(
    (async () => (await caches.match(name, { cacheName, ignoreSearch: true })) || fetch(request))(),
  );
});
