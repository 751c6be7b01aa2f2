#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/preference_rules.h"
#include "platform/services/preference_store.h"

namespace platform {

// The saved form of the preferences, the same in a file and in browser storage:
// {"version": 1, "values": {"key": 12, "other": "text"}}.
struct PreferencesDocument {
  static constexpr int kVersion = 1;
  // Far above what the game stores (a few hundred bytes); anything larger is treated as damaged, since
  // every change writes the whole document again.
  static constexpr std::size_t kMostBytes = 1 << 20;

  // A value left out on reading: its key, what was there, and what belongs there.
  struct Dropped {
    std::string key;
    std::string found;
    std::string expected;
  };

  // Empty when the text is a document; otherwise why not, and `values` is to be ignored. A value that is
  // not a whole number or text, breaks its key's rule, or is written twice under one key is left out and
  // listed in `dropped`; every other value is kept. A repeated key at the top level ("values" twice, say)
  // makes the text no document.
  static std::string Parse(const std::string& text, std::map<std::string, PreferenceValue>& values,
                           const PreferenceRules& rules = {}, std::vector<Dropped>* dropped = nullptr);
  static std::string Serialize(const std::map<std::string, PreferenceValue>& values);
  // The document to write, never larger than a start reads. When it would be, values are taken out of
  // `values` (those without a rule first, the largest first), the whole document is handed to `keepAside`
  // (which returns where it kept it, or nothing), and one warning naming `where` says what was left out.
  static std::string SerializeToSave(std::map<std::string, PreferenceValue>& values, const PreferenceRules& rules,
                                     const std::string& where,
                                     const std::function<std::string(const std::string& whole)>& keepAside);
  // Warns once per dropped value (the first few, then how many more), naming `where` they were read and
  // where the document as it was is kept (`keptAs`, empty when it could not be kept).
  static void WarnDropped(const std::string& where, const std::vector<Dropped>& dropped, const std::string& keptAs);
};

}  // namespace platform
