// The on-screen controls of a phone or tablet: run left and right, jump, strike and pause, each a key the
// game reads, the player's own from the settings file (or the game's first keys), sent as the keyboard
// would send it. Every finger counts on its own (run and jump at once), a finger sliding from one button to
// another lets go of the first, and a tap shorter than a frame still reaches the game, which counts a key
// that went down and up between two of its looks.
"use strict";
window.kivarroTouch = (function () {
  // The game's first keys of each action, as the settings file names them.
  var firstKeys = { run_left: "A", run_right: "D", jump: "Space", strike: "J", pause: "Escape" };
  var namedKeys = {
    Backspace: ["Backspace", 8], Tab: ["Tab", 9], Enter: ["Enter", 13], Shift: ["ShiftLeft", 16],
    Control: ["ControlLeft", 17], Alt: ["AltLeft", 18], Escape: ["Escape", 27], Space: ["Space", 32],
    PageUp: ["PageUp", 33], PageDown: ["PageDown", 34], End: ["End", 35], Home: ["Home", 36],
    Left: ["ArrowLeft", 37], Up: ["ArrowUp", 38], Right: ["ArrowRight", 39], Down: ["ArrowDown", 40],
    Insert: ["Insert", 45], Delete: ["Delete", 46],
  };
  var keyText = { Space: " ", Left: "ArrowLeft", Up: "ArrowUp", Right: "ArrowRight", Down: "ArrowDown",
                  Shift: "Shift", Control: "Control", Alt: "Alt" };

  // A touch screen is the main pointer: phones and tablets, not a laptop that also has one.
  function isTouchDevice() {
    var coarse = window.matchMedia && matchMedia("(pointer: coarse)").matches;
    var noHover = window.matchMedia && matchMedia("(hover: none)").matches;
    return coarse || (navigator.maxTouchPoints > 0 && noHover);
  }

  // The KeyboardEvent fields of a key by its name in the settings file ("K", "5", "Left").
  function keyOf(name) {
    if (/^[A-Z]$/.test(name)) return { code: "Key" + name, key: name.toLowerCase(), keyCode: name.charCodeAt(0) };
    if (/^[0-9]$/.test(name)) return { code: "Digit" + name, key: name, keyCode: name.charCodeAt(0) };
    var known = namedKeys[name];
    return known ? { code: known[0], key: keyText[name] || name, keyCode: known[1] } : null;
  }

  // The first key of each action in the settings the game wrote last, else the game's first keys.
  function actionKeys(settingsText) {
    var keys = {};
    for (var action in firstKeys) keys[action] = keyOf(firstKeys[action]);
    (settingsText || "").split("\n").forEach(function (line) {
      var parts = /^\s*([a-z_]+)\s*=\s*([^,\s]+)/.exec(line);
      if (!parts || !(parts[1] in firstKeys)) return;
      var key = keyOf(parts[2]);
      if (key) keys[parts[1]] = key;
    });
    return keys;
  }

  function sendKey(type, key) {
    window.dispatchEvent(new KeyboardEvent(type, { key: key.key, code: key.code, keyCode: key.keyCode,
                                                   which: key.keyCode, bubbles: true, cancelable: true }));
  }

  // controls: the element holding the buttons; readSettings: the settings file's text, or null.
  function setUp(controls, readSettings) {
    var fingers = new Map();  // touch identifier -> { button, key }
    var held = new Map();     // button -> how many fingers hold it

    function press(button) {
      var action = button && button.dataset.action;
      if (!action) return null;
      var key = actionKeys(readSettings())[action];
      var count = held.get(button) || 0;
      held.set(button, count + 1);
      if (count === 0) {
        button.classList.add("held");
        sendKey("keydown", key);
      }
      return key;
    }

    function letGo(button, key) {
      if (!button || !key) return;
      var count = (held.get(button) || 1) - 1;
      held.set(button, count);
      if (count === 0) {
        button.classList.remove("held");
        sendKey("keyup", key);
      }
    }

    function buttonAt(touch) {
      var element = document.elementFromPoint(touch.clientX, touch.clientY);
      var button = element && element.closest && element.closest("button[data-action]");
      return button && controls.contains(button) ? button : null;
    }

    function onStart(event) {
      // The page's own buttons among the controls (full screen) take their click as usual.
      if (event.target.closest && event.target.closest("button:not([data-action])")) return;
      event.preventDefault();
      for (var i = 0; i < event.changedTouches.length; i++) {
        var touch = event.changedTouches[i];
        var button = buttonAt(touch);
        fingers.set(touch.identifier, { button: button, key: press(button) });
      }
    }

    function onMove(event) {
      event.preventDefault();
      for (var i = 0; i < event.changedTouches.length; i++) {
        var touch = event.changedTouches[i];
        var finger = fingers.get(touch.identifier);
        var button = buttonAt(touch);
        if (!finger || finger.button === button) continue;
        letGo(finger.button, finger.key);
        fingers.set(touch.identifier, { button: button, key: press(button) });
      }
    }

    function onEnd(event) {
      event.preventDefault();
      for (var i = 0; i < event.changedTouches.length; i++) {
        var touch = event.changedTouches[i];
        var finger = fingers.get(touch.identifier);
        fingers.delete(touch.identifier);
        if (finger) letGo(finger.button, finger.key);
      }
    }

    controls.addEventListener("touchstart", onStart, { passive: false });
    controls.addEventListener("touchmove", onMove, { passive: false });
    controls.addEventListener("touchend", onEnd, { passive: false });
    controls.addEventListener("touchcancel", onEnd, { passive: false });
    // A finger left on a button while the page is put away would hold its key for ever.
    return function letGoOfAll() {
      fingers.forEach(function (finger) {
        letGo(finger.button, finger.key);
      });
      fingers.clear();
    };
  }

  return { isTouchDevice: isTouchDevice, actionKeys: actionKeys, setUp: setUp };
})();
