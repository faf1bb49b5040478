// A screen-reader player plays the first level to its win through the page's accessibility tree alone:
// reading the slots' buttons by role and name, choosing a move from what they say, pressing them as a
// screen reader's user does (focus, then Enter or Space), and hearing the live region. After every move the labels are read back against the game's own state, so a
// mirror that falls out of step with the board fails here.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { kReadyTimeout, kSite, playOnce, state } from './GamePage.mjs';
import { serveSite } from './SiteServer.mjs';

// The palette's colours as the game names them.
const kColorNames = {
  '#C64F0FFF': 'red', '#E09900FF': 'orange', '#FFF339FF': 'yellow', '#069267FF': 'green',
  '#65C3F8FF': 'sky blue', '#0969AFFF': 'blue', '#C082A7FF': 'pink', '#3B384DFF': 'slate',
};
const kMostActions = 250;

let site;
before(async () => { site = await serveSite(kSite); });
after(async () => { await site?.close(); });

// What slot i's button should say, from the game's state.
function expectedLabel(slot, i, selected) {
  const names = slot.blocks.map((color) => kColorNames[color] ?? color);
  if (names.length) names[names.length - 1] += ' on top';
  const free = slot.max - slot.blocks.length;
  const places = free === 0 ? 'full' : free === 1 ? '1 place free' : `${free} places free`;
  return `Slot ${i + 1}: ${names.length ? names.join(', ') : 'empty'}, ${places}${selected ? ', selected' : ''}`;
}

// A slot as the player hears it: its blocks bottom first and its free places.
function hear(label) {
  const [, body] = /^Slot \d+: (.*?)(, selected)?$/.exec(label);
  const parts = body.split(', ');
  const last = parts.pop();
  const free = last === 'full' ? 0 : last === '1 place free' ? 1 : Number.parseInt(last, 10);
  const blocks = parts[0] === 'empty' ? [] : parts.map((p) => p.replace(/ on top$/, ''));
  return { blocks, free };
}

const topRun = (blocks) => {
  let n = 0;
  while (n < blocks.length && blocks[blocks.length - 1 - n] === blocks[blocks.length - 1]) ++n;
  return n;
};

// A player's plain strategy: a run onto the same colour (best where it fills the slot), a mixed slot's run
// into an empty one, else new blocks.
function choose(slots) {
  let best = null;
  slots.forEach((from, a) => {
    if (!from.blocks.length) return;
    const colour = from.blocks[from.blocks.length - 1];
    const run = topRun(from.blocks);
    const pure = run === from.blocks.length;
    slots.forEach((to, b) => {
      if (a === b || to.free === 0) return;
      const onto = to.blocks[to.blocks.length - 1];
      let score;
      if (onto === colour && topRun(to.blocks) === to.blocks.length) score = 3 + (run >= to.free ? 2 : 0);
      else if (onto === colour) score = 1;
      else if (!to.blocks.length && !pure) score = 2;
      else return;
      if (!best || score > best.score) best = { from: a, to: b, score };
    });
  });
  return best;
}

test('a screen reader plays the first level to its win through the accessibility tree', () => playOnce(site.url, async (page) => {
  const slotButtons = page.getByRole('group', { name: 'Board' }).getByRole('button');
  const log = page.getByRole('log', { name: 'What happened' });
  await assert.doesNotReject(log.getByText('Level 1: 4 slots of 4 places').waitFor({ timeout: 5000 }));

  const atRest = () => page.waitForFunction(() => {
    const s = JSON.parse(window.voxelsort.state());
    return !s.inputRestricted || s.finished;
  });
  // Reads the board by ear and checks every label against the game.
  const readBoard = async () => {
    const labels = await slotButtons.allTextContents();
    const s = await state(page);
    if (s.finished) return null;
    assert.deepEqual(labels, s.slots.map((slot, i) => expectedLabel(slot, i, s.selected === i)), 'mirror in step');
    return labels.map(hear);
  };
  const press = (name) => page.getByRole('button', { name, exact: true }).press('Enter');

  let moves = 0;
  for (let action = 0; action < kMostActions; ++action) {
    await atRest();
    const slots = await readBoard();
    if (!slots) break;
    const move = choose(slots);
    if (!move) {
      await page.getByRole('button', { name: /^Add Blocks/ }).press('Space');
      continue;
    }
    await slotButtons.nth(move.from).press('Enter');
    // The first lift is read back too: its slot says it is selected.
    if (moves === 0) await readBoard();
    await slotButtons.nth(move.to).press('Enter');
    if (++moves === 1) await log.getByText(/ from Slot \d onto Slot \d$/).last().waitFor({ timeout: 2000 });
  }
  const s = await state(page);
  assert.equal(s.finished, true, 'the level ended within the actions allowed');
  assert.equal((await state(page)).ui.lose, false, 'and not by a loss');

  await log.getByText('The model is finished!').waitFor({ timeout: 3000 });
  await page.getByRole('button', { name: 'Continue' }).waitFor({ timeout: kReadyTimeout });
  await log.getByText('Level Complete!').waitFor();
  await press('Continue');
  await page.waitForFunction(() => JSON.parse(window.voxelsort.state()).level === 1, null, { timeout: kReadyTimeout });
  await log.getByText('Level 2: ', { exact: false }).last().waitFor({ timeout: kReadyTimeout });
  console.log(`# won level 1 in ${moves} moves through the mirror`);
}));
