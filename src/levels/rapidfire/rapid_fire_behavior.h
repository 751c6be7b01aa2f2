#pragma once
#include <optional>
#include <vector>

#include "match/level_kind.h"
#include "platform/graphics/color_gradient.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "presentation/clock_caption.h"

namespace platform {
class GameObject;
class Image;
class ParticleEffect;
class Text;
}  // namespace platform

namespace quizdown {

class RapidFireAiController;
class RapidFirePlayerController;
class RapidFireQuestionBoard;

// One round of the final: thirty seconds of questions on the answer board, one after another, while the
// AI contestants answer on their own. Right answers lift the player's contestant, wrong ones lower it;
// when the clock runs out the board goes and, a moment later, the director compares the heights.
class RapidFireBehavior : public LevelKind {
 public:
  static platform::Ref<RapidFireBehavior> Instance;

  // Scene data.
  platform::Ref<RapidFirePlayerController> player;
  std::vector<platform::Ref<RapidFireAiController>> ais;
  platform::Ref<RapidFireQuestionBoard> questionBoard;
  platform::Ref<platform::GameObject> roundText;  // hidden when the round ends
  platform::Ref<platform::GameObject> timeBar;    // the time bar's root, likewise
  platform::Ref<platform::Text> tTimeLeft;
  platform::Ref<platform::Image> iTimeFill;
  std::vector<platform::Ref<platform::ParticleEffect>> confettiCannons;
  platform::ColorGradient timeBarGradient;  // by the share of time left: 1 full, 0 none
  float clockTimeLeft = startClockTime;
  bool isTicking = false;  // the clock runs; the player's answers count

  static constexpr float startClockTime = 30.0f;                 // game seconds of answering
  static constexpr float setNewQuestionDelay = 1.6f;             // game seconds from an answer to the next question
  static constexpr float endLevelDelay = 2.6f;                   // real seconds from time-up to the result
  static constexpr float startLevelDelayAfterInitCalled = 0.42f;  // real seconds to the first question

  void Awake() override;
  void Start() override;
  void Update() override;

  void InitRapidFireLevel();
  void OnCorrectAnswerSelected();
  void OnWrongAnswerSelected();
  void PlayConfetti();

  // The level kind as the director sees it.
  LevelType levelType() const override { return LevelType::RAPIDFIRE; }
  void StartLevel() override { InitRapidFireLevel(); }
  void OnVictory() override { PlayConfetti(); }
  void OnRoundSettled(const RoundOutcome& outcome) override;
  std::optional<platform::Vec3> PlayerPosition() const override;
  std::vector<platform::Vec3> AiPositions() const override;

 private:
  void ShowClock(float shareLeft);
  void SetNewQuestion();
  void OnTimeExpired();
  platform::Routine _StartRapidFireLevel();
  platform::Routine _SetNewQuestionAfterDelay();
  platform::Routine _EndLevelAfterDelay();

  ClockCaption clockCaption_;
  LastSecondsTicks lastSeconds_;
};

}  // namespace quizdown
