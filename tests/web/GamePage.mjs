// What the browser tests share: where the built site is, the phone it is opened as, and the page's test hook.
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const kSite = fileURLToPath(new URL('../../build/web/site/', import.meta.url));
export const kPictures = fileURLToPath(new URL('../../build/web/test-output/', import.meta.url));
export const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const kChromium = { executablePath: '/usr/bin/chromium', headless: true };
export const kReadyTimeout = 30000;

export async function untilReady(page) {
  await page.waitForFunction(() => window.voxelsort?.ready === true, null, { timeout: kReadyTimeout });
}

export const state = (page) => page.evaluate(() => JSON.parse(window.voxelsort.state()));

// Collects what the page writes as errors, so a test can say there were none.
export function watchErrors(page) {
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  return errors;
}

// Opens the site in a fresh browser as a phone, waits until the game is playable, runs `play` on the page,
// and fails the test if the page wrote an error meanwhile.
export async function playOnce(url, play) {
  const browser = await chromium.launch(kChromium);
  try {
    const page = await browser.newPage(kPhone);
    const errors = watchErrors(page);
    await page.goto(url);
    await untilReady(page);
    await play(page);
    assert.deepEqual(errors, [], 'the console shows no error');
  } finally {
    await browser.close();
  }
}

export async function tapSlot(page, index) {
  const point = await page.evaluate((i) => window.voxelsort.slotPoint(i), index);
  assert.ok(point, `slot ${index} has a tap target`);
  await page.touchscreen.tap(point.x, point.y);
}

// A move the rules allow: the one the hint shows, else the first top run that fits somewhere.
export function legalMove(dump) {
  if (dump.hint && dump.hint.from !== null) return dump.hint;
  const slots = dump.slots;
  for (let from = 0; from < slots.length; ++from) {
    const top = slots[from].blocks.at(-1);
    if (top === undefined) continue;
    for (let to = 0; to < slots.length; ++to) {
      const blocks = slots[to].blocks;
      if (to !== from && blocks.length < slots[to].max && (blocks.length === 0 || blocks.at(-1) === top)) return { from, to };
    }
  }
  return null;
}

export async function playMove(page) {
  const before = await state(page);
  const move = legalMove(before);
  assert.ok(move, 'the board has a move');
  await tapSlot(page, move.from);
  await page.waitForFunction(() => JSON.parse(window.voxelsort.state()).selected !== null);
  await page.waitForTimeout(400);
  await tapSlot(page, move.to);
  await page.waitForFunction((slots) => JSON.stringify(JSON.parse(window.voxelsort.state()).slots) !== slots,
    JSON.stringify(before.slots), { timeout: 10000 });
}
