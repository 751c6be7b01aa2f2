#pragma once
#include <vector>

#include "match/level_kind.h"
#include "platform/graphics/color_gradient.h"
#include "platform/ref.h"
#include "presentation/clock_caption.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace quizdown {

class WindUpAiController;
class WindUpPlayerController;
class WindUpQuestionBoardBehavior;

// One wind-up round: 30 seconds of answers on the dial board wind up the flyers' hats; then every flyer
// takes off, and once the scoreboard has every landing the round reports to the director.
class WindUpBehavior : public LevelKind {
 public:
  static inline platform::Ref<WindUpBehavior> Instance;

  static constexpr float startClockTime = 30.0f;
  static constexpr float setNewQuestionDelay = 1.6f;
  static constexpr float takeOffDelay = 0.62f;
  static constexpr float endLevelDelay = 1.2f;
  static constexpr float firstQuestionDelay = 0.6f;
  static constexpr float initScoreboardDelay = 1.2f;

  platform::Ref<WindUpPlayerController> player;
  std::vector<platform::Ref<WindUpAiController>> ais;
  platform::Ref<WindUpQuestionBoardBehavior> questionBoard;
  platform::Ref<platform::Text> tTimeLeft;
  platform::Ref<platform::Image> iTimeFill;
  platform::Ref<platform::GameObject> timeBar;
  platform::Ref<platform::GameObject> scoreboard;
  platform::ColorGradient timeBarGradient;

  float clockTimeLeft = startClockTime;
  bool isTicking = false;
  int currentQuestionDiff = 1;
  bool playerWon = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void InitWindUpLevel();
  void OnCorrectAnswerSelected();
  void OnAllScoresIn(bool didPlayerWin);
  // How many of the AIs' distances are strictly greater than the player's: a tie goes to the player.
  static int FartherThanPlayer(float playerDistance, const std::vector<float>& aiDistances);

  // The level kind's side of the director.
  LevelType levelType() const override { return LevelType::WINDUP; }
  void StartLevel() override { InitWindUpLevel(); }
  void OnVictory() override;
  void OnRoundSettled(const RoundOutcome& outcome) override;
  std::optional<platform::Vec3> PlayerPosition() const override;
  std::vector<platform::Vec3> AiPositions() const override;

 private:
  void SetNewQuestion();
  void InitScoreboard();
  void StartTakeOff();
  void EndRound();
  void OnTimeExpired();
  void ShowClock(float left);
  platform::Routine _SetNewQuestionAfterDelay();

  ClockCaption clockCaption_;
  LastSecondsTicks lastSeconds_;
};

}  // namespace quizdown
