/*
 * Stores what game code asks of an animation and advances a clock for the current state;
 * parameters and triggers never change the state here, only Play does.
 */
#include "platform/animation/animator.h"

#include "platform/world.h"

namespace platform {

void Animator::Play(const std::string& state) {
  state_ = state;
  stateTime_ = 0;
  played_.push_back(state);
}

void Animator::SetTrigger(const std::string& name) {
  triggers_[name] = true;
  lastTrigger_ = name;
  lastTriggerTime_ = world().time().time;
  ++triggerCount_;
}

// The last trigger and the count stay, so a renderer following those still sees it.
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

bool Animator::IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }

// erase returns the number removed, so a second call gives false until the trigger is set again.
bool Animator::ConsumeTrigger(const std::string& name) { return triggers_.erase(name) != 0; }

bool Animator::GetBool(const std::string& name) const {
  const auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
  const auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

// A speed of 0 freezes the state's time.
void Animator::Update() { stateTime_ += world().time().deltaTime * speed; }

}  // namespace platform
