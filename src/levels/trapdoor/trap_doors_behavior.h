#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "match/level_kind.h"
#include "platform/graphics/color_gradient.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "presentation/clock_caption.h"
#include "questions/question.h"

namespace platform {
class BoxCollider;
class GameObject;
class Image;
class ParticleEffect;
class Text;
class Transform;
class WorldText;
}  // namespace platform

namespace quizdown {

class TrapDoorAiController;
class TrapDoorPlayerController;
class VerdictMark;

// One round of the trap-door level: one question, its first three answers dealt onto three doors, and a
// 12-second clock. At time-up the two wrong doors drop and whoever stands on them falls; three seconds of
// real time later the player's result goes to the director.
class TrapDoorsBehavior : public LevelKind {
 public:
  static platform::Ref<TrapDoorsBehavior> Instance;

  // Scene data.
  platform::Ref<TrapDoorPlayerController> player;
  std::vector<platform::Ref<TrapDoorAiController>> ais;
  platform::Ref<platform::Text> tCurrentQuestion;  // emptied when the round ends
  platform::Ref<platform::Text> tTimeLeft;
  platform::Ref<platform::Image> iTimeFill;
  platform::Ref<VerdictMark> verdict;  // whether the player stood on the right door, told once it is known
  std::vector<platform::Ref<platform::GameObject>> trapDoorObjects;  // doors 0, 1, 2
  std::vector<platform::Ref<platform::WorldText>> trapDoorAnswerTexts;  // in the same order
  std::vector<platform::Ref<platform::Transform>> runTargets0;  // where an AI may stop on door 0
  std::vector<platform::Ref<platform::Transform>> runTargets1;
  std::vector<platform::Ref<platform::Transform>> runTargets2;
  std::vector<platform::Ref<platform::BoxCollider>> disableCollidersOnFall;  // switched off at time-up
  std::vector<platform::Ref<platform::ParticleEffect>> confettiCannons;
  platform::ColorGradient timeBarGradient;  // by the share of time left: 1 full, 0 none
  // The door labels are broken into lines this long; a word longer than a line shrinks its label to fit.
  int answerCharsPerLine = 12;

  int currentCorrectDoorIndex = 0;
  float clockTimeLeft = 0;
  bool isTicking = false;
  QuestionRef currentQuestion;  // the round's question once drawn

  static constexpr float startClockTime = 12.0f;           // game seconds
  static constexpr float endRoundHowLongAfterDrop = 3.0f;  // real seconds from the drop to the result
  static constexpr int doorCount = 3;

  void Awake() override;
  void Start() override;
  void Update() override;

  void InitTrapDoorsLevel();
  void PlayConfetti();
  // A run target on the right door, or on one of the two others (each target as likely).
  platform::Vec3 GetRandomCorrectRunTargetPosition();
  platform::Vec3 GetRandomWrongTargetPosition();

  // The answer dealt onto door `door`, whole (the label shows it broken into lines); empty before the deal.
  const std::string& ShownAnswer(int door) const;
  bool dropped() const { return dropped_; }

  // The level kind.
  LevelType levelType() const override { return LevelType::TRAPDOOR; }
  void StartLevel() override { InitTrapDoorsLevel(); }
  void OnVictory() override;
  void OnRoundSettled(const RoundOutcome& outcome) override;
  std::optional<platform::Vec3> PlayerPosition() const override;
  std::vector<platform::Vec3> AiPositions() const override;

 private:
  void ShowClock(float timeLeft);
  void OnTimeExpired();
  const std::vector<platform::Ref<platform::Transform>>* RunTargetsOf(int door) const;
  platform::Routine _EndRoundAfterDelay();

  void ShowAnswer(size_t door);

  std::array<std::string, doorCount> shownAnswers_;
  std::array<float, doorCount> answerSizes_{};  // the labels' authored sizes
  bool dropped_ = false;
  ClockCaption clockCaption_;
  LastSecondsTicks lastSeconds_;
};

}  // namespace quizdown
