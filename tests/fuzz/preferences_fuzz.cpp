#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/services/file_preference_store.h"

// Any bytes as the preference file's text: parsed without crashing, hanging or reading out of bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, platform::PreferenceValue> values;
  platform::FilePreferenceStore::Parse(std::string(reinterpret_cast<const char*>(data), size), values);
  return 0;
}
