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
