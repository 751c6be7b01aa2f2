#pragma once
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/services/preference_store.h"

namespace platform {

// What may be stored under a key: a whole number in a range, or text whose length in characters lies in
// a range (and, when `character` is set, every character of which it takes). Saved preferences are
// checked against them as they are read, one key at a time.
struct PreferenceRule {
  enum class Kind { Integer, Text };
  Kind kind = Kind::Integer;
  std::int64_t min = INT_MIN;
  std::int64_t max = INT_MAX;
  bool (*character)(char32_t) = nullptr;
};

class PreferenceRules {
 public:
  void Set(const std::string& key, PreferenceRule rule) { rules_[key] = rule; }
  bool empty() const { return rules_.empty(); }
  // Empty when `value` may be stored under `key` (a key without a rule takes any whole number or text);
  // otherwise what belongs there, for example "a whole number from 0 to 2147483647".
  std::string Check(const std::string& key, const PreferenceValue& value) const;
  // What belongs under `key`; empty for a key without a rule.
  std::string Expected(const std::string& key) const;

 private:
  std::map<std::string, PreferenceRule, std::less<>> rules_;
};

}  // namespace platform
