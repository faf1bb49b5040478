// The built site (build/web/site) in Debian's Chromium, opened as a phone: it becomes ready, plays by
// touch, keeps its record across browser restarts, starts offline from its service worker, still plays
// where the browser refuses its storage, and never writes an error to the console. Prints the figures:
// time to ready, frame work, site sizes (gzip -9), and leaves pictures of the phone's screen in
// build/web/test-output.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, readdir, readFile, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { kChromium, kPhone, kPictures, kReadyTimeout, kSite, state, untilReady, watchErrors } from './GamePage.mjs';
import { serveSite } from './StaticSite.mjs';

let site;
let profile;
const consoleErrors = [];

async function openBrowser() {
  const context = await chromium.launchPersistentContext(profile, {
    ...kChromium, ...kPhone,
  });
  const page = context.pages()[0] ?? await context.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(error.message));
  return { context, page };
}

const picture = (page, name) => page.screenshot({ path: join(kPictures, `${name}.png`), scale: 'css' });

async function tapSlot(page, index) {
  const point = await page.evaluate((i) => window.voxelsort.slotPoint(i), index);
  assert.ok(point, `slot ${index} has a tap target`);
  await page.touchscreen.tap(point.x, point.y);
}

before(async () => {
  site = await serveSite(kSite);
  profile = await mkdtemp(join(tmpdir(), 'voxelsort-profile-'));
  await mkdir(kPictures, { recursive: true });
});

after(async () => {
  await site?.close();
  if (profile) await rm(profile, { recursive: true, force: true });
});

test('the site plays as a phone, keeps its record and starts offline', async () => {
  let { context, page } = await openBrowser();
  try {
    const start = Date.now();
    await page.goto(site.url);
    await untilReady(page);
    console.log(`# ready ${Date.now() - start} ms after navigation`);
    assert.equal(await page.evaluate(() => document.querySelector('canvas').width), 390 * 3);

    // Two real taps: the first lifts slot 0's top run, the second puts it on slot 1.
    const before = await state(page);
    await tapSlot(page, 0);
    await page.waitForFunction(() => JSON.parse(window.voxelsort.state()).selected !== null);
    await page.waitForTimeout(400);
    await picture(page, 'web-lifted');
    await tapSlot(page, 1);
    await page.waitForFunction((slots) => window.voxelsort.state().includes('"slots":') &&
      JSON.stringify(JSON.parse(window.voxelsort.state()).slots) !== slots, JSON.stringify(before.slots),
    { timeout: 10000 });

    // The debug key skips a level; the record is saved and reaches IndexedDB.
    const level = (await state(page)).level;
    await page.keyboard.press('D');
    await page.waitForFunction((was) => JSON.parse(window.voxelsort.state()).level === was + 1, level);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: kReadyTimeout });
    await page.waitForTimeout(500);
    await context.close();

    ({ context, page } = await openBrowser());
    await page.goto(site.url);
    await untilReady(page);
    assert.equal((await state(page)).level, level + 1, 'the skipped level is still there after a restart');

    // Offline: the service worker starts the game from its copy.
    await context.setOffline(true);
    await page.reload();
    await untilReady(page);
    assert.equal((await state(page)).level, level + 1);
    await page.waitForTimeout(1500);
    await picture(page, 'web-offline');
    await context.setOffline(false);

    // Phones drop the GL context under memory pressure: once it is back, the game draws on where it was.
    const frames = (await page.evaluate(() => window.voxelsort.stats())).frames;
    await page.evaluate(async () => {
      const lose = document.querySelector('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
      lose.loseContext();
      await new Promise((resolve) => setTimeout(resolve, 300));
      lose.restoreContext();
    });
    await page.waitForFunction((was) => window.voxelsort.stats().frames > was + 30, frames, { timeout: kReadyTimeout });
    assert.equal((await state(page)).level, level + 1);
    await picture(page, 'web-restored');

    // The frame work over at least 300 frames of play.
    await page.waitForFunction(() => window.voxelsort.stats().frames >= 300, null, { timeout: 120000, polling: 1000 });
    console.log(`# stats ${JSON.stringify(await page.evaluate(() => window.voxelsort.stats()))}`);
  } finally {
    await context.close();
  }
  assert.deepEqual(consoleErrors, [], 'the console shows no error');
});

// A private window or a locked-down profile refuses IndexedDB: the game still starts and plays, says once
// that progress will not outlive the page, and shows no error.
test('a browser that refuses its storage still plays and says so once', async () => {
  const browser = await chromium.launch(kChromium);
  try {
    const page = await browser.newPage(kPhone);
    await page.addInitScript(() => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('The user denied permission to access the database.', 'SecurityError');
      };
    });
    const errors = [];
    const lines = [];
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
      lines.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(site.url);
    await untilReady(page);
    const level = (await state(page)).level;
    await page.keyboard.press('D');
    await page.waitForFunction((was) => JSON.parse(window.voxelsort.state()).level === was + 1, level);
    // The skipped level is saved, and a refused storage is neither asked again nor reported again.
    await page.waitForTimeout(300);
    const refusals = lines.filter((line) => line.includes('The browser refuses its storage (IndexedDB)'));
    assert.equal(refusals.length, 1, lines.join('\n'));
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('a browser without WebGL2 shows one plain sentence', async () => {
  const browser = await chromium.launch({ ...kChromium, args: ['--disable-webgl2'] });
  try {
    const page = await browser.newPage(kPhone);
    const errors = watchErrors(page);
    await page.goto(site.url);
    await page.waitForSelector('p.problem', { timeout: kReadyTimeout });
    assert.match(await page.textContent('body'), /^\s*This browser cannot show the game: it has no WebGL2\.\s*$/);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('the site is small', async () => {
  let total = 0;
  const lines = [];
  const walk = async (folder) => {
    for (const entry of await readdir(folder, { withFileTypes: true })) {
      const path = join(folder, entry.name);
      if (entry.isDirectory()) {
        await walk(path);
        continue;
      }
      const gzip = gzipSync(await readFile(path), { level: 9 }).length;
      total += gzip;
      lines.push(`#   ${relative(kSite, path)}: ${(await stat(path)).size} bytes, ${gzip} gzip -9`);
    }
  };
  await walk(kSite);
  console.log(lines.join('\n'));
  console.log(`# site ${total} bytes gzip -9`);
  assert.ok(total <= 1.2e6, `the site is ${total} bytes gzip -9, more than 1.2 MB`);
});
