'use strict';
// Small helpers shared by the content generators. Everything here is
// deterministic so that re-running the generator gives byte-identical files.

const fs = require('fs');
const path = require('path');

// Stable 2-space JSON with a trailing newline, the format all content uses.
function writeJson(file, value) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, JSON.stringify(value, null, 2) + '\n', 'utf8');
}

// mulberry32: tiny seeded PRNG, good enough for shuffling word lists.
function rng(seed) {
  let a = seed >>> 0;
  return function next() {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function shuffled(list, rand) {
  const out = list.slice();
  for (let i = out.length - 1; i > 0; i--) {
    const j = Math.floor(rand() * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

// The game's fonts are only guaranteed to cover Latin-1, so every shown
// string must stay inside printable ASCII plus the Latin-1 supplement.
function isLatin1Printable(s) {
  for (const ch of s) {
    const c = ch.codePointAt(0);
    if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c > 0xff) return false;
  }
  return true;
}

function stripAccents(s) {
  return s.normalize('NFD').replace(/[\u0300-\u036f]/g, '').normalize('NFC');
}

function levenshtein(a, b) {
  a = a.toLowerCase();
  b = b.toLowerCase();
  const d = Array.from({ length: a.length + 1 }, (_, i) => [i]);
  for (let j = 1; j <= b.length; j++) d[0][j] = j;
  for (let i = 1; i <= a.length; i++) {
    for (let j = 1; j <= b.length; j++) {
      d[i][j] = Math.min(d[i - 1][j] + 1, d[i][j - 1] + 1,
        d[i - 1][j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1));
    }
  }
  return d[a.length][b.length];
}

// Great-circle distance in km between [lat, lng] pairs; used to rank
// wrong answers so the nearest (most confusable) ones come first.
function distanceKm(p, q) {
  const r = Math.PI / 180;
  const dLat = (q[0] - p[0]) * r;
  const dLng = (q[1] - p[1]) * r;
  const h = Math.sin(dLat / 2) ** 2 +
    Math.cos(p[0] * r) * Math.cos(q[0] * r) * Math.sin(dLng / 2) ** 2;
  return 2 * 6371 * Math.asin(Math.sqrt(h));
}

function compareStrings(a, b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

module.exports = {
  writeJson, rng, shuffled, isLatin1Printable, stripAccents, levenshtein,
  distanceKm, compareStrings,
};
