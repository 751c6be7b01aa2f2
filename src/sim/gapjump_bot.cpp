#include "sim/gapjump_bot.h"

#include <algorithm>

#include "levels/gapjump/gap_behavior.h"
#include "levels/gapjump/gapjump_player_controller.h"
#include "levels/gapjump/gapjump_race.h"
#include "platform/services/random.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"
#include "platform/world.h"
#include "questions/question_manager.h"
#include "sim/bot_hand.h"

namespace quizdown {

namespace {

// The segment whose field has the keyboard: the question the player is looking at.
GapBehavior* AskingSegment(platform::World& world) {
  platform::InputField* field = world.ui().focusedField();
  if (!field) return nullptr;
  GapBehavior* asking = nullptr;
  world.ForEachObjectOfType<GapBehavior>([&](GapBehavior* segment) {  // from the kind's index, no allocation
    if (!asking && segment->ifAnswer.Get() == field) asking = segment;
  });
  return asking;
}

// Tried for every answer of the pool each time a new question comes up: the prefix grows in room kept
// from call to call.
bool MatchesOnTheWay(const Question& question, const std::u32string& text) {
  thread_local std::string prefix;
  prefix.clear();
  for (const char32_t c : text) {
    platform::AppendUtf8(prefix, c);
    if (question.HasMatch(prefix)) return true;
  }
  return false;
}

// The right texts a player could type into the field.
std::vector<std::string> RightTexts(const Question& question) {
  std::vector<std::string> texts;
  auto consider = [&](const std::string& t) {
    if (!t.empty() && platform::DecodeUtf8(t).size() <= static_cast<size_t>(GapBehavior::inputFieldCharLimit))
      texts.push_back(t);
  };
  consider(question.GetCorrectAnswer());
  for (const std::string& t : question.acceptedAnswers) consider(t);
  return texts;
}

}  // namespace

GapJumpBot::GapJumpBot(LevelKind& race) : race_(dynamic_cast<GapJumpRace*>(&race)) {}

std::vector<std::string> GapJumpBot::WrongTexts(const Question& question, const QuestionList& pool) {
  std::vector<std::string> wrong;
  thread_local std::u32string chars;
  for (const QuestionRef& other : pool) {
    if (!other || other.get() == &question || other->typeNumerical != question.typeNumerical) continue;
    const std::string& text = other->GetCorrectAnswer();
    platform::DecodeUtf8Into(text, chars);
    if (chars.empty() || chars.size() > static_cast<size_t>(GapBehavior::inputFieldCharLimit)) continue;
    if (MatchesOnTheWay(question, chars)) continue;
    if (std::find(wrong.begin(), wrong.end(), text) == wrong.end()) wrong.push_back(text);
  }
  return wrong;
}

void GapJumpBot::Play(BotTurn& turn) {
  platform::World& world = turn.world;
  GapJumpPlayerController* player = race_ ? race_->gapJumpPlayer.Get() : nullptr;
  // Nothing to type before the start or while the tutorial holds the game.
  if (!player || !player->hasStarted || world.time().timeScale == 0) return;

  GapBehavior* segment = AskingSegment(world);
  if (!segment || !segment->question) {
    segment_.Reset();
    return;
  }
  const double now = world.time().time;
  if (segment_.Get() != segment) {
    segment_ = segment;
    // The wrong texts a person might come up with for this question, worked out once for all its tries.
    QuestionList pool;
    if (QuestionManager* bank = QuestionManager::Instance.Get())
      for (const QuestionList* list : {&bank->questions_fe_diff1, &bank->questions_fe_diff2, &bank->questions_fe_diff3})
        pool.insert(pool.end(), list->begin(), list->end());
    wrongTexts_ = WrongTexts(*segment->question, pool);
    PlanAttempt(turn, *segment);
    const auto questionChars = platform::DecodeUtf8(segment->question->GetQuestion()).size();
    nextKeyAt_ = now + turn.choices.reactionDelay + readSecondsPerChar * static_cast<double>(questionChars);
  }
  if (now < nextKeyAt_) return;

  platform::InputField& field = *segment->ifAnswer;
  switch (phase_) {
    case Phase::Typing:
      if (typed_ < text_.size()) {
        turn.hand.Type(platform::EncodeUtf8(text_[typed_++]));
        nextKeyAt_ = now + world.random().Range(minKeyInterval, maxKeyInterval);
      } else {
        // Typed out and still asked: a wrong answer. A person tries Enter first.
        turn.hand.Press(platform::Key::Enter);
        phase_ = Phase::Submitted;
        nextKeyAt_ = now + noticeWrongDelay;
      }
      break;
    case Phase::Submitted: phase_ = Phase::Erasing; [[fallthrough]];
    case Phase::Erasing:
      if (field.length() > 0) {
        turn.hand.Press(platform::Key::Backspace);
        nextKeyAt_ = now + eraseKeyInterval;
      } else {
        PlanAttempt(turn, *segment);
        nextKeyAt_ = now + world.random().Range(minRethinkDelay, maxRethinkDelay);
      }
      break;
  }
}

void GapJumpBot::PlanAttempt(BotTurn& turn, const GapBehavior& segment) {
  const Question& question = *segment.question;
  platform::Random& random = turn.world.random();
  std::vector<std::string> candidates;
  const std::vector<std::string> right = RightTexts(question);
  if (!right.empty()) candidates.push_back(right[static_cast<size_t>(random.Range(0, static_cast<int>(right.size())))]);
  const int rightIndex = right.empty() ? -1 : 0;

  std::vector<std::string> wrong = wrongTexts_;
  for (int i = 0; i < wrongCandidates && !wrong.empty(); ++i) {
    const auto at = wrong.begin() + random.Range(0, static_cast<int>(wrong.size()));
    candidates.push_back(*at);
    wrong.erase(at);
  }
  // Knowing no other answer, a wrong try is a made-up one.
  if (candidates.size() < 2) candidates.push_back(question.typeNumerical ? "0" : "X");

  const int pick = PickAnswer(random, static_cast<int>(candidates.size()), rightIndex, turn.choices);
  text_ = platform::DecodeUtf8(candidates[static_cast<size_t>(pick)]);
  typed_ = 0;
  phase_ = Phase::Typing;
  ++turn.tally.answered;
  if (pick == rightIndex) ++turn.tally.right;
}

}  // namespace quizdown
