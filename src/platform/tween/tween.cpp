/*
 * Runs the clock of one tween: Advance adds frame time to elapsed_, Show turns the position into a
 * loop and a fraction of it, and ShowLoop eases that fraction and passes it to Apply. Begin runs
 * once, when the position first reaches the end of the delay, so the start values are there before
 * Apply needs them. Finish sets complete_, while a kill or a dead target sets killed_. Callbacks
 * can end the tween from within, so its state is tested again after them.
 */
#include "platform/tween/tween.h"

#include <cmath>
#include <limits>

#include "platform/services/log.h"

namespace platform {

namespace {
// Frame times summed in floats fall a hair short of round durations; this much short still ends the tween.
constexpr double kEndTolerance = 1e-5;
}  // namespace

Tween::Tween(float duration, const Lifetimed* target) : duration_(duration < 0 ? 0 : duration), target_(target) {
  if (target_) {
    token_ = target_->Token();
    if (!target_->IsAlive()) killed_ = true;
  }
}

Tween::~Tween() = default;

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
  ease_ = ease;
  return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
  delay_ = seconds > 0 ? seconds : 0;
  return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetUpdateRealtime(bool realtime) {
  realtime_ = realtime;
  return shared_from_this();
}

// Zero plays count as one and a negative count becomes -1, so loops_ is either -1 or at least 1.
std::shared_ptr<Tween> Tween::SetLoops(int count, LoopType type) {
  loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
  loopType_ = type;
  return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return shared_from_this();
}

bool Tween::IsActive() const { return !killed_ && !complete_ && TargetAlive(); }

// Without a duration only the delay counts, even when looping forever, so such a tween still ends.
// Otherwise a delay of 0.5 and 3 loops of 2 seconds give 6.5.
double Tween::TotalLength() const {
  if (duration_ <= 0) return delay_;
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

void Tween::Fire(std::function<void()> callback) {
  // A copy: the callback may kill its own tween, which drops the stored one.
  if (callback) callback();
}

void Tween::Release() {
  // Callbacks often capture handles of their own tween; dropping them breaks the cycle.
  onComplete_ = nullptr;
  onUpdate_ = nullptr;
}

void Tween::Kill(bool complete) {
  if (killed_ || complete_) return;
  // Keeps the tween alive to the end of this method, even if a callback drops the last other
  // handle.
  auto self = shared_from_this();
  if (complete) Complete();
  killed_ = true;
  Release();
  OnKilled();
}

void Tween::KillTarget(const Lifetimed& target) {
  if (target_ == &target) Kill();
}

void Tween::Complete() {
  if (!IsActive()) {
    if (!killed_ && !complete_) Show(elapsed_);  // a dead target: ends the tween without touching it
    return;
  }
  if (inSequence_) {
    Log::Warning("A tween inside a sequence is completed by its sequence.");
    return;
  }
  auto self = shared_from_this();
  if (loops_ < 0 && duration_ > 0) {
    if (!begun_) {
      begun_ = true;
      Begin();
    }
    if (!IsActive()) return;
    // With delay 1, duration 2 and elapsed 6 this is floor(2.5) = 2, so loop 2 is shown at its
    // end. During the delay it is negative and loop 0 is used.
    const double loop = std::floor((elapsed_ - delay_) / duration_);
    ShowLoop(loop > 0 ? static_cast<int>(std::fmin(loop, 1e9)) : 0, 1.0);
  } else {
    Show(TotalLength());
  }
  if (!IsActive()) return;
  Finish();
}

void Tween::Show(double position) {
  if (killed_) return;
  if (!TargetAlive()) {
    killed_ = true;
    Release();
    OnKilled();
    return;
  }
  const double total = TotalLength();
  if (position > total) position = total;
  if (position < 0) position = 0;
  elapsed_ = position;
  if (position < delay_) {
    // Only a sequence rewinding to before this part's delay lands here once begun.
    if (begun_) ShowLoop(0, 0);
    return;
  }
  if (!begun_) {
    begun_ = true;
    Begin();
    if (killed_ || !TargetAlive()) return;
  }
  const double played = position - delay_;
  int loop = 0;
  double fraction = 1;
  if (duration_ <= 0) {
    // Going straight to the last loop leaves a yoyo with an even count on its start value.
    loop = loops_ > 0 ? loops_ - 1 : 0;
  } else {
    const double whole = std::floor(played / duration_);
    // Three loops of 2 seconds at played = 6 give whole = 3. Loop 2 at fraction 1 is shown then; a
    // loop 3 at fraction 0 would put a restarting tween back on its start value.
    if (loops_ >= 0 && whole >= loops_) {
      loop = loops_ - 1;
    } else {
      loop = static_cast<int>(std::fmin(whole, 1e9));
      fraction = (played - whole * duration_) / duration_;
    }
  }
  ShowLoop(loop, fraction);
}

void Tween::ShowLoop(int loop, double fraction) {
  const bool forward = loopType_ == LoopType::Restart || loop % 2 == 0;
  const auto t = static_cast<float>(forward ? fraction : 1 - fraction);
  Apply(Eased(ease_, t));
}

void Tween::Advance(double dt) {
  if (!IsActive()) {
    if (!killed_ && !complete_) Show(elapsed_);  // target gone: marks the tween killed
    return;
  }
  auto self = shared_from_this();
  const double total = TotalLength();
  double next = elapsed_ + dt;
  // An endless tween has an infinite total, so this stays false for it.
  const bool ends = next >= total - kEndTolerance;
  if (ends) next = total;
  Show(next);
  if (!IsActive()) return;
  if (begun_) Fire(onUpdate_);
  if (ends && IsActive()) Finish();
}

void Tween::Finish() {
  // Set before the callback runs, so a Kill or Complete called from there returns without doing
  // anything.
  complete_ = true;
  OnFinished();
  std::function<void()> callback = std::move(onComplete_);
  Release();
  Fire(callback);
}

}  // namespace platform
