#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/log.h"
#include "platform/services/preferences_document.h"
#include "platform/services/storage_preference_store.h"
#include "state/dip.h"

// Any bytes as saved preferences (a file, or the browser's storage): parsed against the game's key table,
// value by value, without crashing, hanging or reading out of bounds; what is kept is written back whole,
// and never larger than a start reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const platform::PreferenceRules rules = [] {
    platform::Log::SetSink([](platform::LogLevel, const std::string&) {});  // warnings are expected here
    return quizdown::PrefKeys::Rules();
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, platform::PreferenceValue> values;
  std::vector<platform::PreferencesDocument::Dropped> dropped;
  platform::PreferencesDocument::Parse(text, values, rules, &dropped);
  platform::PreferencesDocument::WarnDropped("fuzz", dropped, "fuzz.damaged-1");

  // The browser's store: the same reading, its copies kept aside, and the mended document written back.
  platform::MemoryTextStorage page;
  page.shared().texts["prefs"] = text;
  {
    platform::StoragePreferenceStore store(std::make_unique<platform::MemoryTextStorage>(page), "prefs", rules);
    store.EndFrame();
  }
  // Never larger than a start reads.
  if (page.shared().writes > 0 && page.shared().texts["prefs"].size() > platform::PreferencesDocument::kMostBytes)
    __builtin_trap();
  std::map<std::string, platform::PreferenceValue> reread;
  if (!platform::PreferencesDocument::Parse(page.shared().texts["prefs"], reread, rules, &dropped).empty() &&
      values.size() != 0)
    __builtin_trap();  // what was kept must read back as a document
  return 0;
}
