#include "platform/services/file_preference_store.h"

#include <filesystem>
#include <system_error>

#include "platform/services/file_system.h"
#include "platform/services/log.h"
#include "platform/services/preferences_document.h"

namespace platform {
namespace {

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// Anything at the path, a dangling link included, keeps a .damaged-<n> name taken. A path that cannot be
// examined counts as free: the rename then fails and says why, instead of the search running forever.
bool NameTaken(const std::string& path) {
  std::error_code ec;
  const auto type = std::filesystem::symlink_status(path, ec).type();
  return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::string path) : path_(std::move(path)) { Load(); }

FilePreferenceStore::~FilePreferenceStore() { Save(); }

void FilePreferenceStore::EndFrame() {
  if (pending_) Write();
}

void FilePreferenceStore::Save() {
  if (pending_ || !saved_) Write();
}

void FilePreferenceStore::Load() {
  const std::string folder = FolderOf(path_);
  std::string error;
  if (!folder.empty() && !CreateDirectories(folder, &error)) {
    Log::Warning("Preferences folder not created (" + error + "); changes will not be saved.");
    return;
  }

  std::error_code ec;
  const auto status = std::filesystem::status(path_, ec);
  if (status.type() == std::filesystem::file_type::not_found) return;  // first run
  if (ec) return SetAside(ec.message());
  if (status.type() == std::filesystem::file_type::directory) return SetAside("it is a folder, not a file");

  const auto text = ReadWholeFile(path_, &error);
  if (!text) return SetAside(error);
  std::map<std::string, PreferenceValue> loaded;
  const std::string problem = PreferencesDocument::Parse(*text, loaded);
  if (!problem.empty()) return SetAside(problem);
  values_ = std::move(loaded);
}

void FilePreferenceStore::SetAside(const std::string& reason) {
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path_ + ".damaged-" + std::to_string(n);
    if (!NameTaken(aside)) break;
  }
  std::string error;
  if (RenameFile(path_, aside, &error)) {
    Log::Warning("Preferences file " + path_ + " is damaged (" + reason + "); moved it to " + aside +
                 " and starting from defaults.");
  } else {
    // The damaged file stays where it is until the first change replaces it.
    Log::Warning("Preferences file " + path_ + " is damaged (" + reason + ") and could not be moved to " + aside +
                 " (" + error + "); starting from defaults.");
  }
}

void FilePreferenceStore::Write() {
  pending_ = false;
  const std::string text = PreferencesDocument::Serialize(values_);

  std::string error;
  const std::string folder = FolderOf(path_);
  if (!folder.empty()) CreateDirectories(folder);  // it may have been removed since the start
  saved_ = WriteWholeFileAtomic(path_, text, &error);
  if (saved_) {
    lastFailure_.clear();
  } else if (error != lastFailure_) {
    // An unwritable folder fails the same way at every change: say so once, and again when the reason changes.
    lastFailure_ = error;
    Log::Warning("Preferences not saved to " + path_ + " (" + error + "); the change is kept for this session only.");
  }
}

}  // namespace platform
