#include "platform/tween/tween_sequence.h"

#include <algorithm>
#include <numeric>

#include "platform/services/log.h"

namespace platform {

namespace {
constexpr double kEndTolerance = 1e-5;
}

TweenSequence::TweenSequence() : Tween(0, nullptr) { ease_ = Ease::Linear; }

std::shared_ptr<TweenSequence> TweenSequence::Self() {
  return std::static_pointer_cast<TweenSequence>(shared_from_this());
}

std::shared_ptr<TweenSequence> TweenSequence::Append(TweenPtr tween) {
  return Insert(static_cast<float>(duration_), std::move(tween));
}

std::shared_ptr<TweenSequence> TweenSequence::Join(TweenPtr tween) {
  return Insert(static_cast<float>(lastAt_), std::move(tween));
}

std::shared_ptr<TweenSequence> TweenSequence::AppendInterval(float seconds) {
  if (seconds > 0) duration_ += seconds;
  return Self();
}

std::shared_ptr<TweenSequence> TweenSequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration_, std::move(callback));
}

std::shared_ptr<TweenSequence> TweenSequence::Insert(float atSeconds, TweenPtr tween) {
  if (!tween || tween.get() == this) {
    Log::Warning("A sequence was given no tween to hold.");
    return Self();
  }
  if (killed_ || IsComplete()) {
    Log::Warning("A finished sequence takes no more parts.");
    return Self();
  }
  if (tween->inSequence_) {
    Log::Warning("A tween can be part of one sequence only.");
    return Self();
  }
  if (tween->loops_ < 0) {
    Log::Warning("A tween looping forever plays once inside a sequence.");
    tween->loops_ = 1;
  }
  tween->inSequence_ = true;
  Part part;
  part.at = atSeconds > 0 ? atSeconds : 0;
  part.length = tween->TotalLength();
  part.tween = std::move(tween);
  lastAt_ = part.at;
  AddPart(std::move(part));
  return Self();
}

std::shared_ptr<TweenSequence> TweenSequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  Part part;
  part.at = atSeconds > 0 ? atSeconds : 0;
  part.callback = std::move(callback);
  AddPart(std::move(part));
  return Self();
}

void TweenSequence::AddPart(Part part) {
  if (killed_ || IsComplete()) return;  // a finished sequence never shows its parts
  duration_ = static_cast<float>(std::max(static_cast<double>(duration_), part.at + part.length));
  parts_.push_back(std::move(part));
  orderStale_ = true;
}

std::shared_ptr<TweenSequence> TweenSequence::SetEase(Ease ease) {
  Tween::SetEase(ease);
  return Self();
}
std::shared_ptr<TweenSequence> TweenSequence::SetDelay(float seconds) {
  Tween::SetDelay(seconds);
  return Self();
}
std::shared_ptr<TweenSequence> TweenSequence::SetUpdateRealtime(bool realtime) {
  Tween::SetUpdateRealtime(realtime);
  return Self();
}
std::shared_ptr<TweenSequence> TweenSequence::SetLoops(int count, LoopType type) {
  Tween::SetLoops(count, type);
  return Self();
}
std::shared_ptr<TweenSequence> TweenSequence::OnComplete(std::function<void()> callback) {
  Tween::OnComplete(std::move(callback));
  return Self();
}
std::shared_ptr<TweenSequence> TweenSequence::OnUpdate(std::function<void()> callback) {
  Tween::OnUpdate(std::move(callback));
  return Self();
}

void TweenSequence::ShowLoop(int loop, double fraction) {
  const double length = duration_;
  const bool forward = loopType_ == LoopType::Restart || loop % 2 == 0;
  const double head = std::clamp(length * Eased(ease_, static_cast<float>(forward ? fraction : 1 - fraction)), 0.0, length);
  if (shownLoop_ < 0) shownLoop_ = loop;
  if (loop != shownLoop_) {
    // Finish the loop being left, so its late parts and callbacks are not skipped by a long frame.
    const bool wasForward = loopType_ == LoopType::Restart || shownLoop_ % 2 == 0;
    Seek(head_, wasForward ? length : 0);
    head_ = wasForward ? length : 0;
    if (!IsActive()) return;
    if (loopType_ == LoopType::Restart) {
      Seek(head_, 0);
      head_ = 0;
      if (!IsActive()) return;
    }
    shownLoop_ = loop;
  }
  Seek(head_, head);
  head_ = head;
}

void TweenSequence::OrderParts(std::vector<size_t>& order) const {
  // Insertion sort: stable (ties keep the order added), and without the buffer a library stable sort takes.
  order.resize(parts_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  for (size_t k = 1; k < order.size(); ++k) {
    const size_t part = order[k];
    size_t j = k;
    for (; j > 0 && parts_[part].at < parts_[order[j - 1]].at; --j) order[j] = order[j - 1];
    order[j] = part;
  }
}

void TweenSequence::Seek(double from, double to) {
  // Parts by start time, ties in the order added; callbacks may add parts, which wait for the next seek.
  // Parts are fixed once added, so the order is kept from seek to seek and worked out again only after
  // parts came or went. A seek started from inside one (a callback's) orders into a list of its own.
  std::vector<size_t> nestedOrder;
  std::vector<size_t>& order = seeking_ ? nestedOrder : order_;
  if (seeking_ || orderStale_ || order_.size() != parts_.size()) {
    OrderParts(order);
    if (!seeking_) orderStale_ = false;
  }
  const bool outermost = !seeking_;
  seeking_ = true;
  SeekInOrder(order, from, to);
  if (outermost) seeking_ = false;
}

void TweenSequence::SeekInOrder(const std::vector<size_t>& order, double from, double to) {
  const bool forward = to >= from;
  const size_t count = order.size();
  for (size_t k = 0; k < count; ++k) {
    const size_t i = order[forward ? k : count - 1 - k];
    if (killed_ || i >= parts_.size()) return;  // a callback killed or finished the sequence
    Part& part = parts_[i];
    if (!part.tween) {
      if (forward && !part.done && part.at <= to) {
        part.done = true;
        std::function<void()> callback = part.callback;
        if (callback) callback();
      } else if (!forward && to <= part.at) {
        part.done = false;
      }
      continue;
    }
    TweenPtr tween = part.tween;
    if (tween->killed_) continue;
    if (forward ? part.at > to : part.shown < 0) continue;
    double local = std::clamp(to - part.at, 0.0, part.length);
    // Sums of part lengths round; a part the head has reached ends exactly (steep eases magnify a hair).
    if (local >= part.length - kEndTolerance) local = part.length;
    if (local != part.shown) {
      tween->Show(local);
      if (i >= parts_.size()) return;
      parts_[i].shown = local;
      if (tween->killed_) continue;  // its target is gone
      if (tween->begun_) Fire(tween->onUpdate_);
      if (killed_ || i >= parts_.size()) return;
    }
    Part& p = parts_[i];
    if (forward && !p.done && local >= p.length - kEndTolerance) {
      p.done = true;
      tween->complete_ = true;
      Fire(tween->onComplete_);
    } else if (!forward && (local < p.length || to <= p.at)) {
      p.done = false;
      tween->complete_ = false;
      if (to <= p.at) p.shown = -1;  // rewound to before its start: shown afresh next pass
    }
  }
}

void TweenSequence::DropParts() {
  std::vector<Part> parts = std::move(parts_);
  parts_.clear();
  for (Part& part : parts)
    if (part.tween) part.tween->Release();
}

void TweenSequence::OnKilled() {
  std::vector<Part> parts = std::move(parts_);
  parts_.clear();
  for (Part& part : parts)
    if (part.tween) part.tween->Kill();
}

void TweenSequence::OnFinished() {
  for (Part& part : parts_) {
    if (!part.tween || part.tween->killed_) continue;
    part.tween->complete_ = true;
    part.tween->OnFinished();  // a nested sequence finishes its own parts
  }
  DropParts();
}

void TweenSequence::KillTarget(const Lifetimed& target) {
  for (size_t i = 0; i < parts_.size(); ++i)
    if (TweenPtr tween = parts_[i].tween) tween->KillTarget(target);
}

}  // namespace platform
