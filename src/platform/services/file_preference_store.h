#pragma once
#include <memory>
#include <string>

#include "platform/services/disk_writer.h"
#include "platform/services/preference_rules.h"
#include "platform/services/preferences_document.h"

namespace platform {

// Preferences in a JSON file, {"version": 1, "values": {"key": 12, "other": "text"}}. Changes are collected
// over a frame and handed to the disk writer once, at its end (EndFrame), or at once on Save (an explicit
// save, quit, pause, hide); the writer writes them durably and atomically off the frame thread, and the
// store waits for it when it goes. A frame that changes nothing writes nothing.
// A symbolic link at the path is followed both ways: the file it names is read and replaced.
// Reading keeps what is good: a value that is not a whole number or text, breaks its key's rule or is
// written twice under one key is dropped with a warning and the rest kept (the file as it was is copied
// aside). Writing never makes a file larger than a start reads: values are left out instead, the largest
// unknown ones first, with one warning and the whole document copied aside. A file that is no
// document, is larger than PreferencesDocument::kMostBytes or is not a regular file is renamed aside to
// <path>.damaged-<n> (the newest few kept) with a warning, and the store starts empty. A file that is
// there but cannot be read is left alone: the game plays on without saving, as it does when `saving` is
// false (another process holds the data folder). A failed write logs a warning (once per folder and
// cause, SaveFailureNotice) when the writer hands its outcome back, and keeps the values in memory; the
// next change or save tries again.
class FilePreferenceStore : public MemoryPreferenceStore {
 public:
  static constexpr int kVersion = PreferencesDocument::kVersion;

  // Without a writer the store has one of its own.
  explicit FilePreferenceStore(std::string path, PreferenceRules rules = {}, bool saving = true,
                               std::shared_ptr<DiskWriter> writer = nullptr);
  ~FilePreferenceStore() override;
  const std::string& path() const { return path_; }
  // Whether changes go to the file at all.
  bool saving() const { return saving_; }
  // Whether the last write whose outcome is back reached the file (true before any write).
  bool saved() const { return saved_; }
  // Whether there are changes that no write has tried to store yet.
  bool pending() const { return pending_; }

  void EndFrame() override;
  void Save() override;
  // Waits until the writes asked for so far are done and their outcome told (saved()): for a run that
  // reads the file back.
  void WaitForWrites() { writer_->Flush(); }

 protected:
  void Changed() override { pending_ = true; }

 private:
  void Load();
  void Write();
  void Written(bool ok, const std::string& error);
  void SetAside(const std::string& file, const std::string& reason);
  std::string path_;
  PreferenceRules rules_;
  bool saving_ = true;
  bool saved_ = true;
  bool pending_ = false;
  std::shared_ptr<DiskWriter> writer_;
};

}  // namespace platform
