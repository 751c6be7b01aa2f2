#pragma once
#include <string>

#include "platform/services/preference_store.h"

namespace platform {

// Preferences in a JSON file, {"version": 1, "values": {"key": 12, "other": "text"}}, rewritten durably
// and atomically on every change, so a value set is on disk once the call returns. A damaged or
// unreadable file is renamed aside to <path>.damaged-<n> with a warning naming both paths, and the store
// starts empty. A failed write logs a warning and keeps the value in memory.
class FilePreferenceStore : public MemoryPreferenceStore {
 public:
  static constexpr int kVersion = 1;

  explicit FilePreferenceStore(std::string path);
  const std::string& path() const { return path_; }
  // Whether the last change reached the file (true before any change).
  bool saved() const { return saved_; }
  // Empty when the text is a valid file; otherwise why not. Fills `values` as it goes.
  static std::string Parse(const std::string& text, std::map<std::string, PreferenceValue>& values);

 protected:
  void Changed() override;

 private:
  void Load();
  void SetAside(const std::string& reason);
  std::string path_;
  bool saved_ = true;
};

}  // namespace platform
