#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {

// The state of an object's animation controller: the state playing, its parameters and triggers. It moves
// nothing itself; the renderer reads it and turns it into motion.
class Animator : public Component {
 public:
  float speed = 1;  // multiplies the advance of stateTime

  // Enters `state` (again, if it is the current one): its time starts over.
  void Play(const std::string& state);
  const std::string& currentState() const { return state_; }
  // Seconds of game time in the current state, scaled by speed.
  float stateTime() const { return stateTime_; }
  // Every state passed to Play, oldest first.
  const std::vector<std::string>& playedStates() const { return played_; }

  // A trigger stays set until it is consumed (or reset).
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;
  // Whether it was set; clears it.
  bool ConsumeTrigger(const std::string& name);
  // The trigger set most recently (consumed or not), the game time it was set and a count of all sets,
  // so a renderer sees every trigger even when the same one is set twice.
  const std::string& lastTrigger() const { return lastTrigger_; }
  double lastTriggerTime() const { return lastTriggerTime_; }
  long triggerCount() const { return triggerCount_; }

  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;

  void Update() override;

 private:
  std::string state_;
  float stateTime_ = 0;
  std::vector<std::string> played_;
  std::map<std::string, bool> triggers_;
  std::string lastTrigger_;
  double lastTriggerTime_ = 0;
  long triggerCount_ = 0;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
};

}  // namespace platform
