/*
 * Loads a preferences document from a text storage into memory and writes it back whole when
 * something changed. The constructor reads it once; later changes only raise pending_, and
 * EndFrame, Save or the destructor turn that flag into one write. Text that cannot be used in full
 * goes through KeepAside, both on loading and on serializing, before a later write replaces it
 * under the main key.
 */
#include "platform/services/storage_preference_store.h"

#include <vector>

#include "platform/services/damaged_file.h"
#include "platform/services/log.h"
#include "platform/services/preferences_document.h"

namespace platform {

std::optional<std::string> MemoryTextStorage::Read(const std::string& key) const {
  const auto it = shared_->texts.find(key);
  if (it == shared_->texts.end()) return std::nullopt;
  return it->second;
}

// A refused write leaves the earlier text under the key and is not counted in writes.
bool MemoryTextStorage::Write(const std::string& key, const std::string& text, std::string* error) {
  if (shared_->full) {
    if (error) *error = "the storage is full";
    return false;
  }
  ++shared_->writes;
  shared_->texts[key] = text;
  return true;
}

StoragePreferenceStore::StoragePreferenceStore(std::unique_ptr<TextStorage> storage, std::string key,
                                               PreferenceRules rules, bool saving)
    : storage_(std::move(storage)), key_(std::move(key)), rules_(std::move(rules)), saving_(saving) {
  // Runs in the body because Load needs the storage, key, rules and saving_ already set.
  Load();
}

std::string StoragePreferenceStore::KeepAside(const std::string& text, std::string& error) {
  if (!saving_) {
    error = "this copy of the game does not save";
    return "";
  }
  const auto name = [this](int n) { return key_ + ".damaged-" + std::to_string(n); };
  // Storage cannot be listed, so the kept copies take the numbers 1 to kKept; any above, left by an older
  // build that numbered on without end, go now.
  for (int n = DamagedFiles::kKept + 1; storage_->Read(name(n)); ++n) storage_->Remove(name(n));
  // Takes the first free number; slot ends at kKept + 1 when none is free.
  int slot = 1;
  while (slot <= DamagedFiles::kKept && storage_->Read(name(slot))) ++slot;
  if (slot > DamagedFiles::kKept) {
    // All taken: the oldest goes and the others move down one.
    for (slot = 1; slot < DamagedFiles::kKept; ++slot) {
      // Copies upwards from 1, so each text is read before it is overwritten. With kKept at 3, 2
      // goes to 1 and 3 to 2, and the loop leaves slot at 3 for the new text.
      const std::optional<std::string> newer = storage_->Read(name(slot + 1));
      std::string ignored;
      if (newer) storage_->Write(name(slot), *newer, &ignored);
    }
  }
  if (!storage_->Write(name(slot), text, &error)) return "";
  return name(slot);
}

void StoragePreferenceStore::Load() {
  const std::optional<std::string> text = storage_->Read(key_);
  if (!text) return;  // first run
  const std::string where = "Saved preferences \"" + key_ + "\"";
  std::map<std::string, PreferenceValue> loaded;
  std::vector<PreferencesDocument::Dropped> dropped;
  // The size is checked first, so an oversized text is never parsed. An empty problem means loaded
  // can be used.
  const std::string problem =
      text->size() > PreferencesDocument::kMostBytes
          ? "larger than " + std::to_string(PreferencesDocument::kMostBytes) + " bytes"
          : PreferencesDocument::Parse(*text, loaded, rules_, &dropped);
  std::string error;
  if (problem.empty()) {
    values_ = std::move(loaded);
    if (dropped.empty()) return;
    const std::string aside = KeepAside(*text, error);
    PreferencesDocument::WarnDropped(where, dropped, aside.empty() ? "" : "\"" + aside + "\"");
    pending_ = true;  // stored again without them at the end of the first frame
    return;
  }
  const std::string aside = KeepAside(*text, error);
  if (!aside.empty()) {
    Log::Warning(where + " are damaged (" + problem + "); kept them as \"" + aside + "\" and starting from defaults.");
  } else {
    // The damaged text stays under its key until the first change replaces it.
    Log::Warning(where + " are damaged (" + problem + ") and could not be kept aside (" + error +
                 "); starting from defaults.");
  }
}

// Writes what is still pending while storage_ exists; members are destroyed only after this body.
StoragePreferenceStore::~StoragePreferenceStore() { Save(); }

void StoragePreferenceStore::EndFrame() {
  if (pending_) Write();
}

void StoragePreferenceStore::Save() {
  if (pending_) Write();
}

void StoragePreferenceStore::Write() {
  // Cleared before the outcome is known, so a refused write is not retried each frame but waits
  // for the next change.
  pending_ = false;
  if (!saving_) return;
  std::string error;
  const std::string text = PreferencesDocument::SerializeToSave(
      values_, rules_, "Saved preferences \"" + key_ + "\"", [this](const std::string& whole) {
        std::string ignored;
        const std::string aside = KeepAside(whole, ignored);
        return aside.empty() ? aside : "\"" + aside + "\"";
      });
  saved_ = storage_->Write(key_, text, &error);
  if (!saved_) Log::Warning("Preferences not saved (" + error + "); the change is kept for this session only.");
}

}  // namespace platform
