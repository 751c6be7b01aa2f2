#pragma once
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/tween/ease.h"

namespace platform {
class Animator;
class CharacterVisual;
class MeshRenderer;
class ParticleEffect;
class Transform;
}  // namespace platform

namespace quizdown {

class PlayerCrown;

// What the player's contestant and the AI contestants of the final share: a level score shown as height
// (each point one step up, a rise adding a little random extra), growing with the score, happy and angry
// effects, and the end: the winner's crown, the losers sinking out of sight while spinning.
class RapidFireContestant : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Animator> animator;  // "Think", "Yes", "No", "Victory", "Defeat"
  platform::Ref<platform::CharacterVisual> smr;  // the body; nothing here reads it
  platform::Ref<platform::MeshRenderer> flag;    // shows the country's flag as its texture
  platform::Ref<PlayerCrown> crown;
  platform::Ref<platform::Transform> nameAndFlag;  // sits at its parent's origin until raised on a win
  platform::Ref<platform::ParticleEffect> psHappy;
  platform::Ref<platform::ParticleEffect> psAngry;
  int levelScore = 0;  // never below 0
  float currentScaleAmount = 1;  // always 1 + 0.3 x levelScore

  static constexpr float happyDur = 1.6f;  // game seconds
  static constexpr float angryDur = 1.6f;
  static constexpr float randMinY = 0.45f;  // extra height of a rise, both ends included
  static constexpr float randMaxY = 2.23f;
  static constexpr float scaleIncreasePerCorrectAnswer = 0.3f;
  static constexpr float scaleTweenDur = 0.92f;
  static constexpr float loseSinkHeight = -80;
  static constexpr float loseTurnDegrees = -3600;  // the short way round from 0: nine turns, -3240
  static constexpr float winNameRaise = 0.6f;

  // Height of one step and length of a move (a rise, a fall back, the losing sink).
  virtual float moveUpAmount() const = 0;
  virtual float moveUpDur() const = 0;

  // The match is won: the name display goes up and the crown appears.
  void OnWinMatch();
  // The match is lost: sinks to far below the stage while turning round nine times.
  virtual void OnLoseMatch();

 protected:
  // A right answer: a point, the happy effect, a rise and a size step up.
  void ScoreRight();
  // A wrong answer: the angry effect; a point off, a fall back and a size step down unless at 0.
  // `beforeMove` runs after the effect starts and before the score is looked at (the AI's next question).
  template <typename F>
  void ScoreWrong(F beforeMove) {
    StartRoutine(_AnimateAngry());
    beforeMove();
    if (levelScore == 0) return;
    --levelScore;
    MoveDown();
    Grow(-scaleIncreasePerCorrectAnswer);
  }
  void ShowFlag(const std::string& flagSprite);

 private:
  void MoveUp();
  void MoveDown();
  // Moves to `height` while turning from no rotation towards `turnDegrees` about the vertical, the short
  // way round (so a whole turn shows none).
  void Move(float height, float turnDegrees, platform::Ease ease);
  void Grow(float by);
  platform::Routine _AnimateHappy();
  platform::Routine _AnimateAngry();
};

}  // namespace quizdown
