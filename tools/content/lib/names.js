'use strict';
// Opponent names: a hand-written set plus names built from word lists with a
// fixed seed, in several styles so a lobby looks like real players.
//
// Word lists are chosen so no combination forms a brand, a character or a
// rude word; BLOCKED catches the few combinations that still would.

const { rng, shuffled, isLatin1Printable } = require('./util');

const MAX_LENGTH = 14;
const TARGET = 360;

const HAND_MADE = [
  'PixelPanda', 'Marta_92', 'luca.r', 'QuizWhiz', 'Nordlys', 'TriviaTiger',
  'FactHunter', 'NapQueen', 'CoffeeFirst', 'TeaTime', 'PizzaFriday',
  'CouchPilot', 'LuckyGuess', 'JustGuessing', 'NotARobot', 'OneMoreRound',
  'SundayQuiz', 'AskMeLater', 'BrainyBee', 'KnowItAll', 'Mistral', 'Zephyr',
  'Solstice', 'Kestrel', 'Tundra', 'Fjordling', 'Monsoon', 'Ember', 'Quokka',
  'Saffron', 'Juniper', 'Marzipan', 'Tamarind', 'Björn_77', 'Zoë.m',
  'Søren.k', 'Inès_04', 'Joaquín', 'Mañana', 'Frühling', 'Élodie.b',
  'Gaël_21', 'Ørjan', 'Íris.v', 'Åsa.lind', 'Ñandú', 'xXNovaXx', 'NovaGG', 'kiwi_gg', 'MrWaffles', 'MsPretzel', 'DJNoodle',
  'ProNoob', 'Noob4Life', 'nightowl', 'EarlyBird', 'ZigZag',
  'Bubbles', 'Sprinkles', 'Doodlebug', 'Whirlwind', 'Tumbleweed',
  'Snowdrop', 'Bramble', 'Thistle', 'Pumpernickel', 'Gingersnap', 'Mochi',
  'Churro', 'Baklava', 'Paprika', 'Wasabi', 'Pistachio', 'Cardamom',
  'Honeydew', 'Kumquat', 'Rutabaga', 'Parsnip', 'Artichoke', 'Cobblestone',
  'Lighthouse', 'Windmill', 'Seashell', 'Driftwood', 'Moonbeam', 'Stardust',
  'Northwind', 'Riverbend', 'Hilltop', 'Foxglove', 'Bluebell', 'Marigold',
  'anna.k', 'jo_jo', 'mika.s', 'tom_t', 'kat.m', 'ben.a', 'eva_l', 'max.h',
  'QuizNinja', 'AnswerAce', 'BuzzerBeater', 'HalfRight',
  'SecondGuess', 'BrainFreeze', 'ThinkFast', 'WildGuess', 'AlmostThere',
  'Quizzical', 'Curio', 'Trivium', 'Factoid', 'Eureka', 'Aha_Moment',
];

// Adjectives and nouns for CamelCase names like "MellowOtter".
const ADJECTIVES = [
  'Pixel', 'Cosmic', 'Lucky', 'Sunny', 'Swift', 'Clever', 'Brave', 'Mellow',
  'Fuzzy', 'Jolly', 'Quiet', 'Rapid', 'Cheery', 'Snappy', 'Sleepy', 'Witty',
  'Zesty', 'Frosty', 'Misty', 'Breezy', 'Bouncy', 'Crafty', 'Nimble',
  'Plucky', 'Sparkly', 'Gentle', 'Humble', 'Noble', 'Spicy', 'Minty',
  'Lunar', 'Solar', 'Velvet', 'Copper', 'Amber', 'Coral', 'Maple', 'Cedar',
  'Indigo', 'Tiny', 'Turbo', 'Happy', 'Calm', 'Bold', 'Shy', 'Wise',
];
const NOUNS = [
  'Panda', 'Otter', 'Badger', 'Falcon', 'Walrus', 'Koala', 'Lynx', 'Puffin',
  'Gecko', 'Marmot', 'Yak', 'Llama', 'Bison', 'Heron', 'Wombat',
  'Ferret', 'Hedgehog', 'Narwhal', 'Moose', 'Comet', 'Pebble', 'Acorn',
  'Muffin', 'Noodle', 'Waffle', 'Biscuit', 'Pretzel', 'Dumpling',
  'Turnip', 'Sprout', 'Nugget', 'Teacup', 'Kettle', 'Lantern', 'Compass',
  'Rocket', 'Meteor', 'Penguin', 'Toucan', 'Alpaca', 'Octopus', 'Squid',
];

const FIRST_NAMES = [
  'Marta', 'Luca', 'Sofia', 'Jonas', 'Elif', 'Mateo', 'Aisha', 'Noah',
  'Freya', 'Kenji', 'Priya', 'Omar', 'Lina', 'Tomas', 'Ingrid', 'Rafael',
  'Yuki', 'Amara', 'Felix', 'Chloe', 'Diego', 'Hana', 'Leon', 'Nadia',
  'Oskar', 'Maya', 'Emil', 'Zara', 'Hugo', 'Kofi', 'Lea', 'Arjun', 'Mila',
  'Pablo', 'Selin', 'Theo', 'Wanda', 'Ravi', 'Greta', 'Ivan', 'Lucia',
  'Malik', 'Nora', 'Pedro', 'Sanna', 'Tariq', 'Vera', 'Anton', 'Bea',
  'Carlos', 'Dalia', 'Erik', 'Fatima', 'Goran', 'Helga', 'Ilya', 'Jana',
  'Karim', 'Lotte', 'Milan', 'Nina', 'Paula', 'Quinn', 'Rosa', 'Stefan',
  'Tess', 'Umar', 'Valeria', 'Wim', 'Ximena', 'Yara', 'Zeno', 'Ayumi',
  'Bjarne', 'Camille', 'Dario', 'Elena', 'Farid', 'Gemma', 'Henrik', 'Isla',
  'Jorge', 'Kaia', 'Lars', 'Mirela', 'Niko', 'Piotr', 'Rhea', 'Sami',
  'Tilda', 'Ugo', 'Agnes', 'Bruno', 'Cora', 'Dmitri', 'Esme', 'Femi',
];

// Numbers with an unwanted meaning are never appended.
const BAD_NUMBERS = new Set([13, 14, 18, 28, 69, 88]);
// Combinations that would name a brand, a character or something rude.
const BLOCKED = new Set(['spicypickle', 'happypanda', 'luckypenguin']);

function twoDigits(rand) {
  for (;;) {
    const n = 10 + Math.floor(rand() * 90);
    if (!BAD_NUMBERS.has(n)) return n;
  }
}

function generate() {
  const rand = rng(20240601);
  const names = [];
  const seen = new Set();
  const add = (n) => {
    const key = n.toLowerCase();
    if (n.length > MAX_LENGTH || !isLatin1Printable(n) || /\s/.test(n)) return;
    if (seen.has(key) || BLOCKED.has(key)) return;
    seen.add(key);
    names.push(n);
  };
  HAND_MADE.forEach(add);

  // CamelCase pairs, each word used at most twice.
  const used = new Map();
  const pairs = [];
  for (const a of ADJECTIVES) for (const n of NOUNS) pairs.push([a, n]);
  for (const [a, n] of shuffled(pairs, rand)) {
    if ((used.get(a) || 0) >= 2 || (used.get(n) || 0) >= 2) continue;
    used.set(a, (used.get(a) || 0) + 1);
    used.set(n, (used.get(n) || 0) + 1);
    add(a + n);
  }

  // First names in the styles people pick: "Marta_92", "luca.r", "nora77",
  // "Theo.K".
  const letters = 'abcdefghijklmnoprstvw';
  shuffled(FIRST_NAMES, rand).forEach((f, i) => {
    const letter = letters[Math.floor(rand() * letters.length)];
    switch (i % 4) {
      case 0: add(`${f}_${twoDigits(rand)}`); break;
      case 1: add(`${f.toLowerCase()}.${letter}`); break;
      case 2: add(`${f.toLowerCase()}${twoDigits(rand)}`); break;
      default: add(`${f}.${letter.toUpperCase()}`); break;
    }
  });

  // Name plus a word, as in "MayaMaple" or "KofiComet".
  const words = shuffled(NOUNS, rand);
  for (const f of shuffled(FIRST_NAMES, rand)) {
    if (names.length >= TARGET) break;
    add(f + words[Math.floor(rand() * words.length)]);
  }
  return { names: names.slice(0, TARGET) };
}

module.exports = { generate, MAX_LENGTH };
