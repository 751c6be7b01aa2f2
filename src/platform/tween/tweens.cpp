/*
 * Animates positions, scales, rotations, colours and plain floats over time. Each factory wraps a
 * target and an end value in a small tween class and passes it through Add into the one shared
 * list, which Update advances every frame and then sweeps. A tween fixes its start in Begin and
 * writes the value for a given eased share in Apply, so Begin has to come before the first Apply.
 * Tweens that join a sequence leave the list at the next sweep.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/game_object.h"
#include "platform/transform.h"

namespace platform {

namespace {

// Start plus the eased share of the way, landing exactly on the end value.
template <typename T>
T Mix(const T& from, const T& to, float eased) {
  // The formula alone can miss the end by rounding: from 100000000 to 1 in floats, the difference
  // rounds to -100000000 and the sum gives 0 instead of 1.
  if (eased == 1) return to;
  if (eased == 0) return from;
  return from + (to - from) * eased;
}

// Tweens of a Transform belong to its object: the object's death ends them.
class TransformTween : public Tween {
 public:
  // The object is handed to the base as the owner, while transform_ stays a bare reference, so
  // nothing may be applied once that object is gone.
  TransformTween(Transform& target, float duration) : Tween(duration, &target.gameObject()), transform_(target) {}

 protected:
  Transform& transform_;
};

class MoveTween : public TransformTween {
 public:
  // axis -1: all three.
  MoveTween(Transform& target, Vec3 to, float duration, bool local, int axis)
      : TransformTween(target, duration), to_(to), local_(local), axis_(axis) {}

 protected:
  // The start is read here and not in the constructor, so the move sets out from where the target
  // is when the tween begins.
  void Begin() override { from_ = Read(); }
  void Apply(float eased) override {
    Vec3 value = Mix(from_, to_, eased);
    // A single-axis move takes the other two components from the target at each step, so something
    // else can move those axes meanwhile. With x going from 1 to 5 at eased 0.5, x becomes 3 and y
    // and z are written back as just read.
    if (axis_ >= 0) {
      const Vec3 current = Read();
      const float along = value[axis_];
      value = current;
      value[axis_] = along;
    }
    if (local_) transform_.SetLocalPosition(value); else transform_.SetPosition(value);
  }

 private:
  Vec3 Read() const { return local_ ? transform_.localPosition() : transform_.position(); }
  Vec3 from_{0};
  Vec3 to_;
  bool local_;
  int axis_;
};

class ScaleTween : public TransformTween {
 public:
  ScaleTween(Transform& target, Vec3 to, float duration) : TransformTween(target, duration), to_(to) {}

 protected:
  void Begin() override { from_ = transform_.localScale(); }
  void Apply(float eased) override { transform_.SetLocalScale(Mix(from_, to_, eased)); }

 private:
  Vec3 from_{1};
  Vec3 to_;
};

// Adds a precomputed change to the start instead of mixing toward end_, because the short way may
// finish a full turn away from it: 350 to 10 is a change of +20 and finishes at 370.
class RotateTween : public TransformTween {
 public:
  RotateTween(Transform& target, bool hasStart, Vec3 start, Vec3 end, float duration, bool local)
      : TransformTween(target, duration), hasStart_(hasStart), start_(start), end_(end), local_(local) {}

 protected:
  void Begin() override {
    // Has to precede ShortestTurn, which measures from start_. The angles are read in the same
    // space, local or world, that the tween was made for.
    if (!hasStart_) start_ = local_ ? transform_.localEulerAngles() : transform_.eulerAngles();
    change_ = Tweens::ShortestTurn(start_, end_);
  }
  void Apply(float eased) override {
    const Vec3 angles = start_ + change_ * eased;
    // A root object keeps the angles as written, so they read back unwrapped into -3240 and the like.
    if (local_ || !transform_.parent()) transform_.SetLocalEulerAngles(angles); else transform_.SetEulerAngles(angles);
  }

 private:
  bool hasStart_;
  Vec3 start_;
  Vec3 end_;
  Vec3 change_{0};
  bool local_;
};

class PunchTween : public TransformTween {
 public:
  enum class Channel { Scale, Rotation };
  // At least one half wave is forced, since a vibrato of 0 would make the sine 0 throughout and
  // show no motion.
  PunchTween(Transform& target, Channel channel, Vec3 punch, float duration, int vibrato, float elasticity)
      : TransformTween(target, duration),
        channel_(channel),
        punch_(punch),
        vibrato_(std::max(vibrato, 1)),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

 protected:
  void Begin() override { start_ = channel_ == Channel::Scale ? transform_.localScale() : transform_.localEulerAngles(); }
  void Apply(float eased) override {
    // The swing is an offset from the start, not a way to a new value. The clamp matters for an
    // eased share below 0, which would otherwise flip the first wave and let it grow past full
    // strength.
    const Vec3 value = start_ + punch_ * Swing(std::clamp(eased, 0.0f, 1.0f));
    if (channel_ == Channel::Scale) transform_.SetLocalScale(value); else transform_.SetLocalEulerAngles(value);
  }

 private:
  // Half waves toward the punch and back, shrinking linearly to nothing at the end.
  float Swing(float t) const {
    if (t >= 1) return 0;
    // vibrato_ counts half waves, odd ones toward the punch and even ones back. With vibrato 10
    // and elasticity 0.5, t 0.05 gives 1 * 0.95 = 0.95 and t 0.15 gives -1 * 0.5 * 0.85 = -0.425.
    float wave = std::sin(t * static_cast<float>(vibrato_) * std::numbers::pi_v<float>);
    if (wave < 0) wave *= elasticity_;
    return wave * (1 - t);
  }

  Channel channel_;
  Vec3 punch_;
  int vibrato_;
  float elasticity_;
  Vec3 start_{0};
};

// The target serves only as the owner whose death ends the tween; the colour itself passes through
// the two functions.
class ColorTween : public Tween {
 public:
  ColorTween(Lifetimed& target, std::function<Color()> get, std::function<void(Color)> set, Color to, float duration)
      : Tween(duration, &target), get_(std::move(get)), set_(std::move(set)), to_(to) {}

 protected:
  // Without a getter the start equals the end, so the target colour is set from the first step on.
  void Begin() override { from_ = get_ ? get_() : to_; }
  void Apply(float eased) override {
    if (!set_) return;
    set_(eased == 1 ? to_ : Lerp(from_, to_, eased));
  }

 private:
  std::function<Color()> get_;
  std::function<void(Color)> set_;
  Color from_;
  Color to_;
};

// The start is given by the caller, so there is nothing to read in Begin.
class FloatTween : public Tween {
 public:
  FloatTween(Lifetimed& target, float from, float to, float duration, std::function<void(float)> set)
      : Tween(duration, &target), from_(from), to_(to), set_(std::move(set)) {}

 protected:
  void Apply(float eased) override {
    if (set_) set_(Mix(from_, to_, eased));
  }

 private:
  float from_;
  float to_;
  std::function<void(float)> set_;
};

}  // namespace

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

// Returns the concrete type, so Sequence can hand out a SequencePtr. The list and the caller share
// ownership, and a tween that is already inactive is returned without being listed.
template <typename T>
std::shared_ptr<T> Tweens::Add(std::shared_ptr<T> tween) {
  if (tween->IsActive()) tweens_.push_back(tween);
  return tween;
}

void Tweens::Update(float gameSeconds, float realSeconds) {
  // Tweens added by callbacks land past `count` and wait for the next frame.
  const size_t count = tweens_.size();
  // Goes by index because a callback may append to tweens_ and reallocate it, which would
  // invalidate iterators.
  for (size_t i = 0; i < count; ++i) {
    // A copy of the pointer, not a reference into the vector: it stays valid through a
    // reallocation and keeps the tween alive while it advances.
    TweenPtr tween = tweens_[i];
    // A tween is listed when made and may join a sequence afterwards; advancing it here as well
    // would move it twice.
    if (tween->inSequence_) continue;
    tween->Advance(tween->realtime_ ? realSeconds : gameSeconds);
  }
  // Removal waits until the loop is over, so the indexes above stay right.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const TweenPtr& t) { return t->inSequence_ || !t->IsActive(); }),
                tweens_.end());
}

TweenPtr Tweens::Move(Transform& target, Vec3 to, float duration) {
  return Add(std::make_shared<MoveTween>(target, to, duration, false, -1));
}
TweenPtr Tweens::LocalMove(Transform& target, Vec3 to, float duration) {
  return Add(std::make_shared<MoveTween>(target, to, duration, true, -1));
}
// In this and the other single-axis factories the zeros are fillers: Apply uses only the component
// at the axis index.
TweenPtr Tweens::MoveX(Transform& target, float to, float duration) {
  return Add(std::make_shared<MoveTween>(target, Vec3(to, 0, 0), duration, false, 0));
}
TweenPtr Tweens::MoveY(Transform& target, float to, float duration) {
  return Add(std::make_shared<MoveTween>(target, Vec3(0, to, 0), duration, false, 1));
}
TweenPtr Tweens::MoveZ(Transform& target, float to, float duration) {
  return Add(std::make_shared<MoveTween>(target, Vec3(0, 0, to), duration, false, 2));
}
TweenPtr Tweens::LocalMoveX(Transform& target, float to, float duration) {
  return Add(std::make_shared<MoveTween>(target, Vec3(to, 0, 0), duration, true, 0));
}
TweenPtr Tweens::LocalMoveY(Transform& target, float to, float duration) {
  return Add(std::make_shared<MoveTween>(target, Vec3(0, to, 0), duration, true, 1));
}
TweenPtr Tweens::LocalMoveZ(Transform& target, float to, float duration) {
  return Add(std::make_shared<MoveTween>(target, Vec3(0, 0, to), duration, true, 2));
}

TweenPtr Tweens::Scale(Transform& target, Vec3 to, float duration) {
  return Add(std::make_shared<ScaleTween>(target, to, duration));
}

Vec3 Tweens::ShortestTurn(Vec3 startEuler, Vec3 endEuler) {
  Vec3 change;
  for (int axis = 0; axis < 3; ++axis) {
    float end = endEuler[axis];
    // Exactly 360 is not reduced here but still works out: from 0 the change is 360, which the
    // step below turns into 0.
    if (end > 360) end = std::fmod(end, 360.0f);
    float delta = end - startEuler[axis];
    const float size = std::abs(delta);
    // From 0 to 270 the raw change is 270, so it becomes -(360 - 270) = -90. Exactly 180 keeps its
    // direction. One correction is made, so the result stays within 180 either way while the raw
    // change is at most 540.
    if (size > 180) delta = delta > 0 ? -(360 - size) : 360 - size;
    change[axis] = delta;
  }
  return change;
}

TweenPtr Tweens::Rotate(Transform& target, Vec3 startEuler, Vec3 endEuler, float duration) {
  return Add(std::make_shared<RotateTween>(target, true, startEuler, endEuler, duration, false));
}
// The zero start is a filler that Begin replaces with the current angles.
TweenPtr Tweens::Rotate(Transform& target, Vec3 endEuler, float duration) {
  return Add(std::make_shared<RotateTween>(target, false, Vec3(0), endEuler, duration, false));
}
TweenPtr Tweens::LocalRotate(Transform& target, Vec3 startEuler, Vec3 endEuler, float duration) {
  return Add(std::make_shared<RotateTween>(target, true, startEuler, endEuler, duration, true));
}
TweenPtr Tweens::LocalRotate(Transform& target, Vec3 endEuler, float duration) {
  return Add(std::make_shared<RotateTween>(target, false, Vec3(0), endEuler, duration, true));
}

// punchStrength is multiplied in now, so changing it later affects only punches made afterwards.
TweenPtr Tweens::PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Add(std::make_shared<PunchTween>(target, PunchTween::Channel::Scale, punch * punchStrength, duration, vibrato,
                                          elasticity));
}
TweenPtr Tweens::PunchRotation(Transform& target, Vec3 punchEuler, float duration, int vibrato, float elasticity) {
  return Add(
      std::make_shared<PunchTween>(target, PunchTween::Channel::Rotation, punchEuler * punchStrength, duration, vibrato,
                                   elasticity));
}

// Within this class Color names the method, hence the qualified platform::Color for the type.
TweenPtr Tweens::Color(Lifetimed& target, std::function<platform::Color()> get,
                       std::function<void(platform::Color)> set, platform::Color to, float duration) {
  return Add(std::make_shared<ColorTween>(target, std::move(get), std::move(set), to, duration));
}

TweenPtr Tweens::Float(Lifetimed& target, float from, float to, float duration, std::function<void(float)> set) {
  return Add(std::make_shared<FloatTween>(target, from, to, duration, std::move(set)));
}

// A sequence goes into the same list as single tweens, so Update and the KillAll methods reach it
// the same way.
SequencePtr Tweens::Sequence() { return Add(std::make_shared<TweenSequence>()); }

void Tweens::KillAll(const Lifetimed& target) {
  // Copies: a kill may not run callbacks, but a sequence's parts are dropped as it goes.
  const std::vector<TweenPtr> tweens = tweens_;
  // Parts are left to their sequence, which gets the same KillTarget call. Killed entries stay
  // listed until the next Update sweeps them.
  for (const TweenPtr& tween : tweens)
    if (!tween->inSequence_) tween->KillTarget(target);
}

// The cast selects the Lifetimed overload, the one that does the work.
void Tweens::KillAll(const Transform& target) { KillAll(static_cast<const Lifetimed&>(target.gameObject())); }

void Tweens::KillAll() {
  const std::vector<TweenPtr> tweens = tweens_;
  for (const TweenPtr& tween : tweens) tween->Kill();
}

// Counts instead of taking the list's size, because killed tweens and parts of sequences can
// linger there between updates.
int Tweens::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const TweenPtr& t) { return !t->inSequence_ && t->IsActive(); }));
}

}  // namespace platform
