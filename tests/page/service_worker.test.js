// The page's service worker on its own, in a sandbox of small fakes: which build's cache it fills, which it
// deletes, and which requests it answers from the cache. Run by node's test runner.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");

const source = fs
  .readFileSync(path.join(__dirname, "../../web/service-worker.js"), "utf8")
  .replace("@KIVARRO_BUILD@", "b2")
  .replace("// @KIVARRO_SITE_FILES@", '"index.html", "kivarro.js", "kivarro.wasm", "kivarro.data",');

// A worker as the browser would start it at https://games.example/kivarro/, with caches of the names given.
function startWorker(cacheNames) {
  const listeners = {};
  const caches = new Map(cacheNames.map((name) => [name, new Map()]));
  const calls = { skipWaiting: 0, claim: 0, fetched: [] };
  const worker = {
    registration: { scope: "https://games.example/kivarro/" },
    addEventListener: (type, listener) => (listeners[type] = listener),
    skipWaiting: async () => calls.skipWaiting++,
    clients: { claim: async () => calls.claim++ },
  };
  const context = {
    self: worker,
    URL,
    Request: class {
      constructor(url, options) {
        this.url = url;
        this.cache = options && options.cache;
      }
    },
    fetch: async (request) => {
      calls.fetched.push(request.url);
      return `network:${request.url}`;
    },
    caches: {
      open: async (name) => {
        if (!caches.has(name)) caches.set(name, new Map());
        const cache = caches.get(name);
        return { addAll: async (requests) => requests.forEach((r) => cache.set(r.url, `${r.url}@${r.cache}`)) };
      },
      keys: async () => [...caches.keys()],
      delete: async (name) => caches.delete(name),
      match: async (name, options) => {
        const cache = caches.get(options.cacheName);
        return cache ? cache.get(name) : undefined;
      },
    },
  };
  vm.runInNewContext(source, context);
  // Runs one event through its listener; the promise it waits for or answers with, if any.
  const dispatch = (type, fields = {}) => {
    let waited = null;
    let answer = null;
    listeners[type]({
      ...fields,
      waitUntil: (promise) => (waited = promise),
      respondWith: (promise) => (answer = promise),
    });
    return { waited, answer };
  };
  return { caches, calls, dispatch };
}

test("installing fills this build's cache from the network, past the HTTP cache, then takes over", async () => {
  const worker = startWorker([]);
  await worker.dispatch("install").waited;
  const cache = worker.caches.get("kivarro-b2");
  assert.deepStrictEqual(
    [...cache.keys()].sort(),
    ["build.js", "index.html", "kivarro.data", "kivarro.js", "kivarro.wasm"],
  );
  assert.ok([...cache.values()].every((entry) => entry.endsWith("@reload")));
  assert.strictEqual(worker.calls.skipWaiting, 1);
});

test("activating deletes older builds' caches only", async () => {
  const worker = startWorker(["kivarro-b1", "kivarro-b2", "another-sites-cache"]);
  await worker.dispatch("activate").waited;
  assert.deepStrictEqual([...worker.caches.keys()].sort(), ["another-sites-cache", "kivarro-b2"]);
  assert.strictEqual(worker.calls.claim, 1);
});

test("the site's files come from this build's cache; anything else is left to the network", async () => {
  const worker = startWorker([]);
  await worker.dispatch("install").waited;
  const ask = (url, fields = {}) =>
    worker.dispatch("fetch", { request: { url, method: "GET", mode: "no-cors", ...fields } }).answer;

  const cases = [
    // [what, url, fields, answered from]
    ["the page, by its folder's address", "https://games.example/kivarro/", { mode: "navigate" }, "index.html@reload"],
    ["the page by any address of the folder", "https://games.example/kivarro/?x=1", { mode: "navigate" }, "index.html@reload"],
    ["the program", "https://games.example/kivarro/kivarro.wasm", {}, "kivarro.wasm@reload"],
    ["the data, asked with a query", "https://games.example/kivarro/kivarro.data?v=2", {}, "kivarro.data@reload"],
  ];
  for (const [what, url, fields, expected] of cases) {
    const answer = ask(url, fields);
    assert.ok(answer, what);
    assert.strictEqual(await answer, expected, what);
  }
  for (const [what, url, fields] of [
    ["a file not of the site", "https://games.example/kivarro/notes.txt", {}],
    ["a file of another folder", "https://games.example/other/kivarro.js", {}],
    ["another site", "https://elsewhere.example/kivarro/kivarro.js", {}],
    ["a request that is not a GET", "https://games.example/kivarro/kivarro.js", { method: "POST" }],
  ]) {
    assert.strictEqual(ask(url, fields), null, what);
  }
});

test("a file that this build's cache lacks comes from the network, and no cache is made again", async () => {
  const worker = startWorker([]);  // a newer build deleted this one's cache
  const answer = worker.dispatch("fetch", {
    request: { url: "https://games.example/kivarro/kivarro.js", method: "GET", mode: "no-cors" },
  }).answer;
  assert.strictEqual(await answer, "network:https://games.example/kivarro/kivarro.js");
  assert.deepStrictEqual([...worker.caches.keys()], []);
});
