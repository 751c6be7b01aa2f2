// The web game in headless Chromium on a phone-sized page (390 x 844 CSS pixels at 3 device pixels each),
// played by touch: the menu shows, a country and a name are chosen by touch and typing, a match starts, the
// runner is steered by a drag, the round ends, preferences survive a reload, the game starts offline, and a
// second tab plays without saving. Sound starts on the first touch and sleeps while the page is hidden.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { assertHue, bareWebGLFirstFrame, Game, launchPhone, startServer, within } from './harness.mjs';

const kBudget = 1000000;  // bytes on the wire of a whole first visit, the offline worker's fetches included

let server, browser, context, page, game, address, audioLines;
const audioStates = () => page.evaluate(() => window.audioContexts.map((c) => c.state));

const state = () => game.state();
const element = (p) => game.element(p);
const waitForState = (predicate, what, timeout) => game.waitForState(predicate, what, timeout);
const tap = (p) => game.tap(p);
const screenshot = (name, points) => game.screenshot(name, points);

before(async () => {
  server = await startServer();
  address = server.address;
  ({ browser, context, page, audioLines } = await launchPhone());
  game = new Game(context, page);
});

after(async () => {
  await browser?.close();
  server?.stop();
});

test('a first visit downloads each file once, within its budget, and the menu shows', async () => {
  const bare = await bareWebGLFirstFrame(context, address);
  await page.goto(address);
  await waitForState((s) => s.menu, 'the menu');
  const timings = await page.evaluate(() => window.quizdown.timings);
  console.log(`navigation to first frame ${Math.round(timings.firstFrame)} ms (a bare WebGL 2 page: ${Math.round(bare)} ms, ` +
              `${(timings.firstFrame / bare).toFixed(2)}x), to the menu ${Math.round(timings.scenes.Menu)} ms`);
  assert.equal(await page.evaluate(() => window.quizdown.offlineReady), true, 'the offline copy is in place');
  // Counted by the server, so the worker's fetches are in: the whole first visit.
  const visit = server.requests.slice();
  const total = visit.reduce((sum, r) => sum + r.bytes, 0);
  console.log(`a first visit: ${visit.length} requests, ${total} bytes (budget ${kBudget}, ${(total / kBudget).toFixed(2)} of it): ` +
              visit.map((r) => `${r.path} ${r.status} ${r.bytes}`).join(', '));
  const full = visit.filter((r) => r.status === 200).map((r) => new URL(r.path, address).pathname.replace(/\/index\.html$/, '/'));
  assert.deepEqual(full.filter((p, i) => full.indexOf(p) !== i), [], 'no file is sent twice');
  assert.ok(full.includes('/quizdown.wasm'), 'the module is fetched');
  assert.ok(total <= kBudget, `a first visit fetches ${total} bytes, over ${kBudget}`);

  // No sound before the player's first touch: the browser would refuse to start it.
  assert.deepEqual(await audioStates(), [], 'no audio context before the first touch');
  // A first run asks about privacy over everything, then for a country before the menu.
  await tap('Privacy Panel/Opt Out');
  await page.waitForFunction(() => { const e = window.quizdown.element('Privacy Panel'); return !e || e.alpha < 0.01; },
    null, { timeout: 20000, polling: 100 });
  await page.waitForFunction(() => { const e = window.quizdown.element('Country Selector'); return e && e.alpha > 0.99; });
  const tile = await element('Country AL');
  const shot = await screenshot('country-selector.png', [{ x: 195, y: 560 }, within(tile, 0.5, 0.9)]);
  assert.equal(shot.width, 1170, 'the canvas is drawn at the device pixel ratio');
  assert.equal(shot.height, 2532);
  assertHue(shot.colours[0], 'blue', 'the selector below the flags');
  assertHue(shot.colours[1], 'white', 'a country tile under its name');
});

test('a country is chosen and a name typed through the on-screen field by touch', async () => {
  await tap('Country AL');
  await page.waitForFunction(() => !window.quizdown.element('Country Selector'), null, { timeout: 20000 });
  assert.deepEqual((await page.evaluate(() => window.vibrations)).slice(-1), [[8]], 'a country tile ticks under the finger');

  await tap('Player Name');
  await waitForState((s) => s.field && s.field.name === 'Player Name', 'the name field to take typing');
  // A real text input has the focus, so a phone opens its keyboard; the page does not move.
  const focus = await page.evaluate(() => ({ id: document.activeElement.id, mode: document.activeElement.inputMode,
                                             scroll: [window.scrollX, window.scrollY], zoom: window.visualViewport.scale }));
  assert.deepEqual(focus, { id: 'text-entry', mode: 'text', scroll: [0, 0], zoom: 1 });

  // Replace the given name as a player would: select it all and type over it.
  await page.keyboard.press('Control+A');
  await page.keyboard.type('Robin <b>');
  await waitForState((s) => s.field && s.field.text === 'Robin b', 'the typed name, markup letters refused');
  // The refused '>' sits in the page's input until the game's next frame puts back what the field holds;
  // a backspace before then would only take that letter away.
  await page.waitForFunction(() => document.getElementById('text-entry').value === 'Robin b', null, { timeout: 10000 });
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  await waitForState((s) => s.field && s.field.text === 'Robin', 'the name after two backspaces');
  const shown = await page.evaluate(() => [document.activeElement.value, document.activeElement.selectionStart]);
  assert.deepEqual(shown, ['Robin', 5], 'the page input holds what the game field holds');
  assert.equal((await element('Player Name/Text')).text, 'Robin');

  await page.keyboard.press('Enter');
  await waitForState((s) => !s.field, 'Enter to end the edit');
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'text-entry', 'the keyboard goes away');
  const prefs = JSON.parse(await page.evaluate(() => localStorage.getItem('quizdown.prefs')));
  assert.equal(prefs.values.PlayerName, 'Robin');
  assert.equal(prefs.values.PlayerCountry, 'AL');

  const card = await element('Player Card');
  const shot = await screenshot('menu.png', [within(await element('Play'), 0.1, 0.5), within(card, 0.5, 0.85), { x: 195, y: 6 }]);
  assertHue(shot.colours[0], 'green', 'PLAY');
  assertHue(shot.colours[1], 'white', 'the player card');
  assertHue(shot.colours[2], 'blue', 'the sky');
});

test('the game pauses while the page is hidden and goes on when it is shown', async () => {
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  // The first touch (the privacy answer) started the game's sound: its one audio context runs.
  await page.waitForFunction(() => window.audioContexts.length === 1 && window.audioContexts[0].state === 'running', null,
    { timeout: 10000 }).catch(async () => assert.fail(`audio after the first touch: ${JSON.stringify(await audioStates())}`));
  await setHidden(true);
  const hidden = await state();
  await page.waitForTimeout(500);
  const later = await state();
  assert.equal(later.frame, hidden.frame, 'no frame runs while hidden');
  assert.deepEqual(await audioStates(), ['suspended'], 'the sound sleeps while the page is hidden');
  await setHidden(false);
  await waitForState(`(s) => s.frame > ${later.frame + 3}`, 'frames again once shown');
  await page.waitForFunction(() => window.audioContexts[0].state === 'running', null, { timeout: 10000 })
    .catch(async () => assert.fail(`audio once shown again: ${JSON.stringify(await audioStates())}`));
});

test('a tap on PLAY starts a match and a drag moves the runner to another lane', async () => {
  await tap('Play');
  await waitForState((s) => s.player && s.scene !== 'Menu', 'a round with the player in it');
  await waitForState((s) => s.timeScale > 0 && s.player.z > -3.5, 'the runner to be running', 90000);
  // A figure, not a check: frames a second in the round at the phone's settings, and the buffer drawn.
  const counted = await page.evaluate(async () => {
    const first = [window.quizdown.state().frame, performance.now()];
    await new Promise((r) => setTimeout(r, 3000));
    const canvas = document.getElementById('canvas');
    return { frames: window.quizdown.state().frame - first[0], ms: performance.now() - first[1], buffer: `${canvas.width} x ${canvas.height}` };
  });
  console.log(`frames a second in the round (390 x 844 CSS pixels at 3x, headless Chromium): ` +
              `${(counted.frames * 1000 / counted.ms).toFixed(1)}, drawing ${counted.buffer}`);
  const before = (await state()).player.x;

  // 144 CSS pixels right: 432 pixels of this screen, 399 canvas units, which steer 4.6 units (the track is
  // 10.4 wide) as the same share of the desktop window's width does.
  const path = Array.from({ length: 13 }, (_, step) => ({ x: 195 + step * 12, y: 600 }));
  const dragged = await game.drag(path, { holdMs: 700, during: async () => (await state()).player.x });
  console.log(`runner x: ${before.toFixed(2)} before the drag, ${dragged.toFixed(2)} after it`);
  assert.ok(Math.abs(dragged - before) > 0.8, `the runner moved from x ${before} to ${dragged}: no lane change`);
  assert.ok(Math.abs(dragged - before) < 6, `the runner moved from x ${before} to ${dragged}: the drag is too strong on this screen`);
  await screenshot('round.png', []);
});

test('the round is finished and its result panel shows', async () => {
  await page.evaluate(() => window.quizdown.startBot(1));
  // The drag above may have taken the runner through a wrong first door (it steers blind), and the bot,
  // acting frame by frame at this renderer's ten frames a second, may not make that up: either result
  // will do here. The bot stops at the result, or it would take the end panel's NEXT as soon as it comes.
  await waitForState((s) => s.won || s.lost, 'the result of the round', 240000);
  await page.evaluate(() => window.quizdown.stopBot());
  const lost = (await state()).lost;
  console.log(`dash round: ${lost ? 'lost' : 'qualified'}`);
  // A win's panel offers the next round once its button has popped in to its full 560 canvas units; a
  // loss has a panel of its own, whose one button leads back to the menu.
  const [name, hue] = lost ? ['Lose Menu Button', 'red'] : ['Next Button', 'green'];
  await page.waitForFunction((name) => {
    const e = window.quizdown.element(name);
    return e && e.alpha > 0.99 && e.interactable && e.right - e.left > 0.99 * 560 * 390 / 1080;
  }, name, { timeout: 30000, polling: 100 });
  if (!lost) await waitForState((s) => s.endPanel, 'the end panel', 1000);
  const button = await element(name);
  const shot = await screenshot('end-panel.png', [within(button, 0.1, 0.5)]);
  assertHue(shot.colours[0], hue, name);
  // The round was played with sound on, through the one context, and nothing about audio was complained of.
  assert.deepEqual(await audioStates(), ['running']);
  assert.deepEqual(audioLines, [], 'no console warnings or errors about audio');
});

test('preferences survive a reload, and the menu takes a tap from its first frame', async () => {
  // What the menu's PLAY says of itself on the menu's very first frame, when the page hears of it.
  await page.addInitScript(() => document.addEventListener('quizdown-scene', function first(event) {
    if (event.detail !== 'Menu') return;
    document.removeEventListener('quizdown-scene', first);
    window.playOnFirstMenuFrame = window.quizdown.element('Play');
  }));
  await page.goto(address);
  await waitForState((s) => s.menu, 'the menu after a reload');
  const timings = await page.evaluate(() => window.quizdown.timings);
  console.log(`reload: navigation to first frame ${Math.round(timings.firstFrame)} ms, to the interactive menu ` +
              `${Math.round(timings.scenes.Menu)} ms (machine shared with other builds: the figures are noisy)`);
  const play = await page.evaluate(() => window.playOnFirstMenuFrame);
  assert.ok(play && play.interactable && play.alpha > 0.99, `PLAY takes a tap on the menu's first frame: ${JSON.stringify(play)}`);
  await page.waitForFunction(() => { const e = window.quizdown.element('Player Name/Text'); return e && e.alpha > 0.99; });
  assert.equal((await element('Player Name/Text')).text, 'Robin');
  assert.equal(await element('Country Selector'), null, 'the chosen country is remembered');
});

test('with the network gone, a reload still reaches the menu', async () => {
  assert.equal(await page.evaluate(() => window.quizdown.offlineReady), true, 'the offline copy is in place');
  await context.setOffline(true);
  const fromWorker = [];
  const recording = (response) => fromWorker.push([new URL(response.url()).pathname, response.fromServiceWorker()]);
  page.on('response', recording);
  try {
    await page.reload();
    await waitForState((s) => s.menu, 'the menu offline');
  } finally {
    page.off('response', recording);
    await context.setOffline(false);
  }
  const wasm = fromWorker.find(([p]) => p.endsWith('quizdown.wasm'));
  assert.ok(wasm && wasm[1], 'the module came from the offline copy');
});

test('a second tab plays without saving and leaves the first tab\'s progress alone', async () => {
  const stored = () => page.evaluate(() => localStorage.getItem('quizdown.prefs'));
  const before = await stored();
  const second = await context.newPage();
  const lines = [];
  second.on('console', (message) => lines.push(message.text()));
  try {
    await second.goto(address);
    const other = new Game(context, second);
    await other.waitForState((s) => s.menu, 'the menu in the second tab');
    assert.ok(lines.some((line) => line.includes('open in another tab; this one plays without saving')),
      `the second tab says it does not save: ${lines.join(' | ')}`);
    await second.bringToFront();
    await other.tap('Player Name');
    await other.waitForState((s) => s.field && s.field.name === 'Player Name', 'the name field in the second tab');
    await second.keyboard.press('Control+A');
    await second.keyboard.type('Sam');
    await second.keyboard.press('Enter');
    await other.waitForState((s) => !s.field, 'Enter to end the edit in the second tab');
    assert.equal((await other.element('Player Name/Text')).text, 'Sam', 'the second tab plays with its change');
    await second.waitForTimeout(500);
    assert.equal(await stored(), before, 'the saved preferences are the first tab\'s, untouched');
  } finally {
    await second.close();
  }
  await page.bringToFront();
});
