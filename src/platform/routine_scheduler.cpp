#include "platform/routine_scheduler.h"

#include <algorithm>

namespace platform {
namespace {

Routine::Handle Leaf(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

// Parent of `leaf` in the chain starting at `root`, or null for the root itself.
Routine::Handle ParentOf(Routine::Handle root, Routine::Handle leaf) {
  for (Routine::Handle h = root; h.promise().child; h = h.promise().child)
    if (h.promise().child == leaf) return h;
  return {};
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->root) e->root.destroy();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  // Entries of ended routines are used again, so starting one in a warm frame allocates nothing here.
  std::unique_ptr<Entry> entry;
  if (spare_.empty()) {
    entry = std::make_unique<Entry>(Entry{&owner, nextId_++, h});
  } else {
    entry = std::move(spare_.back());
    spare_.pop_back();
    *entry = Entry{&owner, nextId_++, h};
  }
  Entry& ref = *entry;
  const RoutineId id = ref.id;  // a routine that ends at once is swept below
  entries_.push_back(std::move(entry));
  ++depth_;
  Advance(ref);
  --depth_;
  Sweep();
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id) e->cancelled = true;
  Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner) e->cancelled = true;
  Sweep();
}

int RoutineScheduler::ActiveCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->cancelled; }));
}

void RoutineScheduler::Arm(RoutineWait& wait) const {
  if (wait.armed) return;
  wait.armed = true;
  wait.frameSet = time_.frameCount;
  if (wait.kind == RoutineWait::Kind::GameSeconds) wait.until = time_.time + wait.seconds;
  if (wait.kind == RoutineWait::Kind::RealSeconds) wait.until = time_.unscaledTime + wait.seconds;
}

bool RoutineScheduler::IsDue(RoutineWait& wait, bool endOfFrame) const {
  using K = RoutineWait::Kind;
  if (wait.kind == K::EndOfFrame) return endOfFrame;
  if (endOfFrame) return false;
  if (time_.frameCount <= wait.frameSet) return false;
  switch (wait.kind) {
    case K::None:
    case K::NextFrame: return true;
    case K::GameSeconds: return time_.time >= wait.until - 1e-9;
    case K::RealSeconds: return time_.unscaledTime >= wait.until - 1e-9;
    case K::Until: return !wait.condition || wait.condition();
    case K::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::Advance(Entry& entry) {
  entry.running = true;
  Routine::Handle leaf = Leaf(entry.root);
  leaf.promise().wait = {};
  leaf.promise().started = true;
  leaf.resume();
  // New nested routines start at once; finished ones hand control back to their parents at once.
  while (!entry.cancelled) {
    leaf = Leaf(entry.root);
    if (!leaf.promise().started) {
      leaf.promise().started = true;
      leaf.resume();
      continue;
    }
    if (!leaf.done()) {
      Arm(leaf.promise().wait);
      break;
    }
    Routine::Handle parent = ParentOf(entry.root, leaf);
    if (!parent) break;  // the routine itself has ended
    parent.promise().child = {};
    leaf.destroy();
    parent.promise().wait = {};
    parent.resume();
  }
  entry.running = false;
}

void RoutineScheduler::Tick() { Pass(false); }
void RoutineScheduler::TickEndOfFrame() { Pass(true); }

void RoutineScheduler::Pass(bool endOfFrame) {
  ++depth_;
  // Routines started during this pass wait for the next one.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.cancelled || e.root.done()) continue;
    if (IsDue(Leaf(e.root).promise().wait, endOfFrame)) Advance(e);
  }
  --depth_;
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (depth_ > 0) return;
  auto finished = [](const std::unique_ptr<Entry>& e) { return !e->running && (e->cancelled || e->root.done()); };
  for (auto& e : entries_)
    if (finished(e)) {
      e->root.destroy();
      e->root = {};
    }
  size_t kept = 0;  // in order, and into the spares without a buffer
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i]->root) {
      spare_.push_back(std::move(entries_[i]));
    } else if (kept != i) {
      entries_[kept++] = std::move(entries_[i]);
    } else {
      ++kept;
    }
  }
  entries_.resize(kept);
}

}  // namespace platform
