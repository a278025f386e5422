// The page on an emulated phone (touch, a mobile browser, the size of a Pixel 7): held upright it asks to be
// turned; sideways the canvas fills the height with the controls beside it, a tap on Start starts a game,
// the jump button jumps, run and jump are held by two fingers at once, a tap on pause shorter than a frame
// still opens the in-game menu, and striking by touch while running scores. Figures: load to first frame,
// frames a second and the share of a core in play.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const web = require("./browser.js");

const figures = [];
let served, browser;

// Before the page's scripts: the keys the page sends the game, in order.
function noteKeys() {
  window.kivarroKeysSent = [];
  for (const type of ["keydown", "keyup"])
    window.addEventListener(type, (event) => window.kivarroKeysSent.push(`${type} ${event.code}`), true);
}

before(async () => {
  served = await web.serve();
  browser = await web.launch({ viewport: { width: 412, height: 839 }, hasTouch: true, isMobile: true }, [noteKeys]);
});

after(async () => {
  if (browser) {
    fs.writeFileSync(path.join(web.shots, "console.txt"), browser.log.join("\n") + "\n");
    await browser.context.close();
  }
  if (served) served.server.close();
  if (figures.length) {
    const text = figures.map((line) => `phone (839 x 412): ${line}`).join("\n") + "\n";
    process.stdout.write(text);
    if (process.env.KIVARRO_FIGURES) fs.writeFileSync(process.env.KIVARRO_FIGURES, text);
  }
});

async function centreOf(page, selector) {
  const box = await page.locator(selector).boundingBox();
  return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };
}

// Fingers through the browser's touch input: a start lists every finger down after it (those already down
// where they were), an end the fingers lifted (none: all of them).
function fingers(cdp, type, points) {
  return cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
}

async function tapButton(page, cdp, action, milliseconds = 80) {
  const point = await centreOf(page, `[data-action=${action}]`);
  await fingers(cdp, "touchStart", [{ ...point, id: 1 }]);
  await page.waitForTimeout(milliseconds);
  await fingers(cdp, "touchEnd", []);
}

// The canvas scaled to the game's 1024 x 768 where it is compared with the replay's frames.
function difference(fileA, fileB, crop) {
  return web.meanDifference(fileA, fileB, crop, true, !fileB.endsWith(".bmp"));
}

test("a phone: turned, tapped, run, jumped and struck by touch, paused by a tap shorter than a frame", async () => {
  const { page, context } = browser;
  await page.goto(served.url);
  await web.firstFrame(page);
  figures.push(`page load to first frame: ${((await page.evaluate(() => window.kivarroFrames.first)) / 1000).toFixed(2)} s`);
  assert.equal(await page.locator("#controls").isVisible(), true, "no touch controls on a phone");
  assert.equal(await page.locator("#turn").isVisible(), true, "upright, the page does not ask to turn the phone");

  await page.setViewportSize({ width: 839, height: 412 });
  await page.waitForTimeout(500);
  assert.equal(await page.locator("#turn").isHidden(), true, "sideways, the page still asks to turn");
  const canvas = await page.locator("#canvas").boundingBox();
  assert.equal(canvas.height, 412, "the canvas does not fill the height");
  for (const action of ["run_left", "run_right", "jump", "strike", "pause"]) {
    const button = await page.locator(`[data-action=${action}]`).boundingBox();
    const outside = button.x + button.width <= canvas.x || button.x >= canvas.x + canvas.width;
    assert.ok(outside, `${action} covers the canvas`);
  }

  // A tap on Start is a click.
  const cdp = await context.newCDPSession(page);
  const start = await web.pagePoint(page, 512, 350);
  await page.touchscreen.tap(start.x, start.y);
  await page.waitForTimeout(1500);
  const rest = await web.shot(page, "rest.png");
  const fromMenu = difference(rest, web.replayFrame("menu.bmp"), web.belowScore);
  assert.ok(fromMenu > 15, `the tap on Start did not start a game (${fromMenu})`);

  // The jump button: the player high in the sky above where it stood. Another picture at rest shows what
  // the level alone changes there.
  const aboveThePlayer = { x: 180, y: 250, w: 110, h: 390 };
  const stillRest = await web.shot(page, "still-rest.png");
  const point = await centreOf(page, "[data-action=jump]");
  await fingers(cdp, "touchStart", [{ ...point, id: 1 }]);
  await page.waitForTimeout(150);
  const jumping = await web.shot(page, "jumping.png");
  await fingers(cdp, "touchEnd", []);
  const jumped = difference(jumping, rest, aboveThePlayer), still = difference(stillRest, rest, aboveThePlayer);
  assert.ok(jumped > 0.5 && jumped > 4 * still, `no jump seen above the player (${jumped}; at rest ${still})`);
  await page.waitForTimeout(1200);

  // Pause, down and up within one task of the page: before the game's next pass, which still sees it.
  await page.evaluate(() => {
    const button = document.querySelector("[data-action=pause]");
    const box = button.getBoundingClientRect();
    const touch = new Touch({ identifier: 9, target: button, clientX: box.x + box.width / 2, clientY: box.y + box.height / 2 });
    button.dispatchEvent(new TouchEvent("touchstart", { touches: [touch], changedTouches: [touch], bubbles: true, cancelable: true }));
    button.dispatchEvent(new TouchEvent("touchend", { touches: [], changedTouches: [touch], bubbles: true, cancelable: true }));
  });
  await page.waitForTimeout(1000);
  const paused = difference(await web.shot(page, "paused.png"), web.replayFrame("ingame-menu.bmp"), web.inGameMenuRows);
  assert.ok(paused <= 8, `a tap on pause shorter than a frame did not open the in-game menu (${paused})`);
  await tapButton(page, cdp, "pause");
  await page.waitForTimeout(800);

  // Two fingers: run right held, jump pressed and let go meanwhile; the level scrolls.
  await page.evaluate(() => (window.kivarroKeysSent.length = 0));
  const beforeRun = await web.shot(page, "before-run.png");
  const right = await centreOf(page, "[data-action=run_right]");
  const jump = await centreOf(page, "[data-action=jump]");
  await fingers(cdp, "touchStart", [{ ...right, id: 1 }]);
  await page.waitForTimeout(600);
  await fingers(cdp, "touchStart", [{ ...right, id: 1 }, { ...jump, id: 2 }]);
  await page.waitForTimeout(300);
  await fingers(cdp, "touchEnd", [{ ...jump, id: 2 }]);
  await page.waitForTimeout(900);
  const running = await web.shot(page, "running.png");
  await fingers(cdp, "touchEnd", []);
  assert.deepEqual(await page.evaluate(() => window.kivarroKeysSent),
                   ["keydown KeyD", "keydown Space", "keyup Space", "keyup KeyD"]);
  const moved = difference(running, beforeRun, web.belowScore);
  assert.ok(moved > 10, `the level did not move while running by touch (${moved})`);

  // Strikes while running, measured, then the snowballs end the game: the table has a score made by touch.
  const taskTime = async () =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  await cdp.send("Performance.enable");
  const framesBefore = await page.evaluate(() => window.kivarroFrames.count);
  const busyBefore = await taskTime();
  const started = Date.now();
  const strike = await centreOf(page, "[data-action=strike]");
  await fingers(cdp, "touchStart", [{ ...right, id: 1 }]);
  for (let i = 0; i < 70; i++) {
    await fingers(cdp, "touchStart", [{ ...right, id: 1 }, { ...strike, id: 2 }]);
    await page.waitForTimeout(60);
    await fingers(cdp, "touchEnd", [{ ...strike, id: 2 }]);
    await page.waitForTimeout(60);
  }
  await fingers(cdp, "touchEnd", []);
  const seconds = (Date.now() - started) / 1000;
  const framesShown = (await page.evaluate(() => window.kivarroFrames.count)) - framesBefore;
  const busy = (await taskTime()) - busyBefore;
  figures.push(`in play: ${(framesShown / seconds).toFixed(1)} frames a second, ` +
               `${Math.round((100 * busy) / seconds)} % of a core (the page's main thread, over ${seconds.toFixed(1)} s)`);
  await page.waitForFunction((file) => window.Module.FS.analyzePath(file).exists, web.scoresFile,
                             { timeout: 60000, polling: 250 });
  const [score] = web.scoresOf(await web.gameFile(page, web.scoresFile));
  assert.ok(score > 0, "striking by touch scored nothing");
});
