// What the browser build costs where players run it, against a plain SDL2 page (bench/web/) drawing the same
// recorded frames through SDL's WebGL renderer, 33 a second: every process that draws counted (the page's
// renderer and the GPU process, where WebGL runs in software without a GPU), the page's main-thread task
// time from the DevTools protocol, and the frames presented a second; on a still main menu and in play.
// Prints the figures; asserts only that each page ran and drew.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const { chromium } = require("playwright-core");
const { serveSite } = require("../../scripts/serve-web.js");
const { countFrames } = require("./browser.js");

const seconds = Number(process.env.KIVARRO_COST_SECONDS || 8);
const figures = [];
let browser, browserSession, servers = [];

// Seconds of processor time of the renderer processes and of the GPU process, all of them.
async function drawingProcessesTime() {
  const { processInfo } = await browserSession.send("SystemInfo.getProcessInfo");
  const of = (type) => processInfo.filter((p) => p.type === type).reduce((sum, p) => sum + p.cpuTime, 0);
  return { renderer: of("renderer"), gpu: of("GPU") };
}

async function serve(folder) {
  const server = await serveSite(folder, 0);
  servers.push(server);
  return `http://127.0.0.1:${server.address().port}/`;
}

// A page opened at `url`, made ready by `ready`, then measured over `seconds` while `during` plays.
async function measure(name, url, ready, during = async () => {}) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  await page.addInitScript(countFrames);
  await page.goto(url);
  await page.waitForFunction(() => window.kivarroFrames.count > 0, null, { timeout: 60000 });
  await ready(page);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const taskTime = async () =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const framesBefore = await page.evaluate(() => window.kivarroFrames.count);
  const [cpuBefore, taskBefore] = [await drawingProcessesTime(), await taskTime()];
  const started = Date.now();
  const playing = during(page);
  await page.waitForTimeout(seconds * 1000);
  const [cpuAfter, taskAfter] = [await drawingProcessesTime(), await taskTime()];
  const wall = (Date.now() - started) / 1000;
  const frames = (await page.evaluate(() => window.kivarroFrames.count)) - framesBefore;
  await playing;
  await context.close();
  const renderer = (100 * (cpuAfter.renderer - cpuBefore.renderer)) / wall;
  const gpu = (100 * (cpuAfter.gpu - cpuBefore.gpu)) / wall;
  const figure = {
    cpu: renderer + gpu,
    task: (100 * (taskAfter - taskBefore)) / wall,
    fps: frames / wall,
  };
  figures.push(`${name}: renderer + GPU process ${figure.cpu.toFixed(0)} % of a core ` +
               `(${renderer.toFixed(0)} + ${gpu.toFixed(0)}), main-thread tasks ` +
               `${figure.task.toFixed(0)} %, ${figure.fps.toFixed(1)} frames a second (over ${wall.toFixed(1)} s)`);
  return figure;
}

// Running right with a jump now and then, for as long as the measurement lasts.
async function runAndJump(page) {
  await page.keyboard.down("d");
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until) {
    await page.waitForTimeout(900);
    await page.keyboard.down("Space");
    await page.waitForTimeout(200);
    await page.keyboard.up("Space");
  }
  await page.keyboard.up("d");
}

before(async () => {
  const root = typeof process.getuid === "function" && process.getuid() === 0;
  browser = await chromium.launch({
    executablePath: process.env.KIVARRO_CHROMIUM,
    headless: true,
    chromiumSandbox: !root,
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
  });
  browserSession = await browser.newBrowserCDPSession();
});

after(async () => {
  if (browser) await browser.close();
  for (const server of servers) server.close();
  const text = figures.join("\n") + "\n";
  process.stdout.write(text);
  if (process.env.KIVARRO_FIGURES) fs.writeFileSync(process.env.KIVARRO_FIGURES, text);
});

test("the game and the plain page, on a still main menu and in play", async () => {
  const game = await serve(process.env.KIVARRO_SITE);
  const plain = await serve(process.env.KIVARRO_PLAIN_PAGE);
  const still = async (page) => {
    await page.mouse.move(512, 350, { steps: 4 });
    await page.waitForTimeout(1500);
  };
  const started = async (page) => {
    await page.mouse.move(512, 350, { steps: 4 });
    await page.waitForTimeout(500);
    await page.mouse.down();
    await page.waitForTimeout(100);
    await page.mouse.up();
    await page.mouse.move(900, 100);
    await page.waitForTimeout(1500);
  };
  const gameMenu = await measure("game, still main menu", game, still);
  const plainMenu = await measure("plain page, main menu's frames", `${plain}#menu`, still);
  const gamePlay = await measure("game, play", game, started, runAndJump);
  const plainPlay = await measure("plain page, play's frames", `${plain}#play`, async (page) => page.waitForTimeout(1500));
  figures.push(`game / plain page, renderer + GPU process: main menu ${(gameMenu.cpu / plainMenu.cpu).toFixed(2)}, ` +
               `play ${(gamePlay.cpu / plainPlay.cpu).toFixed(2)}`);
  assert.ok(plainMenu.fps > 5 && plainPlay.fps > 5, "the plain page does not draw");
  assert.ok(gamePlay.fps > 5, "the game presents no frames in play");
});
