#pragma once
#include <functional>
#include <memory>

#include "platform/ref.h"
#include "platform/tween/ease.h"

namespace platform {

class Tweens;
class TweenSequence;

enum class LoopType {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // loops alternate forward and back
};

// One animation of one target over time. Made by Tweens (world.tweens()); handles are shared pointers,
// and the setters return the handle again so they chain:
//   world.tweens().Move(t, to, 0.4f)->SetEase(Ease::OutBack)->SetDelay(0.1f);
// Start values are read when the tween begins (after its delay). A tween dies silently with its target.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  std::shared_ptr<Tween> SetEase(Ease ease);
  std::shared_ptr<Tween> SetDelay(float seconds);
  // Real time ignores the time scale (paused menus still animate); the default is game time.
  std::shared_ptr<Tween> SetUpdateRealtime(bool realtime = true);
  // count: plays in all (1 = once), -1 = forever.
  std::shared_ptr<Tween> SetLoops(int count, LoopType type = LoopType::Restart);
  std::shared_ptr<Tween> OnComplete(std::function<void()> callback);
  // Called after every frame that showed a new value.
  std::shared_ptr<Tween> OnUpdate(std::function<void()> callback);

  // Stops the tween for good; with complete, it first jumps to its end and reports completion.
  void Kill(bool complete = false);
  // Jumps to the end value (the end of the current loop when looping forever) and reports completion.
  void Complete();
  // Still to run: neither finished nor killed, and its target is alive.
  bool IsActive() const;
  bool IsComplete() const { return complete_; }

  float duration() const { return duration_; }
  float delay() const { return delay_; }
  Ease ease() const { return ease_; }
  bool isRealtime() const { return realtime_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  // Seconds played, the delay included.
  double elapsed() const { return elapsed_; }
  // The object whose death ends the tween; null for sequences and free tweens.
  const Lifetimed* target() const { return target_; }

 protected:
  Tween(float duration, const Lifetimed* target);

  // Reads the start values from the target.
  virtual void Begin() {}
  // Shows the eased progress (0 = start value, 1 = end value).
  virtual void Apply(float eased) {}
  // Shows loop `loop` at fraction `fraction` of it; sequences override this to drive their parts.
  virtual void ShowLoop(int loop, double fraction);
  virtual void OnKilled() {}
  virtual void OnFinished() {}
  virtual void KillTarget(const Lifetimed& target);

  bool TargetAlive() const { return target_ == nullptr || !token_.expired(); }
  // The whole length: delay plus every loop (infinite when looping forever).
  double TotalLength() const;
  bool begun() const { return begun_; }

  float duration_ = 0;
  float delay_ = 0;
  Ease ease_ = Ease::OutQuad;
  bool realtime_ = false;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;

 private:
  friend class Tweens;
  friend class TweenSequence;

  // Plays dt more seconds; fires the callbacks; marks completion.
  void Advance(double dt);
  // Shows the state at `position` seconds (delay included), beginning the tween if due.
  void Show(double position);
  void Finish();
  void Release();
  static void Fire(std::function<void()> callback);

  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
  const Lifetimed* target_ = nullptr;
  std::weak_ptr<char> token_;
  double elapsed_ = 0;
  bool begun_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool inSequence_ = false;  // driven by a sequence rather than the manager
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace platform
