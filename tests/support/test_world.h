#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/input.h"
#include "platform/world.h"
#include "support/log_capture.h"

namespace testing_support {

// A store that forwards to one that outlives the world, so a test can restart the world and keep prefs.
class ForwardingPreferenceStore : public platform::PreferenceStore {
 public:
  explicit ForwardingPreferenceStore(platform::PreferenceStore& target) : target_(target) {}
  bool HasKey(const std::string& key) const override { return target_.HasKey(key); }
  int GetInt(const std::string& key, int d = 0) const override { return target_.GetInt(key, d); }
  std::string GetString(const std::string& key, const std::string& d = "") const override { return target_.GetString(key, d); }
  void SetInt(const std::string& key, int v) override { target_.SetInt(key, v); }
  void SetString(const std::string& key, const std::string& v) override { target_.SetString(key, v); }
  void DeleteKey(const std::string& key) override { target_.DeleteKey(key); }
  void EndFrame() override { target_.EndFrame(); }
  void Save() override { target_.Save(); }

 private:
  platform::PreferenceStore& target_;
};

// The headless harness: a world with test doubles (memory prefs, scripted random, fixed clock, captured log).
class TestWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  using Setup = std::function<void(platform::World&)>;

  // `setup` runs on every new world (registering scenes and templates, say), also after Restart. The
  // random source falls back to draws from `seed` once its scripted values run out.
  explicit TestWorld(Setup setup = {}, std::uint64_t seed = kSeed);
  static constexpr std::uint64_t kSeed = 1234;
  ~TestWorld();

  platform::World& world() { return *world_; }
  platform::World* operator->() { return world_.get(); }
  platform::MemoryPreferenceStore& prefs() { return prefs_; }
  platform::ScriptedRandom& random() { return *random_; }
  platform::Haptics& haptics() { return world_->haptics(); }
  LogCapture& log() { return log_; }

  void Step(int frames = 1, float realSeconds = kFrame);
  // Steps whole frames until `seconds` of real time have passed.
  void StepSeconds(double seconds, float realSeconds = kFrame);
  // Steps until the condition holds, at most maxFrames; returns whether it held.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 100000, float realSeconds = kFrame);

  bool LoadScene(const std::string& name) { return world_->LoadSceneNow(name); }
  // Destroys the world and makes a new one over the same prefs, as a restart of the game would.
  void Restart();

  // Pointer in screen pixels (origin bottom left).
  void PointerDown(platform::Vec2 p) { world_->input().QueuePointerDown(p); }
  void PointerMove(platform::Vec2 p) { world_->input().QueuePointerMove(p); }
  void PointerUp(platform::Vec2 p) { world_->input().QueuePointerUp(p); }
  // A whole tap: down, one frame, up, one frame.
  void Tap(platform::Vec2 p);
  void Type(const std::string& utf8) { world_->input().QueueText(utf8); }

 private:
  void Build();
  Setup setup_;
  std::uint64_t seed_;
  LogCapture log_;
  platform::MemoryPreferenceStore prefs_;
  platform::ScriptedRandom* random_ = nullptr;
  std::unique_ptr<platform::World> world_;
};

}  // namespace testing_support
