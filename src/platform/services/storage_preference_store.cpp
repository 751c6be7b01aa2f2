#include "platform/services/storage_preference_store.h"

#include "platform/services/log.h"
#include "platform/services/preferences_document.h"

namespace platform {

std::optional<std::string> MemoryTextStorage::Read(const std::string& key) const {
  const auto it = shared_->texts.find(key);
  if (it == shared_->texts.end()) return std::nullopt;
  return it->second;
}

bool MemoryTextStorage::Write(const std::string& key, const std::string& text, std::string* error) {
  if (shared_->full) {
    if (error) *error = "the storage is full";
    return false;
  }
  ++shared_->writes;
  shared_->texts[key] = text;
  return true;
}

StoragePreferenceStore::StoragePreferenceStore(std::unique_ptr<TextStorage> storage, std::string key)
    : storage_(std::move(storage)), key_(std::move(key)) {
  Load();
}

void StoragePreferenceStore::Load() {
  const std::optional<std::string> text = storage_->Read(key_);
  if (!text) return;  // first run
  std::map<std::string, PreferenceValue> loaded;
  const std::string problem = PreferencesDocument::Parse(*text, loaded);
  if (problem.empty()) {
    values_ = std::move(loaded);
    return;
  }
  std::string aside;
  for (int n = 1;; ++n) {
    aside = key_ + ".damaged-" + std::to_string(n);
    if (!storage_->Read(aside)) break;
  }
  std::string error;
  if (storage_->Write(aside, *text, &error)) {
    Log::Warning("Saved preferences \"" + key_ + "\" are damaged (" + problem + "); kept them as \"" + aside +
                 "\" and starting from defaults.");
  } else {
    // The damaged text stays under its key until the first change replaces it.
    Log::Warning("Saved preferences \"" + key_ + "\" are damaged (" + problem + ") and could not be kept as \"" +
                 aside + "\" (" + error + "); starting from defaults.");
  }
}

StoragePreferenceStore::~StoragePreferenceStore() { Save(); }

void StoragePreferenceStore::EndFrame() {
  if (pending_) Write();
}

void StoragePreferenceStore::Save() {
  if (pending_) Write();
}

void StoragePreferenceStore::Write() {
  pending_ = false;
  std::string error;
  saved_ = storage_->Write(key_, PreferencesDocument::Serialize(values_), &error);
  if (!saved_) Log::Warning("Preferences not saved (" + error + "); the change is kept for this session only.");
}

}  // namespace platform
