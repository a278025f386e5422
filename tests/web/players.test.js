// What a player keeps in the browser: a score and a setting in the browser's storage across a reload, a
// damaged table moved aside as on the desktop, Exit ending on the page's end card and Play again starting
// afresh without fetching the game's files again; a browser that refuses its storage, or whose storage
// fails on a save, still plays and says so once in the page.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const web = require("./browser.js");

let served;
const contexts = [];
const logs = [];

before(async () => {
  served = await web.serve();
});

after(async () => {
  for (const context of contexts) await context.close();
  if (served) served.server.close();
  fs.writeFileSync(path.join(web.shots, "players-console.txt"), logs.flat().join("\n") + "\n");
});

// A browser of its own for each case; the one before is closed, so that its game does not run on beside.
async function open(initScripts = []) {
  while (contexts.length) await contexts.pop().close();
  const browser = await web.launch({}, initScripts);
  contexts.push(browser.context);
  logs.push(browser.log);
  await browser.page.goto(served.url);
  await web.firstFrame(browser.page);
  return browser;
}

// Start, run right striking (J) for nine seconds, then stand until the snowballs end the game; the table
// the game wrote then.
async function playForAScore(page) {
  // The window's focus event, as a browser gives a tab brought to the front (headless Chromium does not
  // after another tab of the window took it).
  await page.bringToFront();
  await page.evaluate(() => window.dispatchEvent(new FocusEvent("focus")));
  await web.clickAt(page, 512, 350);
  await page.waitForTimeout(1000);
  await page.keyboard.down("d");
  for (let i = 0; i < 75; i++) {
    await web.press(page, "j", 60);
    await page.waitForTimeout(60);
  }
  await page.keyboard.up("d");
  await page.waitForFunction((file) => window.Module.FS.analyzePath(file).exists, web.scoresFile,
                             { timeout: 60000, polling: 250 }).catch(async (error) => {
    await web.shot(page, "no-game-over.png");
    throw error;
  });
  return web.gameFile(page, web.scoresFile);
}

// Options (the main menu's top button), a click on the Strike line and K, Escape leaving with it written.
async function setStrikeToK(page) {
  await web.clickAt(page, 512, 233);
  await page.waitForTimeout(1000);
  await web.clickAt(page, 612, 455);
  await page.waitForTimeout(300);
  await web.press(page, "k");
  await page.waitForTimeout(300);
  await web.press(page, "Escape");
  await page.waitForTimeout(1000);
}

async function menuDifference(page, name) {
  await page.mouse.move(1, 1);
  await page.waitForTimeout(1500);
  return web.meanDifference(await web.shot(page, name), web.replayFrame("menu.bmp"), web.belowScore);
}

test("a score kept across a reload, Exit to the end card, Play again from the files loaded once", async () => {
  const { page } = await open();
  assert.equal(await page.locator("#controls").isHidden(), true, "touch controls on a desktop page");
  assert.equal(await page.locator("#notice").isHidden(), true, "a notice on a page whose storage works");
  assert.equal(await web.storedFile(page, web.scoresFile), null);

  const table = await playForAScore(page);
  const [score] = web.scoresOf(table);
  assert.ok(score > 0, `no score was made: ${table}`);
  assert.equal(await web.storedFile(page, web.scoresFile), table, "the table is not in the browser's storage");

  // The game-over screen's Exit leads to the main menu; its Exit, Yes, to the page's end card with the best
  // score.
  let asked = web.answerNextDialog(page, true);
  await web.clickAt(page, 500, 633);
  assert.match(await asked, /^confirm: /);
  await page.waitForTimeout(1500);
  asked = web.answerNextDialog(page, true);
  await web.clickAt(page, 512, 735);
  assert.match(await asked, /^confirm: /);
  await page.locator("#end").waitFor({ state: "visible", timeout: 10000 });
  assert.match(await page.locator("#end").innerText(), /Thanks for playing/);
  assert.match(await page.locator("#best").innerText(), new RegExp(`Best score: ${score.toLocaleString("en")}`));

  // Play again: a new game, the page's files not fetched again.
  const fetched = [];
  page.on("request", (request) => fetched.push(request.url()));
  const framesBefore = await page.evaluate(() => window.kivarroFrames.count);
  await page.locator("#again").click();
  await page.waitForFunction((before) => window.kivarroFrames.count > before, framesBefore, { timeout: 30000 });
  assert.equal(await page.locator("#end").isHidden(), true);
  assert.deepEqual(fetched.filter((url) => /kivarro\.(js|wasm|data)$/.test(url)), []);
  const again = await menuDifference(page, "play-again-menu.png");
  assert.ok(again <= 3, `after Play again the main menu is not drawn (${again})`);

  await page.reload();
  await web.firstFrame(page);
  assert.equal(await web.gameFile(page, web.scoresFile), table, "the table is not kept across a reload");
});

test("a setting kept across a reload; a damaged table moved aside and the move kept", async () => {
  const { page, log } = await open();
  await setStrikeToK(page);
  const settings = await web.gameFile(page, web.settingsFile);
  assert.match(settings || "", /^strike = K$/m, `no strike = K written: ${settings}`);
  assert.equal(await web.storedFile(page, web.settingsFile), settings);

  // A table damaged in the storage, found at the next start.
  await page.evaluate((file) => new Promise((resolve, reject) => {
    window.Module.FS.writeFile(file, "not a table\n");
    window.Module.FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
  }), web.scoresFile);
  await page.reload();
  await web.firstFrame(page);
  await page.waitForTimeout(1000);
  assert.equal(await web.gameFile(page, web.settingsFile), settings, "the setting is not kept across a reload");
  assert.equal(await web.gameFile(page, web.scoresFile), null);
  assert.equal(await web.gameFile(page, `${web.scoresFile}.damaged-1`), "not a table\n");
  assert.equal(await web.storedFile(page, `${web.scoresFile}.damaged-1`), "not a table\n",
               "the damaged table's new name is not kept");
  assert.equal(await web.storedFile(page, web.scoresFile), null);
  assert.ok(log.some((line) => /best scores .* is damaged; kept as/.test(line)), "the log does not say so");
});

// Before the page's scripts: indexedDB refuses the page, as a browser set to keep no site data does.
function storageRefused() {
  IDBFactory.prototype.open = function () {
    throw new DOMException("The user denied permission to access the database.", "SecurityError");
  };
}

test("storage refused: the game plays and the page says once that nothing will be kept", async () => {
  const { page } = await open([storageRefused]);
  await page.locator("#notice").waitFor({ state: "visible", timeout: 5000 });
  assert.match(await page.locator("#notice").innerText(), /Nothing will be kept/);
  await page.locator("#notice-close").click();
  const drawn = await menuDifference(page, "refused-menu.png");
  assert.ok(drawn <= 2, `the main menu is not drawn (${drawn})`);

  await setStrikeToK(page);
  assert.match((await web.gameFile(page, web.settingsFile)) || "", /^strike = K$/m, "the setting does not hold in play");
  assert.equal(await page.locator("#notice").isHidden(), true, "the notice came a second time");
});

// Before the page's scripts: the storage's writes fail once window.kivarroStorageFails is set, thrown at
// once ("throws") or the transaction ended later ("aborts", which IDBFS itself never reports).
function storageFailsOnDemand() {
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    if (window.kivarroStorageFails === "throws") throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    const request = put.apply(this, args);
    if (window.kivarroStorageFails === "aborts") this.transaction.abort();
    return request;
  };
}

test("storage that fails on a save: the game goes on, the page says so, the storage keeps what it had", async () => {
  for (const failure of ["throws", "aborts"]) {
    const { page } = await open([storageFailsOnDemand]);
    assert.equal(await page.locator("#notice").isHidden(), true, failure);
    await page.evaluate((failure) => (window.kivarroStorageFails = failure), failure);
    await setStrikeToK(page);
    await page.locator("#notice").waitFor({ state: "visible", timeout: 8000 });
    assert.match(await page.locator("#notice").innerText(), /did not take/, failure);
    assert.match((await web.gameFile(page, web.settingsFile)) || "", /^strike = K$/m, failure);
    assert.equal(await web.storedFile(page, web.settingsFile), null, failure);
    await page.locator("#notice-close").click();
    const drawn = await menuDifference(page, `full-${failure}-menu.png`);
    assert.ok(drawn <= 2, `${failure}: the main menu is not drawn after the failed save (${drawn})`);
  }
});

test("two tabs: each game's score is kept, the later save merging in what the other tab saved", async () => {
  const { page: first, context } = await open();
  const second = await context.newPage();
  await second.goto(served.url);
  await web.firstFrame(second);

  // The second tab loaded its copy of the storage before the first tab's game ended.
  const [firstScore] = web.scoresOf(await playForAScore(first));
  await playForAScore(second);
  // The second tab's file shows as soon as its save has loaded the first tab's table, before it hands the
  // merged table back: the stored table is read until it holds both games, or for 10 s.
  let stored = [];
  for (const until = Date.now() + 10000; Date.now() < until; await second.waitForTimeout(250)) {
    stored = web.scoresOf(await web.storedFile(second, web.scoresFile));
    if (stored.length >= 2) break;
  }
  assert.equal(stored.length, 2, `the stored table lost a game: ${stored}`);
  assert.ok(stored.includes(firstScore), `the first tab's ${firstScore} is not in ${stored}`);
});
