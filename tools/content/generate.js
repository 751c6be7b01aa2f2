#!/usr/bin/env node
'use strict';
// Regenerates Quizdown's data-derived content under content/:
//   questions/{multi_choice,free_entry}/geography.json, countries/ (list and
//   flags), names/, quests/, shop/, publisher/.
// Deterministic: running it twice gives identical files.
//
// Usage: cd tools/content && npm install && node generate.js

const path = require('path');
const worldCountries = require('world-countries');
const { writeJson } = require('./lib/util');
const geography = require('./lib/geography');
const countries = require('./lib/countries');
const names = require('./lib/names');
const quests = require('./lib/quests');
const shop = require('./lib/shop');
const publisher = require('./lib/publisher');

const CONTENT = path.resolve(__dirname, '..', '..', 'content');
const FLAGS = path.dirname(require.resolve('svg-country-flags/package.json'));

function countByDifficulty(questions) {
  const out = { 1: 0, 2: 0, 3: 0 };
  for (const q of questions) out[q.difficulty]++;
  return `${questions.length} questions (difficulty 1/2/3: ${out[1]}/${out[2]}/${out[3]})`;
}

function main() {
  const geo = geography.generate(worldCountries);
  writeJson(path.join(CONTENT, 'questions', 'multi_choice', 'geography.json'), geo.multi);
  writeJson(path.join(CONTENT, 'questions', 'free_entry', 'geography.json'), geo.free);
  console.log(`multi_choice/geography.json: ${countByDifficulty(geo.multi.questions)}`);
  console.log(`free_entry/geography.json: ${countByDifficulty(geo.free.questions)}`);

  const list = countries.generate(worldCountries, FLAGS, CONTENT);
  writeJson(path.join(CONTENT, 'countries', 'countries.json'), list);
  console.log(`countries/countries.json: ${list.countries.length} countries with flags`);

  const n = names.generate();
  writeJson(path.join(CONTENT, 'names', 'names.json'), n);
  console.log(`names/names.json: ${n.names.length} names`);

  const q = quests.generate();
  writeJson(path.join(CONTENT, 'quests', 'quests.json'), q);
  console.log(`quests/quests.json: ${q.quests.length} quests`);

  const s = shop.generate();
  writeJson(path.join(CONTENT, 'shop', 'shop_items.json'), s);
  console.log(`shop/shop_items.json: ${s.items.length} items`);

  writeJson(path.join(CONTENT, 'publisher', 'game_infos.json'), publisher.generate());
  console.log('publisher/game_infos.json written');
}

main();
