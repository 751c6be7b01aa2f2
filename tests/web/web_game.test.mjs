// The web game in headless Chromium on a phone-sized page (390 x 844 CSS pixels at 3 device pixels each),
// played by touch: the menu shows, a country and a name are chosen by touch and typing, a match starts, the
// runner is steered by a drag, the round ends, preferences survive a reload and the game starts offline.
//
// QUIZDOWN_SITE: the laid-out web build (default build/web/site); QUIZDOWN_SHOTS: where the screenshots go
// (default build/web/screenshots); CHROMIUM: the browser (default /usr/bin/chromium).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.QUIZDOWN_SITE || path.join(root, 'build', 'web', 'site');
const shots = process.env.QUIZDOWN_SHOTS || path.join(root, 'build', 'web', 'screenshots');
const executablePath = process.env.CHROMIUM || '/usr/bin/chromium';
const kBudget = 1200000;  // gzip bytes fetched to reach the menu

let server, browser, context, page, address;

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function startServer() {
  const port = await freePort();
  server = spawn('http-server', [site, '-a', '127.0.0.1', '-p', String(port), '-g', '-c-1', '-d', 'false', '-s'], {
    env: { ...process.env, NODE_PATH: '/usr/share/nodejs', NODE_NO_WARNINGS: '1' },
    stdio: ['ignore', 'inherit', 'inherit'],
  });
  address = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(address)).ok) return;
    } catch { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the static server did not start');
}

const state = () => page.evaluate(() => window.quizdown.state());
const element = (p) => page.evaluate((p) => window.quizdown.element(p), p);
const centre = (box) => ({ x: (box.left + box.right) / 2, y: (box.top + box.bottom) / 2 });

function waitForState(predicate, what, timeout = 60000) {
  return page.waitForFunction(`(() => { const s = window.quizdown && window.quizdown.state(); return !!s && (${predicate})(s); })()`,
    null, { timeout, polling: 100 }).catch((error) => { throw new Error(`waiting for ${what}: ${error.message}`); });
}

// Taps an element once it is fully shown and takes presses.
async function tap(pathName) {
  await page.waitForFunction((p) => { const e = window.quizdown.element(p); return e && e.alpha > 0.99 && e.interactable; },
    pathName, { timeout: 20000, polling: 100 });
  const at = centre(await element(pathName));
  await page.touchscreen.tap(at.x, at.y);
}

// The page's screenshot, saved, with the mean colours of small squares of it around CSS points. The PNG is
// decoded by the browser itself, on a page of its own.
async function screenshot(name, points) {
  fs.mkdirSync(shots, { recursive: true });
  const png = await page.screenshot({ path: path.join(shots, name) });
  const decoder = await context.newPage();
  try {
    return await decoder.evaluate(async ({ b64, points, scale }) => {
      const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const g = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      g.drawImage(bitmap, 0, 0);
      const half = 6;
      const colours = points.map(({ x, y }) => {
        const square = g.getImageData(Math.round(x * scale) - half, Math.round(y * scale) - half, 2 * half + 1, 2 * half + 1).data;
        const sum = [0, 0, 0];
        for (let i = 0; i < square.length; i += 4) for (let c = 0; c < 3; c++) sum[c] += square[i + c];
        return sum.map((v) => v / (square.length / 4));
      });
      return { width: bitmap.width, height: bitmap.height, colours };
    }, { b64: png.toString('base64'), points, scale: 3 });
  } finally {
    await decoder.close();
  }
}

// A point inside an element, as shares of its width and height from its top left.
const within = (box, fx, fy) => ({ x: box.left + (box.right - box.left) * fx, y: box.top + (box.bottom - box.top) * fy });

function assertHue(colour, expected, what) {
  const [r, g, b] = colour;
  const ok = { green: g > r + 40 && g > b + 20, white: r > 215 && g > 215 && b > 215, blue: b > r + 40 && b > g }[expected];
  assert.ok(ok, `${what} should be ${expected}, is rgb(${colour.map(Math.round).join(', ')})`);
}

before(async () => {
  assert.ok(fs.existsSync(path.join(site, 'quizdown.wasm')), `no web build in ${site}: run scripts/build web`);
  await startServer();
  browser = await chromium.launch({ executablePath, args: ['--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] });
  context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  // The vibration the game asks for is recorded (headless Chromium has no motor).
  await context.addInitScript(() => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return true; };
  });
  page = await context.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  page.on('console', (message) => { if (message.type() === 'error') console.log(`page console: ${message.text()}`); });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

test('the page loads within its download budget and the menu shows', async () => {
  await page.goto(address);
  await waitForState((s) => s.menu, 'the menu');
  // Bytes on the wire (compressed bodies and headers) of everything fetched so far.
  const fetched = await page.evaluate(() => [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
    .map((e) => [new URL(e.name).pathname.slice(1) || 'index.html', e.transferSize]));
  const timings = await page.evaluate(() => window.quizdown.timings);
  const total = fetched.reduce((sum, [, bytes]) => sum + bytes, 0);
  console.log(`navigation to first frame ${Math.round(timings.firstFrame)} ms, to the menu ${Math.round(timings.scenes.Menu)} ms`);
  console.log(`fetched to reach the menu: ${fetched.map(([f, n]) => `${f} ${n}`).join(', ')}; total ${total} bytes`);
  const wasm = fetched.find(([f]) => f === 'quizdown.wasm');
  assert.ok(wasm && wasm[1] > 0 && wasm[1] < 1000000, 'the module is fetched, compressed');
  assert.ok(total <= kBudget, `a first visit fetches ${total} bytes, over ${kBudget}`);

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
  await setHidden(true);
  const hidden = await state();
  await page.waitForTimeout(500);
  const later = await state();
  assert.equal(later.frame, hidden.frame, 'no frame runs while hidden');
  await setHidden(false);
  await waitForState(`(s) => s.frame > ${later.frame + 3}`, 'frames again once shown');
});

test('a tap on PLAY starts a match and a drag moves the runner to another lane', async () => {
  await tap('Play');
  await waitForState((s) => s.player && s.scene !== 'Menu', 'a round with the player in it');
  await waitForState((s) => s.timeScale > 0 && s.player.z > -3.5, 'the runner to be running', 90000);
  const before = (await state()).player.x;

  const cdp = await context.newCDPSession(page);
  const touch = (type, x) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y: 600, id: 1, radiusX: 4, radiusY: 4, force: 1 }] });
  await touch('touchStart', 195);
  for (let step = 1; step <= 12; step++) {
    await touch('touchMove', 195 + step * 12);
    await page.waitForTimeout(30);
  }
  await page.waitForTimeout(700);
  const dragged = (await state()).player.x;
  await touch('touchEnd', 339);
  console.log(`runner x: ${before.toFixed(2)} before the drag, ${dragged.toFixed(2)} after it`);
  assert.ok(Math.abs(dragged - before) > 0.8, `the runner moved from x ${before} to ${dragged}: no lane change`);
  await screenshot('round.png', []);
});

test('the round is finished and its end panel shows', async () => {
  await page.evaluate(() => window.quizdown.startBot(1));
  await waitForState((s) => s.endPanel || s.lost, 'the end of the round', 240000);
  await page.evaluate(() => window.quizdown.stopBot());
  const s = await state();
  assert.ok(s.endPanel, 'a bot taking every right door qualifies and sees the end panel');
  // The panel offers the next round once its button has popped in to its full 560 canvas units.
  await page.waitForFunction(() => {
    const e = window.quizdown.element('Next Button');
    return e && e.alpha > 0.99 && e.interactable && e.right - e.left > 0.99 * 560 * 390 / 1080;
  }, null, { timeout: 20000, polling: 100 });
  const next = await element('Next Button');
  const shot = await screenshot('end-panel.png', [within(next, 0.1, 0.5)]);
  assertHue(shot.colours[0], 'green', 'NEXT');
});

test('preferences survive a reload', async () => {
  await page.goto(address);
  await waitForState((s) => s.menu, 'the menu after a reload');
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
