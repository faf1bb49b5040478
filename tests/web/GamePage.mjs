// What the browser tests share: where the built site is, the phone it is opened as, and the page's test hook.
import { fileURLToPath } from 'node:url';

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
