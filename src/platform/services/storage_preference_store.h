#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/preference_rules.h"
#include "platform/services/preference_store.h"

namespace platform {

// Named texts that outlive the page, each read and replaced whole: the browser's local storage.
class TextStorage {
 public:
  virtual ~TextStorage() = default;
  virtual std::optional<std::string> Read(const std::string& key) const = 0;
  // False, with the reason, when the text was not stored (storage full or switched off).
  virtual bool Write(const std::string& key, const std::string& text, std::string* error) = 0;
  virtual void Remove(const std::string& key) = 0;
};

// In memory, for tests; copies share their texts, as every page of a site shares its storage. It can be
// made to refuse writes as a full storage does.
class MemoryTextStorage : public TextStorage {
 public:
  struct Shared {
    std::map<std::string, std::string> texts;
    bool full = false;
    int writes = 0;
  };
  std::optional<std::string> Read(const std::string& key) const override;
  bool Write(const std::string& key, const std::string& text, std::string* error) override;
  void Remove(const std::string& key) override { shared_->texts.erase(key); }
  Shared& shared() const { return *shared_; }

 private:
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// Preferences kept as one document under one key of a text storage. A frame's changes are written at its
// end (EndFrame), or at once on Save (pause, hide) and when the store goes, each time the whole document in
// a single write, so a tab closed at any moment leaves the old or the new document, never a mix; a frame
// that changes nothing writes nothing. Reading keeps what is good, as the file store does: a value that
// breaks its key's rule is dropped with a warning and the rest kept; a document that is damaged or larger
// than PreferencesDocument::kMostBytes is copied aside to <key>.damaged-<n> (n from 1 to
// DamagedFiles::kKept, the highest the newest; the oldest goes when all are taken) with a warning and the
// store starts empty; a refused write logs a warning and keeps the values in memory. With `saving` false
// (another tab holds the game's data) the storage is only read: changes stay in memory, nothing is copied aside.
class StoragePreferenceStore : public MemoryPreferenceStore {
 public:
  StoragePreferenceStore(std::unique_ptr<TextStorage> storage, std::string key, PreferenceRules rules = {},
                         bool saving = true);
  ~StoragePreferenceStore() override;
  // Whether changes go to the storage at all.
  bool saving() const { return saving_; }
  // Whether the last write reached the storage (true before any write).
  bool saved() const { return saved_; }

  void EndFrame() override;
  void Save() override;

 protected:
  void Changed() override { pending_ = true; }

 private:
  void Load();
  void Write();
  // Stores `text` under the next damaged key; returns that key, or empty with `error` set.
  std::string KeepAside(const std::string& text, std::string& error);
  bool pending_ = false;
  std::unique_ptr<TextStorage> storage_;
  std::string key_;
  PreferenceRules rules_;
  bool saving_ = true;
  bool saved_ = true;
};

}  // namespace platform
