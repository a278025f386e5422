// What the browser tests share: the site served on 127.0.0.1, Chromium started as the machine has it, the
// frames the page shows counted, the canvas's pictures compared with the headless replay's, and the game's
// screen points turned into the page's.
"use strict";
const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { chromium } = require("playwright-core");
const { serveSite } = require("../../scripts/serve-web.js");

const site = process.env.KIVARRO_SITE;
const frames = process.env.KIVARRO_FRAMES;
const shots = process.env.KIVARRO_SHOTS;
const scoresFile = "/home/web_user/.local/share/kivarro/scores";
const settingsFile = "/home/web_user/.config/kivarro/settings.ini";

// Before the page's own scripts: every WebGL frame SDL presents asks whether the context is lost once, which
// gives the first frame's time and the frames shown.
function countFrames() {
  window.kivarroFrames = { count: 0, first: null };
  for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!type) continue;
    const original = type.prototype.isContextLost;
    type.prototype.isContextLost = function () {
      const seen = window.kivarroFrames;
      if (seen.first === null) seen.first = performance.now();
      seen.count += 1;
      return original.call(this);
    };
  }
}

// Chromium with a profile of its own (kept for the test's reloads), the page ready to count frames.
// `device`: Playwright's context options (viewport, hasTouch, isMobile); `initScripts` run before the page's.
async function launch(device = {}, initScripts = []) {
  const root = typeof process.getuid === "function" && process.getuid() === 0;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kivarro-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.KIVARRO_CHROMIUM,
    headless: true,
    // Chromium's own sandbox, but for root, which it refuses to start as without --no-sandbox.
    chromiumSandbox: !root,
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
    viewport: { width: 1024, height: 900 },
    ...device,
  });
  const log = [];
  context.on("console", (message) => log.push(message.text()));
  context.on("weberror", (error) => log.push(`page error: ${error.error().message}`));
  await context.addInitScript(countFrames);
  for (const script of initScripts) await context.addInitScript(script);
  const page = context.pages()[0] || (await context.newPage());
  return { context, page, log };
}

async function serve(folder = site, options) {
  const server = await serveSite(folder, 0, options);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

async function firstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => window.kivarroFrames.first !== null, null, { timeout });
}

// The RGB bytes of a picture file, cropped, and scaled to the game's 1024 x 768 first where asked.
function rgb(file, crop, scale) {
  const args = [file, "-alpha", "off"];
  if (scale) args.push("-resize", "1024x768!");
  args.push("-crop", `${crop.w}x${crop.h}+${crop.x}+${crop.y}`, "+repage", "-depth", "8", "rgb:-");
  const result = spawnSync("convert", args, { maxBuffer: 64 << 20 });
  assert.equal(result.status, 0, `convert ${file}: ${result.stderr}`);
  return result.stdout;
}

function meanDifference(fileA, fileB, crop, scaleA = false, scaleB = false) {
  const a = rgb(fileA, crop, scaleA), b = rgb(fileB, crop, scaleB);
  assert.equal(a.length, b.length, `${fileA} and ${fileB} differ in size`);
  let sum = 0;
  for (let i = 0; i < a.length; i++) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}

// Outside the score text's rows, as the Windows build is compared.
const belowScore = { x: 0, y: 64, w: 1024, h: 704 };
// The in-game menu's picture covers the rows from 200 down, whatever the level behind it.
const inGameMenuRows = { x: 0, y: 200, w: 1024, h: 568 };

function replayFrame(name) {
  return path.join(frames, name);
}

async function shot(page, name) {
  const file = path.join(shots, name);
  await page.locator("#canvas").screenshot({ path: file });
  return file;
}

// A point of the game's 1024 x 768 screen on the page, through the canvas's size and place.
async function pagePoint(page, x, y) {
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + (x * box.width) / 1024, y: box.y + (y * box.height) / 768 };
}

async function clickAt(page, x, y) {
  const point = await pagePoint(page, x, y);
  await page.mouse.move(point.x, point.y, { steps: 4 });
  await page.mouse.down();
  await page.waitForTimeout(100);
  await page.mouse.up();
}

// Held long enough for a pass of the game to see it down.
async function press(page, key, milliseconds = 100) {
  await page.keyboard.down(key);
  await page.waitForTimeout(milliseconds);
  await page.keyboard.up(key);
}

// The next box the game shows, answered as a player would; its text is returned.
function answerNextDialog(page, accept) {
  let timer;
  const answered = new Promise((resolve) => {
    page.once("dialog", async (dialog) => {
      const text = `${dialog.type()}: ${dialog.message()}`;
      if (accept) await dialog.accept();
      else await dialog.dismiss();
      resolve(text);
    });
  });
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error("the game showed no box within 10 s")), 10000);
  });
  return Promise.race([answered, late]).finally(() => clearTimeout(timer));
}

// A file of the running game's, or null.
function gameFile(page, file) {
  return page.evaluate((file) => {
    try {
      return window.Module.FS.readFile(file, { encoding: "utf8" });
    } catch (error) {
      return null;
    }
  }, file);
}

// What the browser's storage holds of a file: IDBFS keeps each folder in a database of its path.
function storedFile(page, file) {
  return page.evaluate((file) => new Promise((resolve, reject) => {
    const folder = file.substring(0, file.lastIndexOf("/"));
    const open = indexedDB.open(folder);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) return resolve(null);
      const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get(file);
      get.onsuccess = () => {
        db.close();
        resolve(get.result && get.result.contents ? new TextDecoder().decode(get.result.contents) : null);
      };
      get.onerror = () => reject(get.error);
    };
  }), file);
}

// The scores of a table's text, best first.
function scoresOf(text) {
  return (text || "").split("\n").filter((line) => /^\d+ /.test(line)).map((line) => Number(line.split(" ")[0]));
}

module.exports = {
  countFrames, launch, serve, firstFrame, meanDifference, belowScore, inGameMenuRows, replayFrame, shot, pagePoint, clickAt,
  press, answerNextDialog, gameFile, storedFile, scoresOf, scoresFile, settingsFile, site, shots,
};
