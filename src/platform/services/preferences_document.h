#pragma once
#include <map>
#include <string>

#include "platform/services/preference_store.h"

namespace platform {

// The saved form of the preferences, the same in a file and in browser storage:
// {"version": 1, "values": {"key": 12, "other": "text"}}.
struct PreferencesDocument {
  static constexpr int kVersion = 1;

  // Empty when the text is a valid document; otherwise why not. Fills `values` as it goes.
  static std::string Parse(const std::string& text, std::map<std::string, PreferenceValue>& values);
  static std::string Serialize(const std::map<std::string, PreferenceValue>& values);
};

}  // namespace platform
