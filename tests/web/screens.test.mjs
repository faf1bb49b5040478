// Every way a phone is held: sideways the game plays by touch with the board and the model clear of the
// HUD, and turned in the middle of a level it keeps the lifted run, frames the board again and plays on.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import {
  kChromium, kPhone, kPictures, kSite, legalMove, playMove, state, tapSlot, untilReady, watchErrors,
} from './GamePage.mjs';
import { serveSite } from './SiteServer.mjs';

const kSideways = { ...kPhone, viewport: { width: 844, height: 390 } };

let site;
before(async () => {
  site = await serveSite(kSite);
  await mkdir(kPictures, { recursive: true });
});
after(async () => { await site?.close(); });

const meets = (a, b) => Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x) > 0.5 &&
  Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y) > 0.5;

// The board and the model lie on a screen of this CSS size (pixels at the dump's ratio), clear of every
// control and of each other; a level built for this screen shows its board large.
function expectFramed(dump, width, height, { builtHere = true } = {}) {
  const screen = { x: 0, y: 0, w: width * dump.dpr, h: height * dump.dpr };
  const { board, model } = dump.view;
  for (const [name, rect] of [['board', board], ['model', model]]) {
    assert.ok(rect.x >= -0.5 && rect.y >= -0.5 && rect.x + rect.w <= screen.w + 0.5 && rect.y + rect.h <= screen.h + 0.5,
      `the ${name} ${JSON.stringify(rect)} lies on the ${screen.w} x ${screen.h} screen`);
    for (const control of dump.ui.layout) assert.ok(!meets(rect, control), `the ${name} runs under ${control.name}`);
  }
  assert.ok(!meets(board, model), 'the board and the model stay apart');
  if (builtHere) assert.ok(board.h >= 0.25 * screen.h, `the board ${JSON.stringify(board)} is large`);
}

async function withPage(device, body) {
  const browser = await chromium.launch(kChromium);
  try {
    const page = await browser.newPage(device);
    const errors = watchErrors(page);
    await page.goto(site.url);
    await untilReady(page);
    await body(page);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

test('a sideways phone frames the board beside the model and plays a move by touch', () => withPage(kSideways, async (page) => {
  const dump = await state(page);
  assert.equal(dump.dpr, 3);
  expectFramed(dump, 844, 390);
  await playMove(page);
  await page.screenshot({ path: join(kPictures, 'web-sideways.png'), scale: 'css' });
}));

test('turning the phone in the middle of a level keeps the lifted run and plays on', () => withPage(kPhone, async (page) => {
  const move = legalMove(await state(page));
  assert.ok(move, 'the board has a move');
  await tapSlot(page, move.from);
  await page.waitForFunction(() => JSON.parse(window.voxelsort.state()).selected !== null);
  await page.setViewportSize({ width: 844, height: 390 });
  // The HUD has gone to the sides once a control stands right of an upright phone's width.
  await page.waitForFunction(() => JSON.parse(window.voxelsort.state()).ui.layout.some((c) => c.x > 1170));
  const turned = await state(page);
  assert.equal(turned.selected, move.from, 'the lifted run stays lifted');
  // The world keeps the places it was built with (model above the board) until the next level.
  expectFramed(turned, 844, 390, { builtHere: false });
  await page.waitForTimeout(400);
  await tapSlot(page, move.to);
  await page.waitForFunction((selected) => JSON.parse(window.voxelsort.state()).selected === null, move.from,
    { timeout: 10000 });
  const moved = await state(page);
  assert.notDeepEqual(moved.slots, turned.slots, 'the move went through after the turn');
}));
