// Draws the web app's icons (web/icons/*.png): the game's orange badge with a white ring and tail on deep
// blue. Run with `node tools/web/make_icons.js` after changing the drawing; the PNGs are committed.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const DEEP_BLUE = [0x26, 0x3a, 0x8c];
const ORANGE = [0xff, 0x8a, 0x3d];
const WHITE = [0xff, 0xff, 0xff];
const SHADOW = [0x1b, 0x23, 0x40];

function crc32(bytes) {
  let c = ~0;
  for (const b of bytes) {
    c ^= b;
    for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function png(size, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  const rows = Buffer.alloc((size * 4 + 1) * size);
  for (let y = 0; y < size; y++) rgba.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
                        chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// Signed distance to a rounded box centred at 0 with half size h and corner radius r.
function roundedBox(x, y, h, r) {
  const qx = Math.abs(x) - h + r, qy = Math.abs(y) - h + r;
  return Math.min(Math.max(qx, qy), 0) + Math.hypot(Math.max(qx, 0), Math.max(qy, 0)) - r;
}

// Coverage of a shape from its distance in pixels (a one-pixel soft edge).
function cover(distance) { return Math.max(0, Math.min(1, 0.5 - distance)); }

function draw(size, fullBleed) {
  const rgba = Buffer.alloc(size * size * 4);
  const unit = size / 2;
  const badge = fullBleed ? 0.62 : 0.78;  // half size of the orange badge, in units of half the icon
  for (let py = 0; py < size; py++) {
    for (let px = 0; px < size; px++) {
      const x = (px + 0.5 - unit) / unit, y = (py + 0.5 - unit) / unit;
      const px1 = 1 / unit;
      let colour = [0, 0, 0], alpha = 0;
      const paint = (c, a) => {
        colour = colour.map((v, i) => v * (1 - a) + c[i] * a);
        alpha = alpha + a * (1 - alpha);
      };
      paint(DEEP_BLUE, fullBleed ? 1 : cover(roundedBox(x, y, 1, 0.36) / px1));
      paint(SHADOW, 0.35 * cover(roundedBox(x, y - 0.05, badge, 0.3) / px1));
      paint(ORANGE, cover(roundedBox(x, y, badge, 0.3) / px1));
      const ringRadius = badge * 0.52, ringWidth = badge * 0.17;
      const ring = Math.abs(Math.hypot(x, y + badge * 0.04) - ringRadius) - ringWidth / 2;
      // The tail: a short bar from the ring's lower right, down and out.
      const tx = x - badge * 0.38, ty = y - badge * 0.36;
      const along = (tx + ty) / Math.SQRT2, across = (tx - ty) / Math.SQRT2;
      const tail = Math.max(Math.abs(along) - badge * 0.2, Math.abs(across) - ringWidth / 2);
      paint(WHITE, cover(Math.min(ring, tail) / px1));
      const o = (py * size + px) * 4;
      rgba[o] = Math.round(alpha ? colour[0] / alpha : 0);
      rgba[o + 1] = Math.round(alpha ? colour[1] / alpha : 0);
      rgba[o + 2] = Math.round(alpha ? colour[2] / alpha : 0);
      rgba[o + 3] = Math.round(alpha * 255);
    }
  }
  return png(size, rgba);
}

const out = path.join(__dirname, '..', '..', 'web', 'icons');
fs.mkdirSync(out, { recursive: true });
fs.writeFileSync(path.join(out, 'icon-192.png'), draw(192, false));
fs.writeFileSync(path.join(out, 'icon-512.png'), draw(512, false));
fs.writeFileSync(path.join(out, 'icon-maskable-512.png'), draw(512, true));
console.log('icons written to ' + out);
