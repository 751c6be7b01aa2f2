#include "platform/services/file_preference_store.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/services/file_system.h"
#include "platform/services/log.h"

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

std::string Quoted(const std::string& key) { return "\"" + key + "\""; }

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
  const std::string problem = Parse(*text, loaded);
  if (!problem.empty()) return SetAside(problem);
  values_ = std::move(loaded);
}

std::string FilePreferenceStore::Parse(const std::string& text, std::map<std::string, PreferenceValue>& values) {
  const auto data = nlohmann::json::parse(text, nullptr, false);
  if (data.is_discarded()) return text.empty() ? "the file is empty" : "not valid JSON";
  if (!data.is_object()) return "not a JSON object";
  const auto version = data.find("version");
  if (version == data.end() || !version->is_number_integer()) return "no version number";
  if (*version != kVersion) return "unknown version " + version->dump();
  const auto entries = data.find("values");
  if (entries == data.end() || !entries->is_object()) return "no \"values\" object";

  for (const auto& [key, value] : entries->items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_unsigned()) {
      const auto v = value.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(INT_MAX)) return "value of " + Quoted(key) + " is out of range";
      values[key] = static_cast<int>(v);
    } else if (value.is_number_integer()) {
      const auto v = value.get<std::int64_t>();
      if (v < INT_MIN || v > INT_MAX) return "value of " + Quoted(key) + " is out of range";
      values[key] = static_cast<int>(v);
    } else {
      return "value of " + Quoted(key) + " is neither a whole number nor text";
    }
  }
  return "";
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
  nlohmann::ordered_json entries = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value)) {
      entries[key] = *number;
    } else {
      entries[key] = std::get<std::string>(value);
    }
  }
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  data["version"] = kVersion;
  data["values"] = std::move(entries);
  // Text typed by the player may be bad UTF-8; dump() would throw on it (abort on the web), so replace it.
  const std::string text = data.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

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
