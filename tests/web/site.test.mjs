// The built site (build/web/site) in Debian's Chromium, opened as a phone: it becomes ready, plays by
// touch (also after its WebGL context was lost and restored), keeps its record across browser restarts,
// starts offline from its service worker, gets over a bad stored entry and a failed write, still plays
// where the browser refuses its storage and says so, and never writes an error to the console. Prints the figures:
// time to ready, frame work, site sizes (as the server sends them), and leaves pictures of the phone's screen
// in build/web/test-output. network.test.mjs opens it on a phone's mobile network.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, readdir, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { chromium } from 'playwright-core';
import {
  kChromium, kPhone, kPictures, kReadyTimeout, kSite, playMove, state, tapSlot, untilReady, watchErrors,
} from './GamePage.mjs';
import { serveSite } from './SiteServer.mjs';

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

const noticeShown = (dump) => dump.ui.layout.some((control) => control.name === 'StorageNotice/Panel');

async function pressUntilLevel(page, key) {
  const level = (await state(page)).level;
  await page.keyboard.press(key);
  await page.waitForFunction((was) => JSON.parse(window.voxelsort.state()).level === was + 1, level);
  return level + 1;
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
    await page.goto(site.url);
    await untilReady(page);
    const ready = await page.evaluate(() => window.voxelsort.readyMs);
    console.log(`# unthrottled: board takes a tap ${Math.round(ready)} ms after navigation`);
    assert.equal(await page.locator('#loading').count(), 0, 'the page\'s loading screen gave way to the game');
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
    // Touch comes back with the context.
    await playMove(page);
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
      window.opensRefused = 0;
      IDBFactory.prototype.open = () => {
        window.opensRefused += 1;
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
    const dump = await state(page);
    assert.match(dump.storage, /^not saving: the browser refuses its storage \(SecurityError/);
    assert.ok(noticeShown(dump), 'the screen says that progress is not being saved');
    assert.equal(await page.evaluate(() => window.opensRefused), 3, 'asked again before giving up, and no more');
    await picture(page, 'web-storage-refused');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

// What the page keeps in IndexedDB: database "/data", one entry per file keyed by its path.
const storedEntries = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const request = indexedDB.open('/data', 21);
  request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
  request.onerror = () => reject(request.error);
  request.onsuccess = () => {
    const entries = {};
    const cursor = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
    cursor.onsuccess = () => {
      if (!cursor.result) {
        request.result.close();
        resolve(entries);
        return;
      }
      entries[cursor.result.key] = { hasContents: ArrayBuffer.isView(cursor.result.value?.contents) };
      cursor.result.continue();
    };
  };
}));

test('stored progress recovers from an open, an entry and a write that fail once', async () => {
  const faultsProfile = await mkdtemp(join(tmpdir(), 'voxelsort-faults-'));
  let context;
  try {
    context = await chromium.launchPersistentContext(faultsProfile, { executablePath: '/usr/bin/chromium', headless: true, ...kPhone });
    let page = context.pages()[0] ?? await context.newPage();
    const errors = [];
    const lines = [];
    const watch = (p) => {
      p.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
        lines.push(message.text());
      });
      p.on('pageerror', (error) => errors.push(error.message));
    };
    // An entry for the save file without its contents, put there from a page of the same site (whose
    // missing icon is no concern of the game's).
    await page.goto(new URL('manifest.webmanifest', site.url).href);
    await storedEntries(page);
    await page.evaluate(() => new Promise((resolve) => {
      indexedDB.open('/data', 21).onsuccess = (event) => {
        const db = event.target.result;
        const transaction = db.transaction('FILE_DATA', 'readwrite');
        transaction.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100644 }, '/data/QuenwickGames.zastel');
        transaction.oncomplete = () => { db.close(); resolve(); };
      };
    }));
    watch(page);
    // The game's first open fails, as a busy browser's may: the next one is not refused.
    await context.addInitScript(() => {
      if (!location.pathname.endsWith('/')) return;
      const open = IDBFactory.prototype.open;
      IDBFactory.prototype.open = function failOnce() {
        IDBFactory.prototype.open = open;
        throw new DOMException('The backing store is busy.', 'UnknownError');
      };
    });
    await page.goto(site.url);
    await untilReady(page);
    const dump = await state(page);
    assert.equal(dump.storage, 'saving');
    assert.ok(!noticeShown(dump));
    assert.ok(lines.some((line) => line.includes('Kept the unreadable stored entry /data/QuenwickGames.zastel aside')), lines.join('\n'));

    // A write that throws once: the screen says so until the next save goes through.
    await page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function failOnce() {
        IDBObjectStore.prototype.put = put;
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    });
    await pressUntilLevel(page, 'D');
    await page.waitForFunction(() => JSON.parse(window.voxelsort.state()).storage.startsWith('not saving: the browser did not store the last save (QuotaExceededError'));
    await page.waitForTimeout(300);
    assert.ok(noticeShown(await state(page)), 'the screen says that progress is not being saved');
    await picture(page, 'web-not-saving');
    const level = await pressUntilLevel(page, 'D');
    await page.waitForFunction(() => JSON.parse(window.voxelsort.state()).storage === 'saving');
    await page.waitForTimeout(300);
    assert.ok(!noticeShown(await state(page)));

    const entries = await storedEntries(page);
    assert.ok(entries['/data/QuenwickGames.zastel'].hasContents, JSON.stringify(entries));
    assert.equal(Object.keys(entries).filter((key) => key.startsWith('kept-aside ')).length, 1, JSON.stringify(entries));
    await context.close();

    context = await chromium.launchPersistentContext(faultsProfile, { executablePath: '/usr/bin/chromium', headless: true, ...kPhone });
    page = context.pages()[0] ?? await context.newPage();
    watch(page);
    await page.goto(site.url);
    await untilReady(page);
    assert.equal((await state(page)).level, level, 'both skipped levels are there after a restart');
    assert.deepEqual(errors, []);
  } finally {
    await context?.close();
    await rm(faultsProfile, { recursive: true, force: true });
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

// What a browser downloads: each file as the server sends it, compressed where the build wrote a copy.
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
      if (/\.(br|gz)$/.test(entry.name)) continue;
      const raw = (await stat(path)).size;
      const sent = await stat(`${path}.br`).then((compressed) => compressed.size, () => raw);
      total += sent;
      lines.push(`#   ${relative(kSite, path)}: ${raw} bytes, ${sent} sent`);
    }
  };
  await walk(kSite);
  console.log(lines.join('\n'));
  console.log(`# whole site, compressed: ${(total / 1000).toFixed(0)} KB`);
  assert.ok(total <= 1.2e6, `the site sends ${total} bytes, more than 1.2 MB`);
});
