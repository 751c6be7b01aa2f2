#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/services/preferences_document.h"

// Any bytes as saved preferences (a file, or the browser's storage): parsed without crashing, hanging or reading out of bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, platform::PreferenceValue> values;
  platform::PreferencesDocument::Parse(std::string(reinterpret_cast<const char*>(data), size), values);
  return 0;
}
