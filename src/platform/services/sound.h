#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SoundBus { Effects = 0, Music = 1 };

// Sound as the game sees it: effects and music loops asked for by name, a switch per bus, and a pause
// for a hidden page. This base class only records what was asked for (the test double); the real one
// (`MixedSound`) also mixes it and hands the blocks to the device and a mix file.
class Sound {
 public:
  struct Request {
    std::string name;
    SoundBus bus;
    double at;  // seconds of the sound's clock (the real time the frames have run)
  };

  virtual ~Sound() = default;

  // Plays the named effect once; nothing while effects are off.
  void Play(std::string_view effect, float pitch = 1.0f);
  // Keeps the named loop playing (the same one again goes on where it is); empty fades the music out.
  void PlayMusic(std::string_view loop);
  const std::string& music() const { return music_; }

  bool enabled(SoundBus bus) const { return enabled_[static_cast<int>(bus)]; }
  // The player's switch. While a run overrides the bus (the command line), a stored switch does not
  // change it; a switch the player flips does.
  void SetEnabled(SoundBus bus, bool on);
  void ApplyStored(SoundBus bus, bool on);
  void Override(SoundBus bus, bool on);

  // A hidden page or a paused game: nothing sounds and the sound's clock stands still.
  void SetSuspended(bool suspended);
  bool suspended() const { return suspended_; }
  // Every effect fades out (a pause, a scene left behind).
  void FadeOutEffects();

  // The frame's real seconds: the real sound mixes what they cover. Called by the world every frame.
  void Advance(double seconds);
  double clock() const { return clock_; }

  // The latest requests played, oldest first (a long run keeps the last few thousand).
  const std::vector<Request>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

 protected:
  virtual void StartEffect(std::string_view /*name*/, float /*pitch*/) {}
  virtual void StartMusic(std::string_view /*name*/) {}
  virtual void BusSwitched(SoundBus /*bus*/, bool /*on*/) {}
  virtual void Suspend(bool /*suspended*/) {}
  virtual void FadeEffects() {}
  virtual void Mix(double /*untilSeconds*/) {}

 private:
  void Record(std::string_view name, SoundBus bus);

  bool enabled_[2] = {true, true};
  bool overridden_[2] = {false, false};
  bool suspended_ = false;
  std::string music_;
  double clock_ = 0;
  std::vector<Request> played_;
};

}  // namespace platform
