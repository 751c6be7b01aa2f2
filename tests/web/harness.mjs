// What the browser tests share: the static server on the laid-out web build, headless Chromium with a phone
// (390 x 844 CSS pixels at 3 device pixels each, touch), and the game's own answers about itself.
//
// QUIZDOWN_SITE: the laid-out web build (default build/web/site); QUIZDOWN_SHOTS: where the screenshots go
// (default build/web/screenshots); CHROMIUM: the browser (default /usr/bin/chromium).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = process.env.QUIZDOWN_SITE || path.join(root, 'build', 'web', 'site');
const shots = process.env.QUIZDOWN_SHOTS || path.join(root, 'build', 'web', 'screenshots');
const executablePath = process.env.CHROMIUM || '/usr/bin/chromium';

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

// Every request the server answers, as the server sends it: its path and its bytes on the wire (status
// line, headers and the body as sent, compressed or not). The browser's own accounts leave out what its
// offline worker fetches; this does not.
function countingProxy(target) {
  const requests = [];
  const proxy = http.createServer((request, response) => {
    const forward = http.request(`${target}${request.url.slice(1)}`, { method: request.method, headers: request.headers }, (answer) => {
      const entry = { path: request.url, status: answer.statusCode, bytes: 0 };
      requests.push(entry);
      const head = answer.rawHeaders.reduce((sum, text) => sum + text.length + 2, `HTTP/1.1 ${answer.statusCode} ${answer.statusMessage}\r\n\r\n`.length);
      entry.bytes += head;
      response.writeHead(answer.statusCode, answer.statusMessage, answer.rawHeaders);
      answer.on('data', (chunk) => { entry.bytes += chunk.length; });
      answer.pipe(response);
    });
    forward.on('error', (error) => { response.writeHead(502); response.end(String(error)); });
    request.pipe(forward);
  });
  return { proxy, requests };
}

// The site served as `scripts/run --web` serves it, behind a proxy that counts what is sent; resolves to
// its address, the requests so far and a way to stop it.
export async function startServer() {
  assert.ok(fs.existsSync(path.join(site, 'quizdown.wasm')), `no web build in ${site}: run scripts/build web`);
  const port = await freePort();
  const server = spawn('http-server', [site, '-a', '127.0.0.1', '-p', String(port), '-g', '-c0', '-d', 'false', '-s'], {
    env: { ...process.env, NODE_PATH: '/usr/share/nodejs', NODE_NO_WARNINGS: '1' },
    stdio: ['ignore', 'inherit', 'inherit'],
  });
  const { proxy, requests } = countingProxy(`http://127.0.0.1:${port}/`);
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  const address = `http://127.0.0.1:${proxy.address().port}/`;
  const stop = () => { proxy.close(); server.kill(); };
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(address)).ok) {
        requests.length = 0;
        return { address, requests, stop };
      }
    } catch { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  stop();
  throw new Error('the static server did not start');
}

// A phone-sized page in headless Chromium; the vibrations the game asks for are recorded in
// window.vibrations (headless Chromium has no motor).
export async function launchPhone() {
  const browser = await chromium.launch({ executablePath, args: ['--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] });
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  await context.addInitScript(() => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return true; };
  });
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  page.on('console', (message) => { if (message.type() === 'error') console.log(`page console: ${message.text()}`); });
  return { browser, context, page };
}

export const centre = (box) => ({ x: (box.left + box.right) / 2, y: (box.top + box.bottom) / 2 });
// A point inside an element, as shares of its width and height from its top left.
export const within = (box, fx, fy) => ({ x: box.left + (box.right - box.left) * fx, y: box.top + (box.bottom - box.top) * fy });

export function assertHue(colour, expected, what) {
  const [r, g, b] = colour;
  const ok = {
    green: g > r + 40 && g > b + 20,
    red: r > g + 40 && r > b + 40,
    white: r > 215 && g > 215 && b > 215,
    blue: b > r + 40 && b > g,
  }[expected];
  assert.ok(ok, `${what} should be ${expected}, is rgb(${colour.map(Math.round).join(', ')})`);
}

// The game on one page, asked through window.quizdown and played by touch.
export class Game {
  constructor(context, page) {
    this.context = context;
    this.page = page;
  }

  state() { return this.page.evaluate(() => window.quizdown.state()); }
  element(p) { return this.page.evaluate((p) => window.quizdown.element(p), p); }
  object(p) { return this.page.evaluate((p) => window.quizdown.object(p), p); }

  // `predicate` runs in the page, so it may not use the test's variables: give it as text to put them in.
  waitForState(predicate, what, timeout = 60000) {
    return this.page.waitForFunction(`(() => { const s = window.quizdown && window.quizdown.state(); return !!s && (${predicate})(s); })()`,
      null, { timeout, polling: 100 }).catch(async (error) => {
      // Where the game stood, so that a slow machine and a stuck game can be told apart.
      const last = await this.page.evaluate(() => window.quizdown && window.quizdown.state()).catch(() => null);
      throw new Error(`waiting for ${what}: ${error.message}; the game: ${JSON.stringify(last)}`);
    });
  }

  // Waits until an element is fully shown and takes presses; its box.
  async shown(pathName, timeout = 20000) {
    await this.page.waitForFunction((p) => { const e = window.quizdown.element(p); return e && e.alpha > 0.99 && e.interactable; },
      pathName, { timeout, polling: 100 }).catch((error) => { throw new Error(`waiting for ${pathName}: ${error.message}`); });
    return this.element(pathName);
  }

  // Taps an element once it is fully shown and takes presses.
  async tap(pathName) {
    const at = centre(await this.shown(pathName));
    await this.page.touchscreen.tap(at.x, at.y);
  }

  // One finger through the browser's own touch events: down at the first point, along the others a few
  // frames apart, held there for `holdMs`, lifted. `during` runs while it is still held.
  async drag(points, { stepMs = 30, holdMs = 0, during } = {}) {
    const cdp = await this.context.newCDPSession(this.page);
    const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] });
    await touch('touchStart', points[0]);
    for (const p of points.slice(1)) {
      await touch('touchMove', p);
      await this.page.waitForTimeout(stepMs);
    }
    if (holdMs) await this.page.waitForTimeout(holdMs);
    const result = during ? await during() : undefined;
    await touch('touchEnd', points[points.length - 1]);
    await cdp.detach();
    return result;
  }

  // The page's screenshot, saved, with the mean colours of small squares of it around CSS points. The PNG
  // is decoded by the browser itself, on a page of its own.
  async screenshot(name, points = []) {
    fs.mkdirSync(shots, { recursive: true });
    const png = await this.page.screenshot({ path: path.join(shots, name) });
    const decoder = await this.context.newPage();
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
}

// The reference for the game's start: milliseconds from navigation to the first frame of a bare WebGL 2
// page on the same origin (a canvas the page's size, cleared in its first animation frame, when the game's
// page counts its own first frame too), in this browser.
export async function bareWebGLFirstFrame(context, address) {
  const bare = await context.newPage();
  const url = `${address}bare-reference.html`;
  await bare.route(url, (route) => route.fulfill({ contentType: 'text/html', body: `<!DOCTYPE html>
<html><body style="margin:0"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas><script>
const c = document.getElementById('c');
c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
const gl = c.getContext('webgl2', { alpha: false, antialias: false });
requestAnimationFrame(() => { gl.clearColor(0.15, 0.23, 0.55, 1); gl.clear(gl.COLOR_BUFFER_BIT); window.firstFrame = performance.now(); });
</script></body></html>` }));
  try {
    await bare.goto(url);
    await bare.waitForFunction(() => window.firstFrame !== undefined);
    return await bare.evaluate(() => window.firstFrame);
  } finally {
    await bare.close();
  }
}
