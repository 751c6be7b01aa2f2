'use strict';
// Builds the geography questions (multiple choice and free entry) from the
// world-countries data plus the hand-made knowledge in geo_data.js.
//
// Every question is one fact; each fact goes into exactly one file, so the
// same fact is never asked twice. Wrong answers are ranked by distance from
// the country asked about, since neighbours are what players confuse.

const G = require('./geo_data');
const {
  isLatin1Printable, stripAccents, levenshtein, distanceKm, compareStrings, rng, shuffled,
} = require('./util');

const MC_MAX_ANSWER = 24;
const FE_MAX_ANSWER = 20;
const MAX_QUESTION = 90;

// How many questions of each difficulty each file gets (about 300 and 150,
// split 50/30/20).
const QUOTA = {
  multi: { 1: 150, 2: 93, 3: 63 },
  free: { 1: 75, 2: 45, 3: 30 },
};

// Questions one kind may put in one file: each kind asks in one wording, and a player who meets the same
// wording again and again tires of it. check-content holds every wording to 3 % of the whole bank
// (about 1,400 questions).
const KIND_CAP = 42;

// When a difficulty bucket has more facts than its quota, each kind gets a
// share in proportion to its weight (capitals are the classic question).
const KIND_WEIGHT = {
  multi: { capital: 4, currency: 3, border: 3, continent: 1, calling: 1 },
  free: { neighbour: 100, capital: 6, currency: 3, continent: 1 },
};

function upper(s) {
  return s.toUpperCase();
}

function words(s) {
  return stripAccents(s).toLowerCase().split(/[^a-z]+/).filter((w) => w.length >= 4);
}

function sharesWord(a, b) {
  const wb = new Set(words(b));
  return words(a).some((w) => wb.has(w));
}

// Different words for the same thing ("crown" in three languages).
const SAME_MEANING = [['krona', 'krone', 'koruna']];

// Wrong answers that are too close to the right one (Kingston/Kingstown,
// Krona/Krone, Rial/Riyal, Guinea/Equatorial Guinea) would be trick
// questions.
function tooSimilar(a, b) {
  if (a.toLowerCase() === b.toLowerCase()) return true;
  const [la, lb] = [a.toLowerCase(), b.toLowerCase()];
  if (SAME_MEANING.some((g) => g.includes(la) && g.includes(lb))) return true;
  if (levenshtein(stripAccents(a), stripAccents(b)) <= 2) return true;
  return sharesWord(a, b);
}

function loadCountries(worldCountries) {
  const un = worldCountries.filter((c) => c.unMember && c.independent && c.cca2 !== 'VA');
  const a3 = new Map(un.map((c) => [c.cca3, c.cca2]));
  return un.map((c) => {
    const id = c.cca2;
    const name = G.DISPLAY_NAME[id] || c.name.common;
    const currencies = Object.keys(c.currencies || {});
    return {
      id,
      name,
      inSentence: G.NAME_IN_SENTENCE[id] || name,
      latlng: c.latlng,
      region: c.region,
      subregion: c.subregion,
      capitals: c.capital || [],
      capital: G.CAPITAL_DISPLAY[id] || (c.capital || [])[0] || '',
      currencies,
      currencyNames: Object.fromEntries(currencies.map((k) => [k, c.currencies[k].name])),
      // Neighbours outside the UN list (territories, disputed areas) are
      // dropped; countries bordering one of those are excluded by hand.
      borders: c.borders.map((b) => a3.get(b)).filter(Boolean),
      idd: c.idd,
    };
  }).sort((x, y) => compareStrings(x.id, y.id));
}

function nearestFirst(c, others) {
  return others
    .filter((o) => o.id !== c.id)
    .map((o) => ({ o, d: distanceKm(c.latlng, o.latlng) }))
    .sort((x, y) => x.d - y.d || compareStrings(x.o.id, y.o.id))
    .map((x) => x.o);
}

// Picks up to `count` wrong answers in order, skipping ones too close to the
// right answer or to each other.
function pickWrong(right, candidates, count) {
  const chosen = [];
  for (const cand of candidates) {
    if (!cand || cand.length > MC_MAX_ANSWER || !isLatin1Printable(cand)) continue;
    if (tooSimilar(cand, right)) continue;
    if (chosen.some((w) => tooSimilar(w, cand))) continue;
    chosen.push(cand);
    if (chosen.length === count) break;
  }
  return chosen.length === count ? chosen : null;
}

// Accepted variants for typed answers: given extras plus accent-free and
// hyphen/space forms, minus anything equal to the answer after upper-casing.
// A variant longer than the answer field could never be typed whole, so it
// is left out.
function acceptedVariants(answer, extras) {
  const base = [upper(answer), ...extras.map(upper)];
  const out = [];
  for (const v of base) {
    for (const w of [v, stripAccents(v), v.replace(/-/g, ' '), stripAccents(v).replace(/-/g, ' ')]) {
      if (w !== upper(answer) && !out.includes(w) && isLatin1Printable(w) && w.length <= FE_MAX_ANSWER) out.push(w);
    }
  }
  return out;
}

// "Jamaican dollar" -> "JAMAICAN DOLLARS": each name whose last word has an
// English plural players type, with that word made plural.
function currencyPlurals(names) {
  const out = [];
  for (const name of names) {
    const words = upper(name).split(' ');
    const plural = G.CURRENCY_WORD_PLURAL[words[words.length - 1]];
    if (!plural) continue;
    words[words.length - 1] = plural;
    out.push(words.join(' '));
  }
  return out;
}

function plainCapital(cap) {
  return /^[\p{L} .,-]+$/u.test(cap) && !/'/.test(cap);
}

function currencyUnit(code, name) {
  if (G.CURRENCY_UNIT[code]) return G.CURRENCY_UNIT[code];
  if (code === 'EUR') return 'Euro';
  const last = name.trim().split(/\s+/).pop();
  return last.charAt(0).toUpperCase() + last.slice(1);
}

// A country's own currency: the only one it lists, issued by itself (ISO
// 4217 codes start with the issuer's country code).
function ownCurrency(c) {
  if (c.currencies.length !== 1) return null;
  const code = c.currencies[0];
  if (code === 'EUR') return G.EURO_AREA.has(c.id) ? code : null;
  if (code.slice(0, 2) !== c.id) return null;
  return code;
}

// The unit a country uses, for wrong answers: own currency, or the euro.
function shownUnit(c) {
  if (c.currencies.length !== 1) return null;
  const code = c.currencies[0];
  const unit = currencyUnit(code, c.currencyNames[code]);
  return unit.includes("'") ? null : unit;
}

function continentOf(c) {
  if (c.region === 'Americas') {
    if (c.subregion === 'South America') return 'South America';
    if (c.subregion === 'North America') return 'North America';
    return null; // Central America and the Caribbean depend on the model
  }
  return ['Europe', 'Asia', 'Africa', 'Oceania'].includes(c.region) ? c.region : null;
}

// Most plausible wrong continents first.
function wrongContinents(c, right) {
  switch (right) {
    case 'Europe': return ['Asia', 'Africa', 'North America'];
    case 'Africa':
      return c.subregion === 'Northern Africa'
        ? ['Asia', 'Europe', 'South America'] : ['Asia', 'South America', 'Europe'];
    case 'Asia':
      if (c.subregion === 'South-Eastern Asia') return ['Oceania', 'Africa', 'Europe'];
      if (c.subregion === 'Western Asia') return ['Africa', 'Europe', 'Oceania'];
      return ['Europe', 'Africa', 'Oceania'];
    case 'South America': return ['North America', 'Africa', 'Europe'];
    case 'Oceania': return ['Asia', 'South America', 'Africa'];
    default: return null;
  }
}

// Countries that do not border `t`, neighbours of its neighbours first (the
// ones players think might touch it), each group nearest first.
function plausibleNonNeighbours(t, countries) {
  const byId = new Map(countries.map((c) => [c.id, c]));
  const second = new Set();
  for (const n of t.borders) for (const m of byId.get(n).borders) second.add(m);
  const rest = nearestFirst(t, countries).filter((o) => !t.borders.includes(o.id));
  return [...rest.filter((o) => second.has(o.id)), ...rest.filter((o) => !second.has(o.id))];
}

function pairKey(a, b) {
  return [a, b].sort().join('-');
}

function buildFacts(countries) {
  const byId = new Map(countries.map((c) => [c.id, c]));
  const tricky = new Set(G.BORDER_TRICKY_PAIRS.map(([a, b]) => pairKey(a, b)));
  const facts = [];
  const fail = (msg) => { throw new Error(msg); };

  // Capitals --------------------------------------------------------------
  const capitalPool = countries.filter((c) => !G.CAPITAL_NOT_A_DISTRACTOR.has(c.id));
  for (const c of countries) {
    if (G.CAPITAL_EXCLUDED[c.id]) continue;
    if (c.capitals.length !== 1) continue;
    const cap = c.capital;
    if (!plainCapital(cap) || !isLatin1Printable(cap) || cap.length > MC_MAX_ANSWER) continue;
    // "Mexico City", "Kuwait City", "Luxembourg": the name gives it away.
    if (sharesWord(cap, c.name)) continue;
    const difficulty = G.CAPITAL_D1.has(c.id) ? 1 : G.CAPITAL_D2.has(c.id) ? 2 : 3;
    const famous = G.FAMOUS_CITIES[c.id] || [];
    const near = nearestFirst(c, capitalPool)
      .map((o) => o.capital)
      .filter((x) => plainCapital(x));
    const extras = G.CAPITAL_VARIANTS[c.id] || [];
    const wrong = pickWrong(cap, [...famous, ...near]
      .filter((x) => !extras.some((e) => upper(e) === upper(x))), 3);
    if (!wrong) fail(`no wrong answers for capital of ${c.id}`);
    facts.push({
      kind: 'capital', key: `capital:${c.id}`, difficulty, id: c.id,
      multi: {
        question: `What is the capital of ${c.inSentence}?`,
        answers: [cap, ...wrong],
      },
      free: upper(cap).length <= FE_MAX_ANSWER ? {
        question: `Type the capital of ${c.inSentence}.`,
        answers: [cap],
        acceptedAnswers: acceptedVariants(cap, extras),
      } : null,
    });
  }

  // Currencies ------------------------------------------------------------
  for (const c of countries) {
    if (G.CURRENCY_EXCLUDED[c.id]) continue;
    const code = ownCurrency(c);
    if (!code) continue;
    const unit = currencyUnit(code, c.currencyNames[code]);
    if (!isLatin1Printable(unit) || unit.length > MC_MAX_ANSWER) fail(`bad unit ${code} ${unit}`);
    const difficulty = code === 'EUR' ? (G.EURO_D1.has(c.id) ? 1 : 2)
      : G.CURRENCY_D1.has(c.id) ? 1 : G.CURRENCY_D2.has(c.id) ? 2 : 3;
    const notWrong = G.UNIT_NOT_A_DISTRACTOR[c.id] || [];
    const near = nearestFirst(c, countries).map(shownUnit).filter((u) => !notWrong.includes(u));
    const wrong = pickWrong(unit, near, 3);
    if (!wrong) fail(`no wrong answers for currency of ${c.id}`);
    const fullName = stripAccents(c.currencyNames[code]);
    const extras = [code, ...(G.CURRENCY_VARIANTS[code] || [])];
    if (code !== 'EUR') extras.unshift(fullName);
    extras.push(...currencyPlurals([unit, ...extras]));
    facts.push({
      kind: 'currency', key: `currency:${c.id}`, difficulty, id: c.id,
      multi: {
        question: `What is the currency of ${c.inSentence}?`,
        answers: [unit, ...wrong],
      },
      free: upper(unit).length <= FE_MAX_ANSWER && !unit.includes(' ') ? {
        question: `Type the currency of ${c.inSentence}.`,
        answers: [unit],
        acceptedAnswers: acceptedVariants(unit, extras.filter(isLatin1Printable)),
      } : null,
    });
  }

  // Only neighbour (free entry) ------------------------------------------
  const usedPairs = new Set();
  for (const [id, [nid, difficulty]] of Object.entries(G.ONLY_NEIGHBOUR)) {
    const c = byId.get(id);
    const n = byId.get(nid);
    if (!c || !n) fail(`unknown only-neighbour ${id}`);
    if (c.borders.length !== 1 || c.borders[0] !== nid) {
      fail(`${id} is listed with the single neighbour ${nid} but the data says ${c.borders}`);
    }
    usedPairs.add(pairKey(id, nid));
    facts.push({
      kind: 'neighbour', key: `border:${pairKey(id, nid)}`, difficulty, id,
      multi: null,
      free: {
        question: `Type the only country that shares a land border with ${c.inSentence}.`,
        answers: [n.name],
        acceptedAnswers: acceptedVariants(n.name, G.COUNTRY_VARIANTS[nid] || []),
      },
    });
  }

  // Borders (multiple choice) ----------------------------------------------
  const borderOk = (c) => !G.BORDER_EXCLUDED.has(c.id) && c.name.length <= MC_MAX_ANSWER;
  const targets = countries.filter(borderOk)
    .sort((a, b) => G.tier(a.id) - G.tier(b.id) || compareStrings(a.name, b.name));
  for (const t of targets) {
    const neighbours = t.borders.map((b) => byId.get(b))
      .filter((n) => borderOk(n) && !tricky.has(pairKey(t.id, n.id)) &&
        !usedPairs.has(pairKey(t.id, n.id)))
      .sort((a, b) => G.tier(a.id) - G.tier(b.id) || compareStrings(a.name, b.name));
    if (neighbours.length === 0) continue;
    const n = neighbours[0];
    const candidates = plausibleNonNeighbours(t, countries)
      .filter((o) => o.id !== n.id && borderOk(o) && !tricky.has(pairKey(t.id, o.id)))
      .map((o) => o.name);
    const wrong = pickWrong(n.name, candidates, 3);
    if (!wrong) continue;
    usedPairs.add(pairKey(t.id, n.id));
    facts.push({
      kind: 'border', key: `border:${pairKey(t.id, n.id)}`,
      difficulty: Math.max(G.tier(t.id), G.tier(n.id)), id: t.id,
      multi: {
        question: `Which of these countries shares a land border with ${t.inSentence}?`,
        answers: [n.name, ...wrong],
      },
      free: null,
    });
  }

  // Borders shared with two countries (multiple choice) ----------------------
  // "Which country shares a land border with both Belgium and Poland?" Only
  // asked when exactly one country borders both; wrong answers border one
  // of the two.
  const touches = (a, b) => a.borders.includes(b.id) || tricky.has(pairKey(a.id, b.id));
  for (const z of targets.filter((c) => G.tier(c.id) === 1)) {
    const free = z.borders.map((b) => byId.get(b))
      .filter((n) => borderOk(n) && G.tier(n.id) <= 2 && !tricky.has(pairKey(z.id, n.id)) &&
        !usedPairs.has(pairKey(z.id, n.id)))
      .sort((a, b) => G.tier(a.id) - G.tier(b.id) || compareStrings(a.name, b.name));
    let made = false;
    for (let i = 0; i < free.length && !made; i++) {
      for (let j = i + 1; j < free.length && !made; j++) {
        const [x, y] = [free[i], free[j]];
        const both = countries.filter((o) => touches(o, x) && touches(o, y));
        if (both.length !== 1 || both[0].id !== z.id) continue;
        const oneSide = nearestFirst(z, countries)
          .filter((o) => o.id !== x.id && o.id !== y.id && borderOk(o) &&
            (o.borders.includes(x.id) || o.borders.includes(y.id)) &&
            !tricky.has(pairKey(o.id, x.id)) && !tricky.has(pairKey(o.id, y.id)));
        const wrong = pickWrong(z.name, oneSide.map((o) => o.name), 3);
        if (!wrong) continue;
        const [first, second] = [x, y].sort((a, b) => compareStrings(a.name, b.name));
        usedPairs.add(pairKey(z.id, x.id));
        usedPairs.add(pairKey(z.id, y.id));
        facts.push({
          kind: 'border', key: `border:${pairKey(z.id, x.id)}+${pairKey(z.id, y.id)}`,
          difficulty: Math.max(G.tier(z.id), G.tier(x.id), G.tier(y.id)), id: z.id,
          multi: {
            question: `Which country shares a land border with both ${first.inSentence} and ${second.inSentence}?`,
            answers: [z.name, ...wrong],
          },
          free: null,
        });
        made = true;
      }
    }
  }

  // Continents --------------------------------------------------------------
  for (const c of countries) {
    if (G.CONTINENT_EXCLUDED.has(c.id) || G.CONTINENT_TOO_OBVIOUS.has(c.id)) continue;
    const right = continentOf(c);
    if (!right || right === 'North America') continue;
    const difficulty = G.CONTINENT_HARD.has(c.id) ? 3 : G.tier(c.id) <= 2 ? 1 : 2;
    const verb = G.PLURAL_NAME.has(c.id) ? 'are' : 'is';
    facts.push({
      kind: 'continent', key: `continent:${c.id}`, difficulty, id: c.id,
      multi: {
        question: `On which continent ${verb} ${c.inSentence}?`,
        answers: [right, ...wrongContinents(c, right)],
      },
      free: {
        question: `Type the continent that ${c.inSentence} ${verb} on.`,
        answers: [right],
        acceptedAnswers: right === 'South America' ? ['S. AMERICA', 'S AMERICA'] : [],
      },
    });
  }

  // Calling codes -------------------------------------------------------------
  const codeOf = (c) => (c.idd && c.idd.root && c.idd.suffixes && c.idd.suffixes.length === 1
    ? c.idd.root + c.idd.suffixes[0] : null);
  const codeCount = new Map();
  for (const c of countries) {
    const k = codeOf(c);
    if (k) codeCount.set(k, (codeCount.get(k) || 0) + 1);
  }
  for (const c of countries) {
    const code = codeOf(c);
    if (!code || codeCount.get(code) !== 1 || !/^\+\d{2,3}$/.test(code)) continue;
    if (G.tier(c.id) !== 1 || c.name.length > MC_MAX_ANSWER) continue;
    const candidates = nearestFirst(c, countries)
      .filter((o) => codeOf(o) !== code && o.name.length <= MC_MAX_ANSWER)
      .map((o) => o.name);
    const wrong = pickWrong(c.name, candidates, 3);
    if (!wrong) fail(`no wrong answers for calling code of ${c.id}`);
    facts.push({
      kind: 'calling', key: `calling:${c.id}`, difficulty: G.CALLING_D2.has(c.id) ? 2 : 3,
      id: c.id,
      multi: {
        question: `Which country has the international calling code ${code}?`,
        answers: [c.name, ...wrong],
      },
      free: null,
    });
  }
  return facts;
}

// Splits facts between the two files by difficulty quota. Free entry goes
// first since fewer kinds can be typed; within a bucket, kinds are kept in
// priority order and countries in a fixed order, so the split is stable.
function allocate(facts) {
  const taken = new Set();
  const out = { multi: [], free: [] };
  // Capitals and currencies alternate between the files within each
  // difficulty, so both get a fair share of the classic questions.
  const alternating = new Map();
  for (const kind of ['capital', 'currency']) {
    for (const d of [1, 2, 3]) {
      facts.filter((f) => f.kind === kind && f.difficulty === d && f.free)
        .sort((a, b) => compareStrings(a.key, b.key))
        .forEach((f, i) => alternating.set(f.key, i % 3 === 2 ? 'multi' : 'free'));
    }
  }
  for (const file of ['free', 'multi']) {
    const perKind = new Map();
    for (const d of [1, 2, 3]) {
      const queues = new Map();
      for (const kind of Object.keys(KIND_WEIGHT[file])) {
        const list = facts
          .filter((f) => f.kind === kind && f[file] && f.difficulty === d && !taken.has(f.key) &&
            (file === 'multi' || !alternating.has(f.key) || alternating.get(f.key) === file))
          .sort((a, b) => compareStrings(a.key, b.key));
        // A fixed-seed shuffle decides which facts are left over, so the
        // cut does not always fall on the end of the alphabet.
        queues.set(kind, shuffled(list, rng(1000 * d + kind.length)));
      }
      for (const f of weightedRoundRobin(queues, KIND_WEIGHT[file], QUOTA[file][d], perKind)) {
        taken.add(f.key);
        out[file].push(f);
      }
    }
  }
  return out;
}

// Takes `count` items from the queues, each kind in proportion to its
// weight; a kind that runs out, or reaches KIND_CAP in `perKind` (the
// file's count so far, updated), leaves its share to the others.
function weightedRoundRobin(queues, weights, count, perKind) {
  const credit = new Map([...queues.keys()].map((k) => [k, 0]));
  const picked = [];
  while (picked.length < count) {
    const live = [...queues.keys()]
      .filter((k) => queues.get(k).length > 0 && (perKind.get(k) || 0) < KIND_CAP);
    if (live.length === 0) break;
    const total = live.reduce((s, k) => s + weights[k], 0);
    for (const k of live) credit.set(k, credit.get(k) + weights[k]);
    const best = live.reduce((a, b) => (credit.get(b) > credit.get(a) ? b : a));
    credit.set(best, credit.get(best) - total);
    perKind.set(best, (perKind.get(best) || 0) + 1);
    picked.push(queues.get(best).shift());
  }
  return picked;
}

function toQuestion(fact, file) {
  const q = fact[file];
  return {
    question: q.question,
    answers: q.answers,
    acceptedAnswers: file === 'free' ? q.acceptedAnswers : [],
    difficulty: fact.difficulty,
    typeNumerical: false,
  };
}

// Guards against a generator bug writing content that breaks the rules.
function validate(questions, file) {
  const seen = new Set();
  for (const q of questions) {
    const where = `${file}: ${q.question}`;
    if (q.question.length > MAX_QUESTION) throw new Error(`too long: ${where}`);
    if (seen.has(q.question)) throw new Error(`duplicate: ${where}`);
    seen.add(q.question);
    const all = [q.question, ...q.answers, ...q.acceptedAnswers];
    if (!all.every(isLatin1Printable)) throw new Error(`non Latin-1 text: ${where}`);
    if (file === 'multi') {
      if (q.answers.length !== 4) throw new Error(`need 4 answers: ${where}`);
      if (new Set(q.answers.map((a) => a.toLowerCase())).size !== 4) throw new Error(`answers not distinct: ${where}`);
      if (q.answers.some((a) => a.length > MC_MAX_ANSWER)) throw new Error(`answer too long: ${where}`);
    } else {
      if (q.answers.length !== 1) throw new Error(`need 1 answer: ${where}`);
      if (upper(q.answers[0]).length > FE_MAX_ANSWER) throw new Error(`answer too long: ${where}`);
      const ups = [upper(q.answers[0]), ...q.acceptedAnswers.map(upper)];
      if (new Set(ups).size !== ups.length) throw new Error(`case-only variant: ${where}`);
    }
  }
}

function kindOrder(a, b) {
  const kinds = ['capital', 'currency', 'neighbour', 'border', 'continent', 'calling'];
  return kinds.indexOf(a.kind) - kinds.indexOf(b.kind) || compareStrings(a.key, b.key);
}

function generate(worldCountries) {
  const countries = loadCountries(worldCountries);
  const facts = buildFacts(countries);
  const keys = new Set();
  for (const f of facts) {
    if (keys.has(f.key)) throw new Error(`fact asked twice: ${f.key}`);
    keys.add(f.key);
  }
  const split = allocate(facts);
  const multi = split.multi.sort(kindOrder).map((f) => toQuestion(f, 'multi'));
  const free = split.free.sort(kindOrder).map((f) => toQuestion(f, 'free'));
  validate(multi, 'multi');
  validate(free, 'free');
  return {
    multi: { category: 'geography', questions: multi },
    free: { category: 'geography', questions: free },
    facts,
    split,
  };
}

module.exports = { generate };
