#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace platform {

// A timeline of tweens and callbacks played as one tween (made by Tweens::Sequence()). The tweens added
// to it are driven by it: their own update clock is ignored, their delays and loops count inside it
// (a part that loops forever plays once). Parts are fixed once added. The sequence's ease is linear
// unless set.
class TweenSequence : public Tween {
 public:
  TweenSequence();

  // At the current end of the sequence.
  std::shared_ptr<TweenSequence> Append(TweenPtr tween);
  // Together with the part added last (by Append, Join or Insert).
  std::shared_ptr<TweenSequence> Join(TweenPtr tween);
  std::shared_ptr<TweenSequence> AppendInterval(float seconds);
  std::shared_ptr<TweenSequence> AppendCallback(std::function<void()> callback);
  // At `atSeconds` from the sequence's start (its delay not counted); the sequence grows to hold it.
  std::shared_ptr<TweenSequence> Insert(float atSeconds, TweenPtr tween);
  std::shared_ptr<TweenSequence> InsertCallback(float atSeconds, std::function<void()> callback);

  // Tween's setters, returning the sequence so appends can follow.
  std::shared_ptr<TweenSequence> SetEase(Ease ease);
  std::shared_ptr<TweenSequence> SetDelay(float seconds);
  std::shared_ptr<TweenSequence> SetUpdateRealtime(bool realtime = true);
  std::shared_ptr<TweenSequence> SetLoops(int count, LoopType type = LoopType::Restart);
  std::shared_ptr<TweenSequence> OnComplete(std::function<void()> callback);
  std::shared_ptr<TweenSequence> OnUpdate(std::function<void()> callback);

 protected:
  void ShowLoop(int loop, double fraction) override;
  void OnKilled() override;
  void OnFinished() override;
  void KillTarget(const Lifetimed& target) override;

 private:
  struct Part {
    double at = 0;
    double length = 0;
    TweenPtr tween;                  // a tween part, or
    std::function<void()> callback;  // a callback part
    double shown = -1;               // the part's position last shown; -1: not since the last rewind
    bool done = false;               // reached its end (fired, for a callback) in this pass
  };

  std::shared_ptr<TweenSequence> Self();
  void AddPart(Part part);
  // Moves the play head within one loop, showing the parts it passes in time order.
  void Seek(double from, double to);
  void SeekInOrder(const std::vector<size_t>& order, double from, double to);
  // The parts' indices by start time, ties in the order added.
  void OrderParts(std::vector<size_t>& order) const;
  void DropParts();

  std::vector<Part> parts_;
  std::vector<size_t> order_;  // OrderParts of parts_, kept between seeks
  bool orderStale_ = false;    // a part was added since order_ was worked out
  bool seeking_ = false;
  double lastAt_ = 0;
  int shownLoop_ = -1;
  double head_ = 0;
};

using SequencePtr = std::shared_ptr<TweenSequence>;

}  // namespace platform
