#pragma once
#include <string>

#include "platform/services/preferences_document.h"

namespace platform {

// Preferences in a JSON file, {"version": 1, "values": {"key": 12, "other": "text"}}, rewritten durably
// and atomically on every change, so a value set is on disk once the call returns. A damaged or
// unreadable file is renamed aside to <path>.damaged-<n> with a warning naming both paths, and the store
// starts empty. A failed write logs a warning and keeps the value in memory.
class FilePreferenceStore : public MemoryPreferenceStore {
 public:
  static constexpr int kVersion = PreferencesDocument::kVersion;

  explicit FilePreferenceStore(std::string path);
  const std::string& path() const { return path_; }
  // Whether the last change reached the file (true before any change).
  bool saved() const { return saved_; }

 protected:
  void Changed() override;

 private:
  void Load();
  void SetAside(const std::string& reason);
  std::string path_;
  bool saved_ = true;
};

}  // namespace platform
