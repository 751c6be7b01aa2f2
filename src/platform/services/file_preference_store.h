#pragma once
#include <string>

#include "platform/services/preference_store.h"

namespace platform {

// Preferences in a JSON file, {"version": 1, "values": {"key": 12, "other": "text"}}. Changes are collected
// over a frame and written once, durably and atomically, at its end (EndFrame), or at once on Save (an
// explicit save, quit, pause, hide) and when the store goes; a frame that changes nothing writes nothing.
// A damaged or unreadable file is renamed aside to <path>.damaged-<n> with a warning naming both paths,
// and the store starts empty. A failed write logs a warning (once per reason) and keeps the values in
// memory; the next change or save tries again.
class FilePreferenceStore : public MemoryPreferenceStore {
 public:
  static constexpr int kVersion = 1;

  explicit FilePreferenceStore(std::string path);
  ~FilePreferenceStore() override;
  const std::string& path() const { return path_; }
  // Whether the last write reached the file (true before any write).
  bool saved() const { return saved_; }
  // Whether there are changes that no write has tried to store yet.
  bool pending() const { return pending_; }

  void EndFrame() override;
  void Save() override;
  // Empty when the text is a valid file; otherwise why not. Fills `values` as it goes.
  static std::string Parse(const std::string& text, std::map<std::string, PreferenceValue>& values);

 protected:
  void Changed() override { pending_ = true; }

 private:
  void Load();
  void Write();
  void SetAside(const std::string& reason);
  std::string path_;
  bool saved_ = true;
  bool pending_ = false;
  std::string lastFailure_;  // the reason of the last failed write, so one reason is told once
};

}  // namespace platform
