// A round of every level kind beyond the dash on the phone-sized page, each opened by its address
// (?scene=...), played by touch where the kind needs it and finished by the bot: the gap jump's answers
// typed through the page's real text input (the number pad for numeric questions), the trap door walked by
// a drag, the wind-up dial turned by a finger circling it, the final's right answer tapped.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Game, launchPhone, root, startServer } from './harness.mjs';

let server, browser, context, page, game;

// The shipped questions by their text, as the game shows them.
function questionsOf(kind) {
  const folder = path.join(root, 'content', 'questions', kind);
  const byText = new Map();
  for (const file of fs.readdirSync(folder).filter((f) => f.endsWith('.json')))
    for (const q of JSON.parse(fs.readFileSync(path.join(folder, file), 'utf8')).questions) byText.set(q.question.trim(), q);
  return byText;
}

before(async () => {
  server = await startServer();
  ({ browser, context, page } = await launchPhone());
  game = new Game(context, page);
});

after(async () => {
  await browser?.close();
  server?.stop();
});

async function openRound(scene, seed) {
  await page.goto(`${server.address}?scene=${encodeURIComponent(scene)}&seed=${seed}`);
  await game.waitForState(`(s) => s.scene === ${JSON.stringify(scene)} && s.player`, `the round of ${scene}`);
}

// Past the intro and the kind's tutorial: the round's clock runs.
const playing = () => game.waitForState((s) => s.timeScale > 0 && s.time > 4.5, 'the round to be under way', 90000);

// A beaten player's one panel offers the way back to the menu, and no end panel comes beneath it.
async function waitForLoseMenu(what) {
  await page.waitForFunction(() => {
    const e = window.quizdown.element('Lose Menu Button');
    return e && e.alpha > 0.99 && e.interactable;
  }, null, { timeout: 30000, polling: 100 });
  assert.equal((await game.state()).endPanel, false, `no end panel under the lose content of the ${what}`);
}

// The bot plays the round to its end. Where the result also hangs on how fast the frames come (the
// software renderer here draws about ten a second, and the bot acts frame by frame), either end will do.
async function finishByBot(what, { mustWin }) {
  await page.evaluate(() => window.quizdown.startBot(1));
  // The bot stops at the result, or it would take the end panel's NEXT as soon as it comes; the panel
  // follows a win two seconds later, and a loss has its own, the way back to the menu.
  await game.waitForState((s) => s.won || s.lost, `the result of the ${what}`, 240000);
  await page.evaluate(() => window.quizdown.stopBot());
  const won = !(await game.state()).lost;
  if (won) await game.waitForState((s) => s.endPanel, `the end panel of the ${what}`, 30000);
  else await waitForLoseMenu(what);
  console.log(`${what}: ${won ? 'qualified, the end panel shows' : 'lost, the way back to the menu shows'}`);
  if (mustWin) assert.ok(won, `a bot that always answers right wins the ${what}`);
}

test('gap jump: every answer typed through the on-screen field, the number pad for numbers', async () => {
  const questions = questionsOf('free_entry');
  // This seed's first gap asks a numeric question, so both keyboards come up.
  await openRound('Gap Jump 3Q', 4);
  const kinds = [];
  for (let gap = 0; gap < 3; gap++) {
    const asked = await game.waitForState((s) => (s.field && s.field.name === 'Answer Field') || s.endPanel || s.lost,
      `gap ${gap + 1}'s question`, 90000).then(() => game.state());
    if (!asked.field) break;
    // The field takes the focus as its panel starts to come up: read the panel once it shows, not a
    // hidden one of a gap further on.
    await page.waitForFunction(() => { const e = window.quizdown.element('Question Panel/Question'); return e && e.alpha > 0.99; },
      null, { timeout: 10000 });
    const shownQuestion = (await game.element('Question Panel/Question')).text.trim();
    const question = questions.get(shownQuestion);
    assert.ok(question, `the shown question is a shipped one: "${shownQuestion}"`);
    assert.equal(asked.field.keyboard, question.typeNumerical ? 'number' : 'text');

    // The tap on the field brings the phone's keyboard: the real input takes the focus, with the number
    // pad for a numeric answer.
    await game.tap('Question Panel/Answer Field');
    const input = await page.evaluate(() => ({ id: document.activeElement.id, mode: document.activeElement.inputMode,
                                               pattern: document.activeElement.getAttribute('pattern'),
                                               scroll: [window.scrollX, window.scrollY], zoom: window.visualViewport.scale }));
    assert.deepEqual(input, question.typeNumerical
      ? { id: 'text-entry', mode: 'numeric', pattern: '[0-9]*', scroll: [0, 0], zoom: 1 }
      : { id: 'text-entry', mode: 'text', pattern: null, scroll: [0, 0], zoom: 1 });
    kinds.push(input.mode);
    if (gap === 0) await game.screenshot('gap-jump.png');

    const z = asked.player.z;
    await page.keyboard.type(question.answers[0]);
    // The right answer makes the runner jump the gap: the question goes and the runner is on its way.
    await game.waitForState(`(s) => !(s.field && s.field.name === 'Answer Field') && s.player.z > ${z + 1}`,
      `the runner to jump after "${question.answers[0]}"`, 30000);
  }
  console.log(`gap jump: keyboards ${kinds.join(', ')}`);
  assert.ok(kinds.includes('numeric'), `a numeric question came up (keyboards: ${kinds.join(', ')}); pick another seed`);
  await game.waitForState((s) => s.endPanel, 'the end of the gap jump', 120000);
  assert.ok(!(await game.state()).lost, 'answering every gap at once qualifies');
});

test('trap door: a drag walks the contestant like a joystick', async () => {
  await openRound('Trap Door 10', 2);
  await playing();
  const before = (await game.state()).player;
  // Up the screen from the thumb's place: the contestant walks forward (+z) while the finger is held.
  const points = Array.from({ length: 6 }, (_, i) => ({ x: 195, y: 700 - i * 16 }));
  const during = await game.drag(points, { holdMs: 800, during: async () => (await game.state()).player });
  console.log(`trap door: contestant z ${before.z.toFixed(2)} before the drag, ${during.z.toFixed(2)} while held`);
  assert.ok(during.z - before.z > 0.5, `the contestant walked forward: z ${before.z} to ${during.z}`);
  assert.ok(Math.abs(during.x - before.x) < 0.5 * (during.z - before.z), 'straight ahead, as the finger went');
  await game.screenshot('trap-door.png');
  await finishByBot('trap-door round', { mustWin: true });
});

test('wind-up: a finger circling the dial turns it', async () => {
  await openRound('Wind Up 8', 3);
  await playing();
  await page.waitForTimeout(1000);  // the board rises into view
  const dial = await game.object('Dial Board/Dial');
  assert.ok(dial && dial.inView, 'the dial is on the screen');
  assert.ok(dial.x > 0 && dial.x < 390 && dial.y > 0 && dial.y < 844, `the dial is on the screen at ${dial.x}, ${dial.y}`);
  const around = (degrees) => ({ x: dial.x + 70 * Math.cos(degrees * Math.PI / 180), y: dial.y + 70 * Math.sin(degrees * Math.PI / 180) });
  const points = Array.from({ length: 10 }, (_, i) => around(i * 10));
  const turned = await game.drag(points, { stepMs: 40, holdMs: 200, during: () => game.object('Dial Board/Dial') });
  const change = ((turned.eulerAngles[1] - dial.eulerAngles[1] + 540) % 360) - 180;
  console.log(`wind-up: the dial turned ${change.toFixed(1)} degrees`);
  assert.ok(Math.abs(change) > 45, `the dial followed the finger: ${change} degrees`);
  await game.screenshot('wind-up.png');
  await finishByBot('wind-up round', { mustWin: false });
});

test('rapid fire: a tap on the right answer lifts the player', async () => {
  const questions = questionsOf('multi_choice');
  await openRound('Rapid Fire Studio', 5);
  await playing();
  await game.shown('Answer Board/Answer A', 30000);
  const shownQuestion = (await game.element('Answer Board/Question')).text.trim();
  const question = questions.get(shownQuestion);
  assert.ok(question, `the shown question is a shipped one: "${shownQuestion}"`);
  let right = null;
  for (const slot of ['A', 'B', 'C', 'D']) {
    const answer = await game.element(`Answer Board/Answer ${slot}/Answer Text`);
    if (answer && answer.text === question.answers[0]) right = slot;
  }
  assert.ok(right, `the right answer "${question.answers[0]}" is on the board`);
  await game.screenshot('rapid-fire.png');
  const y = (await game.state()).player.y;
  await game.tap(`Answer Board/Answer ${right}`);
  await game.waitForState(`(s) => s.player.y > ${y + 0.2}`, 'the player to rise after the right answer', 20000);
  await finishByBot('final', { mustWin: false });
});
