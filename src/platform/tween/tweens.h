#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_sequence.h"

namespace platform {

class Transform;

// The world's tweens (world.tweens()). Every factory returns a running tween (default ease OutQuad, game
// time); it is killed without callbacks when its target dies. A tween made for a dead target comes back
// already killed, never null. Tweens made during an update (in a callback, say) first move next frame.
class Tweens {
 public:
  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Punches start at this share of the strength asked for (below 1 for calmer motion).
  float punchStrength = 1;

  // Advances game-time tweens by gameSeconds and real-time tweens by realSeconds.
  void Update(float gameSeconds, float realSeconds);

  // Positions: world or local, all axes or one.
  TweenPtr Move(Transform& target, Vec3 to, float duration);
  TweenPtr LocalMove(Transform& target, Vec3 to, float duration);
  TweenPtr MoveX(Transform& target, float to, float duration);
  TweenPtr MoveY(Transform& target, float to, float duration);
  TweenPtr MoveZ(Transform& target, float to, float duration);
  TweenPtr LocalMoveX(Transform& target, float to, float duration);
  TweenPtr LocalMoveY(Transform& target, float to, float duration);
  TweenPtr LocalMoveZ(Transform& target, float to, float duration);
  // Local scale.
  TweenPtr Scale(Transform& target, Vec3 to, float duration);
  TweenPtr Scale(Transform& target, float to, float duration) { return Scale(target, Vec3(to), duration); }

  // Euler degrees by the shortest route per axis: an end angle above 360 is first reduced modulo 360, and
  // a change of more than 180 degrees turns the other way round (so +360 or -360 show no turn at all).
  // Rotate works on the world rotation, LocalRotate on the local one; without a start they begin from the
  // current angles.
  TweenPtr Rotate(Transform& target, Vec3 startEuler, Vec3 endEuler, float duration);
  TweenPtr Rotate(Transform& target, Vec3 endEuler, float duration);
  TweenPtr LocalRotate(Transform& target, Vec3 startEuler, Vec3 endEuler, float duration);
  TweenPtr LocalRotate(Transform& target, Vec3 endEuler, float duration);
  // The change of each axis the rule above gives (end minus start, taken the short way).
  static Vec3 ShortestTurn(Vec3 startEuler, Vec3 endEuler);

  // A decaying swing around the start value (local scale, local Euler degrees) that ends exactly on it.
  // vibrato: swings over the duration; elasticity 0..1: how far each swing back goes past the start.
  TweenPtr PunchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  TweenPtr PunchRotation(Transform& target, Vec3 punchEuler, float duration, int vibrato = 10, float elasticity = 1);

  // Values behind a setter; `target` is the object whose death ends the tween.
  TweenPtr Color(Lifetimed& target, std::function<platform::Color()> get, std::function<void(platform::Color)> set,
                 platform::Color to, float duration);
  TweenPtr Float(Lifetimed& target, float from, float to, float duration, std::function<void(float)> set);

  SequencePtr Sequence();

  // Kills (without completing) every tween of the target, also those inside sequences. A Transform's
  // tweens belong to its object.
  void KillAll(const Lifetimed& target);
  void KillAll(const Transform& target);
  void KillAll();
  // Tweens still to run that the manager drives (a sequence counts once, its parts not at all).
  int ActiveCount() const;

 private:
  template <typename T>
  std::shared_ptr<T> Add(std::shared_ptr<T> tween);

  std::vector<TweenPtr> tweens_;
};

}  // namespace platform
