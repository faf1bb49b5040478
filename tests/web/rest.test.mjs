// A hidden page rests: the game hears its pause, no game time passes, and its audio is suspended; shown
// again, the game takes up where it was with one ordinary step and the audio runs again. Headless Chromium
// never hides a page by itself, so the test tells the page it is hidden as the browser would.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { kSite, playOnce, state } from './GamePage.mjs';
import { serveSite } from './SiteServer.mjs';

let site;
before(async () => { site = await serveSite(kSite); });
after(async () => { await site?.close(); });

// Shows or hides the page the way the browser does, then gives back the state after the next animation
// frame (the game's frame runs first: its callback was asked for earlier).
const setHidden = (page, hidden) => page.evaluate(async (hide) => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => hide });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hide ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
  await new Promise((resolve) => requestAnimationFrame(resolve));
  return JSON.parse(window.voxelsort.state());
}, hidden);

const audioIs = (page, wanted) => page.waitForFunction(
  (w) => JSON.parse(window.voxelsort.state()).audio === w, wanted, { timeout: 5000 });

test('a hidden page stops its clock and suspends its audio until it is shown', () => playOnce(site.url, async (page) => {
  // Browsers start a page's audio at its first touch; this one lands above the board.
  await page.touchscreen.tap(195, 200);
  await audioIs(page, 'running');

  const hidden = await setHidden(page, true);
  await audioIs(page, 'suspended');
  await page.waitForTimeout(1000);
  const later = await state(page);
  assert.equal(later.frame, hidden.frame, 'no frame runs while hidden');
  assert.equal(later.time, hidden.time, 'no game time passes while hidden');

  const shown = await setHidden(page, false);
  assert.ok(shown.frame - later.frame <= 1, `${shown.frame - later.frame} frames in one animation frame`);
  assert.ok(shown.time - later.time <= 1 / 60 + 1e-6, `the first frame after took ${shown.time - later.time} s`);
  await audioIs(page, 'running');
}));
