// Play without a pointer in the built site: the keys tap slots and press buttons as on the desktop, the
// page's own commands (voxelsort.tapSlot and voxelsort.press) do what the keys do, and the system's
// reduced-motion setting reaches the game.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveSite } from './SiteServer.mjs';

const kSite = fileURLToPath(new URL('../../build/web/site/', import.meta.url));
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let site;
before(async () => { site = await serveSite(kSite); });
after(async () => { await site?.close(); });

const state = (page) => page.evaluate(() => JSON.parse(window.voxelsort.state()));
const until = (page, check) => page.waitForFunction(check, null, { timeout: 10000 });

test('keys and the page commands play the board', async () => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true });
  try {
    const page = await browser.newPage(kPhone);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(site.url);
    await page.waitForFunction(() => window.voxelsort?.ready === true, null, { timeout: 30000 });
    await page.waitForTimeout(500);
    assert.equal((await state(page)).focus, null, 'no ring before a key');

    await page.keyboard.press('Digit1');
    await until(page, () => JSON.parse(window.voxelsort.state()).selected === 0);
    assert.equal((await state(page)).focus, 0, 'the ring comes with the key');
    await page.keyboard.press('Escape');
    await until(page, () => JSON.parse(window.voxelsort.state()).selected === null);

    assert.equal(await page.evaluate(() => window.voxelsort.tapSlot(1)), 'tapped');
    assert.equal((await state(page)).selected, 1);
    assert.equal(await page.evaluate(() => window.voxelsort.tapSlot(99)), 'no-slot');
    assert.equal(await page.evaluate(() => window.voxelsort.press('HUD/NoSuchButton')), false);
    const before = await state(page);
    assert.equal(await page.evaluate(() => window.voxelsort.press('HUD/AddBlockButton')), true);
    const after = await state(page);
    assert.equal(after.selected, null, 'adding blocks puts the run down');
    assert.ok(after.slots.some((slot, i) => slot.blocks.length > before.slots[i].blocks.length), 'blocks were dealt');

    // The system's setting reaches the game, now and when it changes, while the player has not chosen.
    assert.equal((await state(page)).reducedMotion, false);
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await until(page, () => JSON.parse(window.voxelsort.state()).reducedMotion === true);
    await page.emulateMedia({ reducedMotion: 'no-preference' });
    await until(page, () => JSON.parse(window.voxelsort.state()).reducedMotion === false);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
