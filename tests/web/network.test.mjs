// The site on a phone's mobile network, as page-speed tools model a mid-range phone: the project's server
// paces every byte (1.6 Mbit/s down, 150 ms a round trip), the service worker's too, and the page's CPU runs
// 4x slower. Prints when the loading screen is painted and when the board takes a tap, cold and warm, the
// bytes on the wire and the page's marks of where the time went; these figures are a benchmark, and only a
// functional fault fails. Also: a file of the first load that fails to arrive is explained and tried again.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { kChromium, kPhone, kPictures, kReadyTimeout, kSite, untilReady, watchErrors } from './GamePage.mjs';
import { serveSite } from './SiteServer.mjs';

let site;
const profiles = [];

async function openBrowser(profile) {
  const context = await chromium.launchPersistentContext(profile, { ...kChromium, ...kPhone });
  const page = context.pages()[0] ?? await context.newPage();
  return { context, page, errors: watchErrors(page) };
}

async function untilServiceWorker(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: kReadyTimeout });
}

// When the loading screen was first painted, when the board took a tap, in ms after navigation, and the
// page's marks of what happened in between.
const visitTimes = (page) => page.evaluate(() => ({
  painted: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
  ready: window.voxelsort.readyMs,
  steps: performance.getEntriesByType('mark').filter((mark) => mark.name.startsWith('voxelsort-'))
    .map((mark) => `${mark.name.slice('voxelsort-'.length)} ${Math.round(mark.startTime)}`).join(', '),
}));

const ms = (value) => `${Math.round(value)} ms`;
const kb = (bytes) => `${(bytes / 1000).toFixed(0)} KB`;

before(async () => {
  site = await serveSite(kSite);
  await mkdir(kPictures, { recursive: true });
});

after(async () => {
  await site?.close();
  for (const profile of profiles) await rm(profile, { recursive: true, force: true });
});

// A phone on a mobile network as page-speed tools model a mid-range one: the server paces every byte,
// the service worker's too, and the page's CPU runs 4x slower.
test('a phone on a mobile network: a cold first visit and warm next visits', async () => {
  const paced = await serveSite(kSite, { pace: true });
  const profile = await mkdtemp(join(tmpdir(), 'voxelsort-profile-'));
  profiles.push(profile);
  const errors = [];
  const slowed = async (page) => {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  };
  const open = async () => {
    const opened = await openBrowser(profile);
    await slowed(opened.page);
    errors.push(opened.errors);
    return opened;
  };
  let { context, page } = await open();
  try {
    await page.goto(paced.url);
    await page.waitForTimeout(700);
    await page.screenshot({ path: join(kPictures, 'web-loading.png'), scale: 'css' });
    await untilReady(page);
    const sentBeforeTap = paced.bytes();
    const cold = await visitTimes(page);
    await untilServiceWorker(page);
    await page.waitForTimeout(1000);
    console.log(`# cold visit: loading screen painted ${ms(cold.painted)}, board takes a tap ${ms(cold.ready)}`);
    console.log(`# cold visit: ${cold.steps}`);
    console.log(`# cold visit: ${kb(sentBeforeTap)} on the wire before the board takes a tap, ` +
      `${kb(paced.bytes())} once the offline copy is made`);
    await context.close();

    ({ context, page } = await open());
    const sentBeforeWarm = paced.bytes();
    await page.goto(paced.url);
    await untilReady(page);
    const warm = await visitTimes(page);
    console.log(`# warm visit: board takes a tap ${ms(warm.ready)}, ${kb(paced.bytes() - sentBeforeWarm)} on the wire`);
    console.log(`# warm visit: ${warm.steps}`);

    await context.setOffline(true);
    await page.reload();
    await untilReady(page);
    const offline = await visitTimes(page);
    console.log(`# warm visit offline: board takes a tap ${ms(offline.ready)}; ${offline.steps}`);
  } finally {
    await context.close();
    await paced.close();
  }
  assert.deepEqual(errors.flat(), [], 'the console shows no error');
});

// A file of the first load that fails says so on the loading screen; the button asks again and the game
// starts once the file arrives.
test('a file that fails to arrive is explained and tried again', async () => {
  const index = await readFile(join(kSite, 'index.html'), 'utf8');
  const files = JSON.parse(index.match(/const kFiles = (\{.*\});/)[1]);
  const faults = [
    ['the network drops', files.wasm.url, (route) => route.abort('internetdisconnected')],
    ['a 404', files.data.url, (route) => route.fulfill({ status: 404, body: 'gone' })],
    ['a cut-short file', files.data.url, async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, body: (await response.body()).subarray(0, 1000) });
    }],
    ['a wrong MIME type', files.wasm.url, async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'text/html' } });
    }],
  ];
  const browser = await chromium.launch(kChromium);
  try {
    for (const [fault, url, answer] of faults) {
      const page = await browser.newPage(kPhone);
      const lines = [];
      page.on('console', (message) => lines.push(message.text()));
      await page.route(`**/${url}`, answer);
      await page.goto(site.url);
      await page.waitForSelector('#failure', { state: 'visible', timeout: kReadyTimeout });
      assert.match(await page.textContent('#failure'), /could not be loaded.*Try again/s, fault);
      assert.ok(lines.some((line) => line.startsWith('The game could not be loaded: ')), `${fault}: the reason is logged`);
      await page.unroute(`**/${url}`);
      await page.click('#retry');
      await untilReady(page);
      await page.close();
    }
  } finally {
    await browser.close();
  }
});
