// The page's touch controls on their own, in a sandbox of small fakes of the page: which key each button
// sends (the player's own from the settings file), and what several fingers at once make of them. Run by
// node's test runner.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");

const source = fs.readFileSync(path.join(__dirname, "../../web/touch.js"), "utf8");

// A page whose controls hold one button per action, each a rectangle 100 px wide in a row; the keys the
// page sends are kept as "keydown KeyA" and the like.
function page({ coarsePointer = true, hover = false, touchPoints = 5 } = {}) {
  const sent = [];
  const actions = ["run_left", "run_right", "jump", "strike", "pause"];
  const buttons = actions.map((action, index) => {
    const classes = new Set();
    const button = {
      dataset: { action },
      left: index * 100,
      classList: { add: (c) => classes.add(c), remove: (c) => classes.delete(c), has: (c) => classes.has(c) },
      closest: (selector) => (selector === "button[data-action]" ? button : null),
    };
    return button;
  });
  const listeners = {};
  const controls = {
    addEventListener: (type, listener) => (listeners[type] = listener),
    contains: (element) => buttons.includes(element),
  };
  const window = {
    matchMedia: (query) => ({
      matches: query === "(pointer: coarse)" ? coarsePointer : query === "(hover: none)" ? !hover : false,
    }),
    dispatchEvent: (event) => sent.push(`${event.type} ${event.code}`),
  };
  const context = {
    window,
    navigator: { maxTouchPoints: touchPoints },
    document: { elementFromPoint: (x) => buttons.find((b) => x >= b.left && x < b.left + 100) || null },
    KeyboardEvent: class {
      constructor(type, fields) {
        this.type = type;
        Object.assign(this, fields);
      }
    },
  };
  context.matchMedia = window.matchMedia;
  vm.runInNewContext(source, context);
  const touch = window.kivarroTouch;
  // A touch event of the fingers given as [identifier, x]; its target is the button under the first.
  const fire = (type, fingers) =>
    listeners[type]({
      target: { closest: () => null },
      changedTouches: fingers.map(([identifier, x]) => ({ identifier, clientX: x, clientY: 10 })),
      preventDefault: () => {},
    });
  const at = { run_left: 50, run_right: 150, jump: 250, strike: 350, pause: 450, nothing: 900 };
  return { touch, sent, buttons, controls, fire, at };
}

test("each action's key is the player's first one from the settings file, else the game's", () => {
  const { touch } = page();
  const keys = (text) => {
    const found = touch.actionKeys(text);
    return Object.fromEntries(Object.entries(found).map(([action, key]) => [action, key && key.code]));
  };
  const defaults = { run_left: "KeyA", run_right: "KeyD", jump: "Space", strike: "KeyJ", pause: "Escape" };
  const cases = [
    ["no settings file", null, {}],
    ["the game's own file", "sound_volume = 80\nrun_left = A, Left\njump = Space, W, Up\n", {}],
    ["keys of one's own", "jump = K\nstrike = Left, J\r\nrun_right = 5\n", { jump: "KeyK", strike: "ArrowLeft", run_right: "Digit5" }],
    ["a pause key beside Escape keeps Escape first", "pause = Escape, P\n", {}],
    ["blanks and a comment", "  jump   =   Up\n# strike = K\n", { jump: "ArrowUp" }],
    ["a name the page does not know keeps the default", "jump = Nothing\nstrike =\n", {}],
    ["lines of other actions and words", "volume = 3\njust words\nJUMP = K\n", {}],
  ];
  for (const [what, text, changed] of cases) {
    assert.deepStrictEqual(keys(text), { ...defaults, ...changed }, what);
  }
  const letter = touch.actionKeys("jump = K\n").jump;
  assert.deepStrictEqual([letter.key, letter.keyCode], ["k", 75], "a letter as the keyboard sends it");
});

test("a touch screen is told from a laptop that also has one", () => {
  assert.strictEqual(page().touch.isTouchDevice(), true);
  assert.strictEqual(page({ coarsePointer: false, hover: true, touchPoints: 10 }).touch.isTouchDevice(), false);
  assert.strictEqual(page({ coarsePointer: false, hover: false, touchPoints: 2 }).touch.isTouchDevice(), true);
  assert.strictEqual(page({ coarsePointer: false, hover: false, touchPoints: 0 }).touch.isTouchDevice(), false);
});

test("fingers at once: each button its key, held while any finger holds it, let go as a finger slides off", () => {
  const { touch, sent, controls, fire, at, buttons } = page();
  const letGoOfAll = touch.setUp(controls, () => "jump = K\n");

  fire("touchstart", [[1, at.run_right], [2, at.jump]]);  // run and jump at once
  assert.deepStrictEqual(sent.splice(0), ["keydown KeyD", "keydown KeyK"]);
  assert.ok(buttons[1].classList.has("held"));

  fire("touchstart", [[3, at.jump]]);  // a second finger on the jump button: no second press
  fire("touchend", [[2, at.jump]]);  // the first lets go; the second still holds it
  assert.deepStrictEqual(sent.splice(0), []);
  fire("touchend", [[3, at.jump]]);
  assert.deepStrictEqual(sent.splice(0), ["keyup KeyK"]);

  fire("touchmove", [[1, at.run_left]]);  // the running finger slides to the other way
  assert.deepStrictEqual(sent.splice(0), ["keyup KeyD", "keydown KeyA"]);
  assert.ok(!buttons[1].classList.has("held"));
  fire("touchmove", [[1, at.nothing]]);  // and off the controls
  assert.deepStrictEqual(sent.splice(0), ["keyup KeyA"]);
  fire("touchend", [[1, at.nothing]]);
  assert.deepStrictEqual(sent.splice(0), []);

  // A tap: down and up, both sent, however short it was.
  fire("touchstart", [[4, at.strike]]);
  fire("touchend", [[4, at.strike]]);
  assert.deepStrictEqual(sent.splice(0), ["keydown KeyJ", "keyup KeyJ"]);

  // The page put away with fingers down: every held key goes up once.
  fire("touchstart", [[5, at.pause], [6, at.run_left]]);
  sent.splice(0);
  letGoOfAll();
  assert.deepStrictEqual(sent.splice(0).sort(), ["keyup Escape", "keyup KeyA"]);
  fire("touchend", [[5, at.pause], [6, at.run_left]]);
  assert.deepStrictEqual(sent.splice(0), [], "the fingers lifted later let go of nothing more");
});
