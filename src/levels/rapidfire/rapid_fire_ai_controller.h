#pragma once
#include <string>

#include "levels/rapidfire/rapid_fire_contestant.h"
#include "questions/question.h"
#include "state/country.h"

namespace platform {
class WorldText;
}

namespace quizdown {

// An AI contestant of the final: draws its own questions from the bank and answers each after a random
// thinking time, right with odds that fall with the question's difficulty, until time is up.
class RapidFireAiController : public RapidFireContestant {
 public:
  platform::Ref<platform::WorldText> tPlayerName;  // scene data
  bool canAnswer = false;  // from StartRound until the round's time-up
  std::string playerName;
  Country country;
  QuestionRef currentQuestion;

  static constexpr float moveUpAmountValue = 5.2f;
  static constexpr float moveUpDurValue = 2.8f;

  float moveUpAmount() const override { return moveUpAmountValue; }
  float moveUpDur() const override { return moveUpDurValue; }

  void Start() override;

  // The round has begun: answering is allowed and the first question is drawn.
  void StartRound();
  // Out of 100 draws, how many answer right at this difficulty (1 to 3; any other never).
  static int RightAnswerChance(int difficulty);

 private:
  void GetNewQuestion();
  void Answer();
  bool GetGoodAnswer();
  void OnCorrectAnswer();
  void OnWrongAnswer();
  platform::Routine _Delay();
};

}  // namespace quizdown
