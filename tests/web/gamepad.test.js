// A pad in the browser: one of the standard mapping, as the Gamepad API gives it, plays the game as on the
// desktop: the d-pad and A choose Start on the main menu, Start opens the in-game menu and leaves it, and
// the d-pad runs through the level.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const web = require("./browser.js");

let served, browser;

// Before the page's scripts: a pad of the standard mapping on the Gamepad API, its buttons pressed by
// window.kivarroPad.hold(button, down). Standard buttons: 0 A, 9 Start, 13 d-pad down, 15 d-pad right.
function fakePad() {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const pad = { id: "Kivarro test pad (STANDARD GAMEPAD)", index: 0, connected: true, mapping: "standard",
                axes: [0, 0, 0, 0], buttons, timestamp: 0 };
  window.kivarroPad = {
    hold(button, down) {
      buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pad.timestamp = performance.now();
    },
  };
  navigator.getGamepads = () => [pad, null, null, null];
  window.addEventListener("load", () => {
    const event = new Event("gamepadconnected");
    event.gamepad = pad;
    window.dispatchEvent(event);
  });
}

before(async () => {
  served = await web.serve();
  browser = await web.launch({ viewport: { width: 1024, height: 900 } }, [fakePad]);
});

after(async () => {
  if (browser) {
    fs.writeFileSync(path.join(web.shots, "console.txt"), browser.log.join("\n") + "\n");
    await browser.context.close();
  }
  if (served) served.server.close();
});

async function padPress(page, button, milliseconds = 150) {
  await page.evaluate((button) => window.kivarroPad.hold(button, true), button);
  await page.waitForTimeout(milliseconds);
  await page.evaluate((button) => window.kivarroPad.hold(button, false), button);
  await page.waitForTimeout(150);
}

test("a standard pad chooses Start, opens and leaves the in-game menu, and runs", async () => {
  const { page } = browser;
  await page.goto(served.url);
  await web.firstFrame(page);
  // The canvas at the game's own size, so its pixels compare one for one with the replay's.
  const extra = await page.evaluate(() => window.innerHeight - document.getElementById("stage").clientHeight);
  await page.setViewportSize({ width: 1024, height: 768 + extra });
  await page.waitForTimeout(1500);

  // Down to Start (the main menu's first Down), A.
  await padPress(page, 13);
  await padPress(page, 0);
  await page.waitForTimeout(1000);
  const level = await web.shot(page, "pad-level.png");
  const fromMenu = web.meanDifference(level, web.replayFrame("menu.bmp"), web.belowScore);
  assert.ok(fromMenu > 15, `the pad did not start a game (${fromMenu})`);

  // Start: the in-game menu, with the pointer where the replay's rests.
  await padPress(page, 9);
  const point = await web.pagePoint(page, 500, 650);
  await page.mouse.move(point.x, point.y, { steps: 4 });
  await page.waitForTimeout(1000);
  const menu = web.meanDifference(await web.shot(page, "pad-ingame-menu.png"), web.replayFrame("ingame-menu.bmp"),
                                  web.inGameMenuRows);
  assert.ok(menu <= 2, `the pad's Start did not open the in-game menu (${menu})`);

  // Start again: back in the level, which the d-pad's right runs through.
  await padPress(page, 9);
  await page.waitForTimeout(500);
  const before = await web.shot(page, "pad-before-run.png");
  assert.ok(web.meanDifference(before, level, web.inGameMenuRows) < 15, "the pad's Start did not leave the in-game menu");
  await padPress(page, 15, 2500);
  const moved = web.meanDifference(await web.shot(page, "pad-run.png"), before, web.belowScore);
  assert.ok(moved > 3, `the level did not move while the d-pad ran (${moved})`);
});
