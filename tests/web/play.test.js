// The browser build in a real Chromium: its main menu against the headless replay's frame, the sound
// waiting for the first click, a level with a run and a jump, the in-game menu, a hidden tab pausing the game, Exit answered through the page's dialog
// (No stays, Yes leaves to the main menu), and on a page of another size the pointer still hitting Start. Figures: the sizes as served,
// load to first frame, frames per second and the share of a core in play.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const http = require("node:http");
const browser = require("./browser.js");
const { meanDifference, belowScore, inGameMenuRows } = browser;

const site = process.env.KIVARRO_SITE;
const frames = process.env.KIVARRO_FRAMES;
const shots = process.env.KIVARRO_SHOTS;
const figures = [];

// Headless Chromium lets a page play sound at once; a player's browser keeps a new audio context suspended
// until the first click or key, as this does.
function soundWaitsForAGesture() {
  const Original = window.AudioContext;
  if (!Original) return;
  window.AudioContext = class extends Original {
    constructor(...options) {
      super(...options);
      this.suspend();
    }
  };
}

let server, baseUrl, context, page, log;

async function canvasBox() {
  return page.locator("#canvas").boundingBox();
}

const pagePoint = (x, y) => browser.pagePoint(page, x, y);

async function pointAt(x, y) {
  const point = await pagePoint(x, y);
  await page.mouse.move(point.x, point.y, { steps: 4 });
}

const clickAt = (x, y) => browser.clickAt(page, x, y);

// As the browser does when the player switches to another tab and back.
async function setTabHidden(hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

const press = (key, milliseconds) => browser.press(page, key, milliseconds);

async function shot(name) {
  const file = path.join(shots, name);
  await page.locator("#canvas").screenshot({ path: file });
  return file;
}

const answerNextDialog = (accept) => browser.answerNextDialog(page, accept);

async function fetchSize(file) {
  return new Promise((resolve, reject) => {
    http.get(`${baseUrl}${file}`, { headers: { "Accept-Encoding": "gzip" } }, (response) => {
      let bytes = 0;
      response.on("data", (chunk) => (bytes += chunk.length));
      response.on("end", () => resolve({ bytes, encoding: response.headers["content-encoding"] || "none" }));
    }).on("error", reject);
  });
}

before(async () => {
  ({ server, url: baseUrl } = await browser.serve(site));
  ({ context, page, log } = await browser.launch({}, [soundWaitsForAGesture]));
});

after(async () => {
  if (context) await context.close();
  if (server) server.close();
  if (log.length) fs.writeFileSync(path.join(shots, "console.txt"), log.join("\n") + "\n");
  if (figures.length) {
    const text = figures.join("\n") + "\n";
    process.stdout.write(text);
    if (process.env.KIVARRO_FIGURES) fs.writeFileSync(process.env.KIVARRO_FIGURES, text);
  }
});

test("the main menu, a level with a run and a jump, a hidden tab, and Exit answered both ways", async () => {
  for (const file of ["kivarro.wasm", "kivarro.data", "kivarro.js"]) {
    const { bytes, encoding } = await fetchSize(file);
    figures.push(`${file} as served: ${(bytes / 1e6).toFixed(2)} MB (${encoding})`);
  }

  await page.goto(baseUrl);
  await page.waitForFunction(() => window.kivarroFrames.first !== null, null, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => window.kivarroFrames.first);
  figures.push(`page load to first frame: ${(firstFrame / 1000).toFixed(2)} s`);
  assert.equal(await page.locator("#loading").isHidden(), true, "the loading line stays over the game");

  // The canvas at the game's own size, so its pixels compare one for one with the replay's.
  const extra = await page.evaluate(() => window.innerHeight - document.getElementById("stage").clientHeight);
  await page.setViewportSize({ width: 1024, height: 768 + extra });
  await page.waitForTimeout(300);
  const box = await canvasBox();
  assert.deepEqual([box.width, box.height], [1024, 768]);

  // The browser lets no sound play before the first click or key.
  const audioState = () => page.evaluate(() => window.Module.SDL2?.audioContext?.state ?? "none");
  assert.equal(await audioState(), "suspended", "the game's sound is not waiting for the first click");

  await pointAt(512, 350);
  await page.waitForTimeout(2000);
  const menuDifference = meanDifference(await shot("menu.png"), path.join(frames, "menu.bmp"), belowScore);
  figures.push(`main menu against the replay, rows 64-767: ${menuDifference.toFixed(2)} levels per channel`);
  assert.ok(menuDifference <= 2, `the main menu differs from the replay by ${menuDifference}`);

  // Start, and Escape as soon as the replay presses it: the in-game menu, whose picture covers the rows from
  // 200 down but for the level showing through it.
  await clickAt(512, 350);
  await page.waitForTimeout(1150);
  assert.equal(await audioState(), "running", "the game's sound did not start at the first click");
  await press("Escape");
  await pointAt(500, 650);
  await page.waitForTimeout(1500);
  const inGame = path.join(frames, "ingame-menu.bmp");
  const menuOpen = meanDifference(await shot("ingame-menu.png"), inGame, inGameMenuRows);
  figures.push(`in-game menu against the replay, rows 200-767: ${menuOpen.toFixed(2)} levels per channel`);
  assert.ok(menuOpen <= 2, `the in-game menu differs from the replay by ${menuOpen}`);

  // Exit, No: the game stays in its menu.
  let asked = answerNextDialog(false);
  await clickAt(500, 650);
  const question = await asked;
  assert.match(question, /^confirm: /);
  await pointAt(500, 650);
  await page.waitForTimeout(1000);
  const stayed = meanDifference(await shot("after-no.png"), inGame, inGameMenuRows);
  assert.ok(stayed <= 2, `after No the in-game menu is gone (${stayed})`);

  // Back to the level: a run to the right with a jump, measured, and a frame far from both menus.
  await press("Escape");
  await page.waitForTimeout(500);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const taskTime = async () =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const framesBefore = await page.evaluate(() => window.kivarroFrames.count);
  const busyBefore = await taskTime();
  const started = Date.now();
  await page.keyboard.down("d");
  await page.waitForTimeout(1500);
  await press("Space", 300);
  await page.waitForTimeout(1700);
  await page.keyboard.up("d");
  await page.waitForTimeout(1500);
  const seconds = (Date.now() - started) / 1000;
  const framesShown = (await page.evaluate(() => window.kivarroFrames.count)) - framesBefore;
  const busy = (await taskTime()) - busyBefore;
  figures.push(`in play: ${(framesShown / seconds).toFixed(1)} frames a second, ` +
               `${Math.round((100 * busy) / seconds)} % of a core (the page's main thread, over ${seconds.toFixed(1)} s)`);
  const level = await shot("level.png");
  const fromMenu = meanDifference(level, path.join(frames, "menu.bmp"), belowScore);
  assert.ok(fromMenu > 15, `the level frame looks like the main menu (${fromMenu})`);
  const fromInGameMenu = meanDifference(level, inGame, inGameMenuRows);
  assert.ok(fromInGameMenu > 15, `the level frame looks like the in-game menu (${fromInGameMenu})`);

  // The tab hidden a moment: the game loses the focus and its in-game menu opens, as on the desktop.
  await setTabHidden(true);
  await page.waitForTimeout(1000);
  await setTabHidden(false);
  await pointAt(500, 650);
  await page.waitForTimeout(500);
  const paused = meanDifference(await shot("hidden-tab.png"), level, inGameMenuRows);
  assert.ok(paused > 15, `the in-game menu did not open while the tab was hidden (${paused})`);

  // Exit, Yes: back on the main menu.
  asked = answerNextDialog(true);
  await clickAt(500, 650);
  assert.equal(await asked, question);
  await pointAt(512, 350);
  await page.waitForTimeout(2000);
  const back = meanDifference(await shot("after-yes.png"), path.join(frames, "menu.bmp"), belowScore);
  assert.ok(back <= 2, `after Yes the main menu is not back (${back})`);
});

test("on a page of another size the canvas keeps 4 : 3 and the pointer still hits Start", async () => {
  await page.setViewportSize({ width: 700, height: 1000 });
  await page.waitForTimeout(500);
  const box = await canvasBox();
  assert.ok(Math.abs(box.width / box.height - 4 / 3) < 0.01, `the canvas is ${box.width} x ${box.height}`);
  assert.ok(box.width < 1024 && box.width >= 690, `the canvas does not fill the page's width: ${box.width}`);

  await clickAt(512, 350);
  await page.waitForTimeout(1150);
  // Only a level opens the in-game menu on Escape.
  await press("Escape");
  await pointAt(500, 650);
  await page.waitForTimeout(1500);
  const scaled = meanDifference(await shot("small-ingame-menu.png"), path.join(frames, "ingame-menu.bmp"),
                                inGameMenuRows, true);
  assert.ok(scaled <= 6, `the in-game menu on a smaller page differs from the replay by ${scaled}`);

  // Its Exit, through the scaled canvas, asks; Yes leaves to the main menu.
  const asked = answerNextDialog(true);
  await clickAt(500, 650);
  assert.match(await asked, /^confirm: /);
  await pointAt(512, 350);
  await page.waitForTimeout(2000);
  const back = meanDifference(await shot("small-menu.png"), path.join(frames, "menu.bmp"), belowScore, true);
  assert.ok(back <= 6, `after Yes on the smaller page the main menu is not back (${back})`);
});
