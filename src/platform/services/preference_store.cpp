#include "platform/services/preference_store.h"

namespace platform {

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return defaultValue;  // a string stored under an integer key reads as absent
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

// Writing the value a key already holds changes nothing, so it costs no write of the medium.
void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
  auto [it, added] = values_.try_emplace(key, value);
  if (!added) {
    if (const int* old = std::get_if<int>(&it->second); old && *old == value) return;
    it->second = value;
  }
  Changed();
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
  auto [it, added] = values_.try_emplace(key, value);
  if (!added) {
    if (const std::string* old = std::get_if<std::string>(&it->second); old && *old == value) return;
    it->second = value;
  }
  Changed();
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) Changed();
}

}  // namespace platform
