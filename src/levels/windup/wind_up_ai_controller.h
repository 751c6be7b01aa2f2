#pragma once
#include <string>

#include "levels/windup/wind_up_flyer.h"
#include "questions/question.h"
#include "state/country.h"

namespace platform {
class WorldText;
}

namespace quizdown {

// An AI flyer: answers its own questions (never shown) after a thinking time while the round lets it, right
// with odds set by each question's difficulty (both from its kind's OpponentPlay).
class WindUpAiController : public WindUpFlyer {
 public:
  static constexpr float twistParticleDur = 1.2f;

  platform::Ref<platform::WorldText> tPlayerName;
  bool canAnswer = false;
  std::string playerName;
  Country country;
  QuestionRef currentQuestion;

  void Start() override;
  // The round begins: the AI may answer, and takes its first question.
  void StartRound();
  void WindUpHat() override;

  // The chance in a hundred of a right answer at a difficulty; 0 for a difficulty outside 1 to 3.
  static int RightAnswerChance(int difficulty);

 private:
  void GetNewQuestion();
  void Answer();
  bool GetGoodAnswer();
  void OnCorrectAnswer();
  void OnWrongAnswer();
  platform::Routine _Delay();
  platform::Routine _StopTwistParticleAfter(float delay);
};

}  // namespace quizdown
