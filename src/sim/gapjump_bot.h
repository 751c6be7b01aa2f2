#pragma once
#include <string>
#include <vector>

#include "platform/ref.h"
#include "questions/question.h"
#include "sim/level_bot.h"

namespace quizdown {

class GapBehavior;
class GapJumpRace;

// Reads the question of the gap its runner stands at and types an answer into the focused field a
// character at a time, at a typist's pace. A wrong text is submitted with Enter, seen not to work,
// deleted and followed by another try.
class GapJumpBot : public LevelBot {
 public:
  // Game seconds between two keystrokes: 4 to 8 characters a second.
  static constexpr float minKeyInterval = 0.125f;
  static constexpr float maxKeyInterval = 0.25f;
  static constexpr float eraseKeyInterval = 0.07f;  // holding Backspace
  static constexpr float readSecondsPerChar = 0.05f;  // reading the question and recalling the answer
  static constexpr float noticeWrongDelay = 0.7f;  // from Enter on a wrong text to deleting it
  // Thinking of another answer after a wrong one, before typing it: game seconds.
  static constexpr float minRethinkDelay = 2.0f;
  static constexpr float maxRethinkDelay = 4.0f;
  static constexpr int wrongCandidates = 3;  // wrong texts a guess is drawn among, beside the right one

  explicit GapJumpBot(LevelKind& race);
  void Play(BotTurn& turn) override;

  // Answers of other questions of the same kind (numbers for a number question), none of which is taken
  // for right on any keystroke on the way to it.
  static std::vector<std::string> WrongTexts(const Question& question, const QuestionList& pool);

 private:
  enum class Phase { Typing, Submitted, Erasing };

  void PlanAttempt(BotTurn& turn, const GapBehavior& segment);

  platform::Ref<GapJumpRace> race_;
  platform::Ref<GapBehavior> segment_;
  Phase phase_ = Phase::Typing;
  std::vector<std::string> wrongTexts_;  // for the question of segment_
  std::u32string text_;  // what this attempt types
  size_t typed_ = 0;
  double nextKeyAt_ = 0;  // game time
};

}  // namespace quizdown
