'use strict';
// Builds content/countries/countries.json and copies the flag PNGs that go
// with it. Every UN member that has both flag renders is listed.

const fs = require('fs');
const path = require('path');
const G = require('./geo_data');
const { isLatin1Printable, stripAccents, compareStrings } = require('./util');

// Shown when a player's country is unknown.
const FALLBACK_ID = 'US';
const SMALL_DIR = 'png100px'; // 100 px wide renders
const LARGE_DIR = 'png250px'; // 250 px wide renders

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// Reads the IHDR of a PNG; throws if the file is not a PNG.
function pngSize(buf, where) {
  if (buf.length < 33 || !buf.subarray(0, 8).equals(PNG_SIGNATURE) ||
      buf.toString('latin1', 12, 16) !== 'IHDR') {
    throw new Error(`not a PNG: ${where}`);
  }
  return { width: buf.readUInt32BE(16), height: buf.readUInt32BE(20) };
}

function sortKey(name) {
  return stripAccents(name).toLowerCase();
}

function generate(worldCountries, flagsRoot, contentDir) {
  const un = worldCountries.filter((c) => c.unMember && c.independent && c.cca2 !== 'VA');
  const entries = [];
  for (const c of un) {
    const id = c.cca2.toUpperCase();
    const file = `${id.toLowerCase()}.png`;
    const small = path.join(flagsRoot, SMALL_DIR, file);
    const large = path.join(flagsRoot, LARGE_DIR, file);
    if (!fs.existsSync(small) || !fs.existsSync(large)) continue;
    const name = G.DISPLAY_NAME[id] || c.name.common;
    if (!isLatin1Printable(name)) throw new Error(`country name outside Latin-1: ${name}`);
    entries.push({ id, name, small, large, file });
  }
  const fallback = entries.find((e) => e.id === FALLBACK_ID);
  if (!fallback) throw new Error(`fallback country ${FALLBACK_ID} missing`);
  const rest = entries.filter((e) => e !== fallback)
    .sort((a, b) => compareStrings(sortKey(a.name), sortKey(b.name)) || compareStrings(a.id, b.id));
  const ordered = [fallback, ...rest];

  // Start from empty folders so a dropped country leaves no stale flag.
  const smallOut = path.join(contentDir, 'countries', 'flags', 'small');
  const largeOut = path.join(contentDir, 'countries', 'flags', 'large');
  for (const dir of [smallOut, largeOut]) {
    fs.rmSync(dir, { recursive: true, force: true });
    fs.mkdirSync(dir, { recursive: true });
  }
  for (const e of ordered) {
    for (const [src, dir, width] of [[e.small, smallOut, 100], [e.large, largeOut, 250]]) {
      const buf = fs.readFileSync(src);
      const size = pngSize(buf, src);
      if (size.width !== width) throw new Error(`${src} is ${size.width} px wide, expected ${width}`);
      fs.writeFileSync(path.join(dir, e.file), buf);
    }
  }
  return {
    countries: ordered.map((e) => ({
      id: e.id,
      name: e.name,
      flagSmall: `countries/flags/small/${e.file}`,
      flagLarge: `countries/flags/large/${e.file}`,
    })),
  };
}

module.exports = { generate };
