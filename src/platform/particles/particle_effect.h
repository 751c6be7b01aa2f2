#pragma once
#include <string>

#include "platform/component.h"

namespace platform {

// The state of a particle effect on an object: which effect, whether it plays and for how long. The
// renderer draws it at the object's pose, sized by the Transform's local scale.
class ParticleEffect : public Component {
 public:
  std::string kind;  // "confetti", "happy", "angry", "speed", "ground hit", "twist", "charge", ...
  float duration = 1;  // seconds of game time per play
  bool loop = false;   // plays on until stopped, else stops by itself after duration
  bool playOnAwake = false;  // plays whenever the object comes active

  // Starts (over) from the beginning.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  // Seconds of game time since Play (going on past duration while looping).
  float playTime() const { return playTime_; }
  // Plays begun so far, so a renderer notices a restart between two of its looks.
  int timesPlayed() const { return timesPlayed_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool playing_ = false;
  float playTime_ = 0;
  int timesPlayed_ = 0;
};

}  // namespace platform
