/*
 * Keeps preference values in memory and mirrors them to one JSON file. The constructor loads the
 * file once; after that a change only raises pending_, and EndFrame or Save serializes the values
 * and queues a replacement on the disk writer. The outcome comes back through Written when the
 * writer's outcomes are delivered, and sets saved_. With saving_ off, nothing is written and the
 * values live in memory alone.
 */
#include "platform/services/file_preference_store.h"

#include <filesystem>
#include <vector>

#include "platform/services/damaged_file.h"
#include "platform/services/file_system.h"
#include "platform/services/log.h"
#include "platform/services/save_failure_notice.h"

namespace platform {
namespace {

// Empty for a bare file name: "a/p.json" gives "a", "p.json" gives "", and then Load creates no
// folder.
std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::string path, PreferenceRules rules, bool saving,
                                         std::shared_ptr<DiskWriter> writer)
    : path_(std::move(path)),
      rules_(std::move(rules)),
      saving_(saving),
      writer_(writer ? std::move(writer) : std::make_shared<DiskWriter>()) {
  Load();
}

FilePreferenceStore::~FilePreferenceStore() {
  Save();
  writer_->Flush();  // the outcome is told while the store is still there to hear it
}

void FilePreferenceStore::EndFrame() {
  if (pending_) Write();
}

void FilePreferenceStore::Save() {
  // A failed write is tried again here even without a new change; EndFrame looks at pending_
  // alone, so a failing disk is not retried every frame.
  if (pending_ || !saved_) Write();
}

void FilePreferenceStore::Load() {
  const std::string folder = FolderOf(path_);
  std::string error;
  if (saving_ && !folder.empty() && !CreateDirectories(folder, &error)) {
    Log::Warning("Preferences folder not created (" + error + "); changes will not be saved.");
    return;
  }
  if (saving_) RemoveStaleTemporaryFiles(path_);

  const std::string target = WriteTarget(path_, &error);
  if (target.empty()) return SetAside(path_, "it is a loop of links, not a file");
  FileRead read = ReadFile(target, PreferencesDocument::kMostBytes);
  switch (read.status) {
    case FileRead::Status::Missing:
      return;  // first run
    case FileRead::Status::Unreadable:
      // The file may well be intact: moving it or writing over it could lose the whole save.
      saving_ = false;
      Log::Warning("Preferences file " + path_ + " cannot be read (" + read.reason +
                   "); playing on from defaults without saving, and the file is left as it is.");
      return;
    case FileRead::Status::NotAFile:
      return SetAside(path_, read.reason);  // a link to such a thing: the link is what goes aside
    case FileRead::Status::TooLarge:
      // Moves the file a link leads to, not the link itself.
      return SetAside(target, read.reason);
    case FileRead::Status::Read:
      break;
  }

  // Parsed into a local map, so a document that turns out damaged leaves nothing half loaded in
  // values_.
  std::map<std::string, PreferenceValue> loaded;
  std::vector<PreferencesDocument::Dropped> dropped;
  const std::string problem = PreferencesDocument::Parse(read.text, loaded, rules_, &dropped);
  if (!problem.empty()) return SetAside(target, problem);
  values_ = std::move(loaded);
  if (dropped.empty()) return;
  std::string aside;
  // MoveAside and KeepCopy choose the name before they try, so it is cleared on failure; otherwise
  // the warning would name a copy that does not exist.
  if (!saving_ || !DamagedFiles::KeepCopy(target, read.text, aside, error)) aside.clear();
  PreferencesDocument::WarnDropped("Preferences file " + path_, dropped, aside);
  pending_ = true;  // written again without them at the end of the first frame, so they are told once
}

void FilePreferenceStore::SetAside(const std::string& file, const std::string& reason) {
  if (!saving_) {
    Log::Warning("Preferences file " + path_ + " is damaged (" + reason + "); starting from defaults and leaving it as it is.");
    return;
  }
  std::string aside, error;
  if (DamagedFiles::MoveAside(file, aside, error)) {
    Log::Warning("Preferences file " + path_ + " is damaged (" + reason + "); moved it to " + aside +
                 " and starting from defaults.");
  } else {
    // The damaged file stays where it is until the first change replaces it.
    Log::Warning("Preferences file " + path_ + " is damaged (" + reason + ") and could not be moved to " + aside +
                 " (" + error + "); starting from defaults.");
  }
}

void FilePreferenceStore::Write() {
  // Cleared before the outcome is known: a failure is remembered in saved_ instead.
  pending_ = false;
  if (!saving_) return;
  const std::string text =
      PreferencesDocument::SerializeToSave(values_, rules_, "Preferences file " + path_, [this](const std::string& whole) {
        std::string aside, ignored;
        return DamagedFiles::KeepCopy(path_, whole, aside, ignored) ? aside : "";
      });

  // The callback holds this, so the store must outlive the queued write; the destructor's Flush
  // sees to that. If a newer replacement overtakes this one in the queue, only the newer one calls
  // Written.
  writer_->Replace(path_, text, [this](bool ok, const std::string& error) { Written(ok, error); });
}

// Not called when the folder check refuses the write; saved_ then keeps its earlier value.
void FilePreferenceStore::Written(bool ok, const std::string& error) {
  saved_ = ok;
  SaveFailureNotice::Tell(path_, ok, error, [&] {
    return "Preferences not saved to " + path_ + " (" + error + "); changes are kept for this session only";
  });
}

}  // namespace platform
