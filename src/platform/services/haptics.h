#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

enum class HapticKind {
  Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4,
  MediumImpact = 5, HeavyImpact = 6, RigidImpact = 7, SoftImpact = 8,
};
const char* HapticKindName(HapticKind kind);

// The haptics facility: plays a kind unless haptics are switched off. The device is a backend callback
// (desktop: a debug log line; web: the vibration interface); every played request is also recorded, the
// newest few thousand kept (a wind-up dial alone asks for hundreds a match).
class Haptics {
 public:
  static constexpr std::size_t kKeptRequests = 4096;
  using Device = std::function<void(HapticKind, bool fallbackVibrate)>;
  struct Request {
    HapticKind kind;
    bool fallbackVibrate;
  };

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void Play(HapticKind kind, bool fallbackVibrate = false);
  void SetDevice(Device device) { device_ = std::move(device); }
  // The latest requests played, oldest first.
  const std::vector<Request>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

 private:
  bool enabled_ = true;
  Device device_;
  std::vector<Request> played_;
};

}  // namespace platform
