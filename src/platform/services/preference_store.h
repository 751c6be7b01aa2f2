#pragma once
#include <map>
#include <string>
#include <variant>

namespace platform {

// Key-value store of integers and strings that outlives the process.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // The frame loop calls this once at the end of every frame: a store that collects the frame's changes
  // makes them durable here, so a change is on its medium by the end of the frame that made it.
  virtual void EndFrame() {}
  // Makes every change so far durable now: an explicit save, quit, pause, the app being hidden.
  virtual void Save() {}
};

using PreferenceValue = std::variant<int, std::string>;

// Kept in memory only: the test double, and the base of the stores that write through to a medium.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  int GetInt(const std::string& key, int defaultValue = 0) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  const std::map<std::string, PreferenceValue>& values() const { return values_; }

 protected:
  virtual void Changed() {}
  std::map<std::string, PreferenceValue> values_;
};

}  // namespace platform
