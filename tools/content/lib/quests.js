'use strict';
// Quests shown on the quest board. Units match the game's quest tracker:
// what is counted, and in which round type.

const UNIT = {
  MATCHWIN: 0,
  FIRSTPLACE_DASH: 1,
  FIRSTPLACE_GAPJUMP: 2,
  FIRSTPLACE_WINDUP: 3,
  QUALIFY_ANY: 4,
  QUALIFY_DASH: 5,
  QUALIFY_GAPJUMP: 6,
  QUALIFY_WINDUP: 7,
  QUALIFY_TRAPDOOR: 8,
  QUESTIONS_ANY: 9,
  QUESTIONS_DASH: 10,
  QUESTIONS_GAPJUMP: 11,
  QUESTIONS_WINDUP: 12,
  QUESTIONS_RAPIDFIRE: 13,
  METERS_WINDUP: 14,
};

const MAX_TITLE = 40;

// Rewards scale with effort: about 50 coins for something a single round
// gives, up to 400 for many matches' worth. A match has about five rounds,
// a dash round three or four questions, a wind-up flight tens of metres.
// [title, unit, quota, rewardCoins, isSingleGame]
const QUESTS = [
  ['Win a match', UNIT.MATCHWIN, 1, 100, false],
  ['Win 3 matches', UNIT.MATCHWIN, 3, 200, false],
  ['Win 10 matches', UNIT.MATCHWIN, 10, 400, false],
  ['Finish first in a dash round', UNIT.FIRSTPLACE_DASH, 1, 60, false],
  ['Finish first in 5 dash rounds', UNIT.FIRSTPLACE_DASH, 5, 200, false],
  ['Finish first in a gap-jump round', UNIT.FIRSTPLACE_GAPJUMP, 1, 60, false],
  ['Finish first in 3 gap-jump rounds', UNIT.FIRSTPLACE_GAPJUMP, 3, 150, false],
  ['Finish first in a wind-up round', UNIT.FIRSTPLACE_WINDUP, 1, 60, false],
  ['Finish first in 3 wind-up rounds', UNIT.FIRSTPLACE_WINDUP, 3, 150, false],
  ['Qualify from 10 rounds', UNIT.QUALIFY_ANY, 10, 120, false],
  ['Qualify from 30 rounds', UNIT.QUALIFY_ANY, 30, 300, false],
  ['Qualify from 5 dash rounds', UNIT.QUALIFY_DASH, 5, 100, false],
  ['Qualify from 5 gap-jump rounds', UNIT.QUALIFY_GAPJUMP, 5, 100, false],
  ['Qualify from 5 wind-up rounds', UNIT.QUALIFY_WINDUP, 5, 100, false],
  ['Qualify from 3 trapdoor rounds', UNIT.QUALIFY_TRAPDOOR, 3, 100, false],
  ['Qualify from 10 trapdoor rounds', UNIT.QUALIFY_TRAPDOOR, 10, 250, false],
  ['Answer 50 questions right', UNIT.QUESTIONS_ANY, 50, 200, false],
  ['Answer 150 questions right', UNIT.QUESTIONS_ANY, 150, 400, false],
  ['Answer 25 questions right in dash rounds', UNIT.QUESTIONS_DASH, 25, 150, false],
  ['Get 20 right answers in gap-jump rounds', UNIT.QUESTIONS_GAPJUMP, 20, 150, false],
  ['Get 20 right answers in wind-up rounds', UNIT.QUESTIONS_WINDUP, 20, 150, false],
  ['Get 30 right answers in rapid fire', UNIT.QUESTIONS_RAPIDFIRE, 30, 200, false],
  ['Fly 500 m in wind-up rounds', UNIT.METERS_WINDUP, 500, 150, false],
  ['Fly 2000 m in wind-up rounds', UNIT.METERS_WINDUP, 2000, 350, false],
  ['Answer 10 questions right in one match', UNIT.QUESTIONS_ANY, 10, 150, true],
  ['Answer 12 questions right in one match', UNIT.QUESTIONS_ANY, 12, 200, true],
  ['Qualify from 3 rounds in one match', UNIT.QUALIFY_ANY, 3, 120, true],
  ['Qualify from 4 rounds in one match', UNIT.QUALIFY_ANY, 4, 200, true],
];

function generate() {
  const quests = QUESTS.map(([title, unit, quota, rewardCoins, isSingleGame], index) => {
    if (title.length > MAX_TITLE) throw new Error(`quest title too long: ${title}`);
    if (!(quota >= 1)) throw new Error(`quest quota below 1: ${title}`);
    // "a round" for one, "N rounds" otherwise.
    if (quota === 1 && /\b1\b/.test(title)) throw new Error(`write "a", not "1": ${title}`);
    if (quota > 1 && !title.includes(String(quota))) throw new Error(`quota missing from title: ${title}`);
    if (isSingleGame !== / in one match$/.test(title)) throw new Error(`single-game title mismatch: ${title}`);
    return { index, title, unit, quota, rewardCoins, isSingleGame };
  });
  const units = new Set(quests.map((q) => q.unit));
  for (const u of Object.values(UNIT)) {
    if (!units.has(u)) throw new Error(`no quest for unit ${u}`);
  }
  return { quests };
}

module.exports = { generate, UNIT };
