// The page's service worker and the loading of the game's files: after one visit the main menu comes with
// the network gone; an older build's worker gives way to a new build's, whose files then play; a .data
// that cannot be fetched is said on the page with a Retry that then starts the game.
"use strict";
const { test, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const web = require("./browser.js");

const cleanUps = [];
after(async () => {
  for (const cleanUp of cleanUps.reverse()) await cleanUp();
});

// A browser of its own for each case; the one before is closed, so that its game does not run on beside.
let previous = null;
async function open(folder, options) {
  if (previous) await previous.close();
  const served = await web.serve(folder, options);
  const browser = await web.launch();
  previous = browser.context;
  cleanUps.push(() => served.server.close(), () => browser.context.close(),
                () => fs.writeFileSync(path.join(web.shots, `console-${cleanUps.length}.txt`), browser.log.join("\n") + "\n"));
  return { ...browser, url: served.url };
}

async function menuDrawn(page, name) {
  await web.firstFrame(page);
  await page.mouse.move(1, 1);
  await page.waitForTimeout(2000);
  return web.meanDifference(await web.shot(page, name), web.replayFrame("menu.bmp"), web.belowScore);
}

// The worker active and its build's cache whole: the names of the caches, and how many files this build's
// holds.
function cachedOnceActive(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    while (!registration.active || registration.active.state !== "activated") await new Promise((r) => setTimeout(r, 100));
    const names = await caches.keys();
    const mine = await caches.open(`kivarro-${window.kivarroBuild.name}`);
    return { names, files: (await mine.keys()).length };
  });
}

test("an installable page: its manifest and icons; after one visit the game starts offline", async () => {
  const { page, context, url } = await open(web.site);
  await page.goto(url);
  const manifest = await page.evaluate(async () => {
    const answer = await fetch(document.querySelector('link[rel="manifest"]').href);
    const facts = await answer.json();
    const icons = [];
    for (const icon of facts.icons) {
      const picture = await fetch(new URL(icon.src, answer.url));
      const bitmap = await createImageBitmap(await picture.blob());
      icons.push(`${icon.sizes} ${bitmap.width}x${bitmap.height}`);
    }
    return { name: facts.name, display: facts.display, orientation: facts.orientation, icons };
  });
  assert.deepEqual(manifest, { name: "Kivarro", display: "fullscreen", orientation: "landscape",
                               icons: ["48x48 48x48", "256x256 256x256"] });
  const { names, files } = await cachedOnceActive(page);
  assert.deepEqual(names, [`kivarro-${await page.evaluate(() => window.kivarroBuild.name)}`]);
  assert.ok(files >= 12, `only ${files} files cached`);

  await context.setOffline(true);
  await page.reload();
  const offline = await menuDrawn(page, "offline-menu.png");
  assert.ok(offline <= 2, `offline, the main menu is not drawn (${offline})`);
  assert.equal(await page.locator("#failed").isHidden(), true);
  await context.setOffline(false);
});

test("an older build's service worker gives way to the new build's, whose page then plays", async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kivarro-site-"));
  fs.cpSync(web.site, folder, { recursive: true });
  cleanUps.push(() => fs.rmSync(folder, { recursive: true, force: true }));
  const { page, url } = await open(folder);
  await page.goto(url);
  await cachedOnceActive(page);
  const oldBuild = await page.evaluate(() => window.kivarroBuild.name);

  // A new build on the server: another name, and a page that says it is the new one.
  const newBuild = `${oldBuild}-next`;
  for (const file of ["service-worker.js", "build.js"]) {
    const text = fs.readFileSync(path.join(folder, file), "utf8");
    fs.writeFileSync(path.join(folder, file), text.replaceAll(`"${oldBuild}"`, `"${newBuild}"`));
  }
  const index = fs.readFileSync(path.join(folder, "index.html"), "utf8");
  fs.writeFileSync(path.join(folder, "index.html"), index.replace("<head>", '<head>\n<meta name="kivarro-test" content="next">'));

  // The old worker answers this visit from its cache; the browser meanwhile installs the new one, which
  // takes over and deletes the old cache.
  await page.reload();
  assert.equal(await page.evaluate(() => window.kivarroBuild.name), oldBuild, "the old build's files came mixed");
  const settled = await page.evaluate(async (expected) => {
    for (let tries = 0; tries < 360; tries++) {
      const registration = await navigator.serviceWorker.getRegistration();
      const active = !registration.installing && !registration.waiting && registration.active.state === "activated";
      if (active && JSON.stringify(await caches.keys()) === JSON.stringify([expected])) return true;
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
    return false;
  }, `kivarro-${newBuild}`);
  assert.ok(settled, "the new build's worker did not take over within 90 s");
  await page.reload();
  assert.equal(await page.evaluate(() => window.kivarroBuild.name), newBuild);
  assert.equal(await page.locator('meta[name="kivarro-test"]').count(), 1, "the new build's page is not served");
  const drawn = await menuDrawn(page, "new-build-menu.png");
  assert.ok(drawn <= 2, `the new build's main menu is not drawn (${drawn})`);
});

test("a .data that cannot be fetched: the page says so, and Retry starts the game", async () => {
  // The server failing, then the network: each once, the Retry then finding it.
  for (const failure of ["server", "network"]) {
    let failing = true;
    const { page, url } = await open(web.site, {
      answer: (name) => (failing && failure === "server" && name === "/kivarro.data" ? 503 : 0),
    });
    if (failure === "network") await page.route("**/kivarro.data", (route) => (failing ? route.abort() : route.continue()));
    await page.goto(url);
    await page.locator("#failed").waitFor({ state: "visible", timeout: 20000 });
    const said = await page.locator("#failure").innerText();
    assert.match(said, failure === "server" ? /could not be loaded: the server answered 503/ : /the network did not answer/);
    assert.equal(await page.locator("#loading").isHidden(), true, failure);

    failing = false;
    await page.locator("#retry").click();
    const drawn = await menuDrawn(page, `retry-${failure}-menu.png`);
    assert.ok(drawn <= 2, `${failure}: after Retry the main menu is not drawn (${drawn})`);
    assert.equal(await page.locator("#failed").isHidden(), true, failure);
  }
});
