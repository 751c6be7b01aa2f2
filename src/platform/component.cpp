/*
 * Keeps a component's enabled state and its hooks in step, and hands routines and delayed calls to
 * the world with the component as their owner. OnEnable and OnDisable alternate through
 * enabledNotified_.
 */
#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_ || destroyed_) return;
  enabled_ = enabled;
  // Before Awake, or under an inactive object, only the flag changes and no hook runs here.
  if (!awoken_ || !gameObject_->activeInHierarchy()) return;
  if (enabled && !enabledNotified_) {
    // Set before the hook, so an OnEnable that disables its own component still gets the matching
    // OnDisable.
    enabledNotified_ = true;
    OnEnable();
    world().pendingStart_.push_back(this);
  } else if (!enabled && enabledNotified_) {
    enabledNotified_ = false;
    OnDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  // A destroyed component starts nothing, and the caller gets 0 for an id.
  if (destroyed_) return 0;
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { world().routines().Stop(id); }
void Component::StopAllRoutines() { world().routines().StopAll(*this); }

void Component::Invoke(const std::string& operation, float delaySeconds, std::function<void()> call) {
  if (destroyed_) return;
  world().delayedCalls().Add(*this, operation, delaySeconds, std::move(call));
}

void Component::CancelInvoke(const std::string& operation) { world().delayedCalls().Cancel(*this, operation); }
void Component::CancelInvoke() { world().delayedCalls().CancelAll(*this); }
bool Component::IsInvoking(const std::string& operation) const {
  return gameObject_->world().delayedCalls().IsPending(*this, operation);
}

}  // namespace platform
