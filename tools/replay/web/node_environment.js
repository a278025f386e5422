// kivarro-replay built for the browser and run under node: the little of a page that SDL's browser side
// asks for while the game runs headless, set before the runtime looks for it. No gamepads are there (the
// script's pad is SDL's virtual one), and no window event ever comes.
if (typeof globalThis.navigator === "undefined") globalThis.navigator = { userAgent: "node" };
if (typeof globalThis.navigator.getGamepads !== "function") {
  globalThis.navigator.getGamepads = function () {
    return [];
  };
}
if (typeof globalThis.window === "undefined") {
  globalThis.window = { addEventListener: function () {}, removeEventListener: function () {} };
}
// Node's own fetch (node 18 and later) would be taken for the page's and asked for the .wasm by its path:
// hidden, the runtime reads it from disk.
var fetch;
