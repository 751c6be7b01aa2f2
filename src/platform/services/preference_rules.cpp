/*
 * Checks a value against the rule of its key and puts that rule into words. An empty answer means
 * "accepted" from Check but "no rule" from Expected; otherwise both return the text Describe
 * makes.
 */
#include "platform/services/preference_rules.h"

#include <algorithm>

#include "platform/ui/utf8.h"

namespace platform {
namespace {

// Counts the bytes that begin a character: "é" is C3 A9, where C3 counts and A9 is skipped, giving
// 1.
std::int64_t CharacterCount(const std::string& utf8) {
  std::int64_t count = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // continuation bytes are not characters
  return count;
}

std::string Describe(const PreferenceRule& rule) {
  const std::string range = "from " + std::to_string(rule.min) + " to " + std::to_string(rule.max);
  if (rule.kind == PreferenceRule::Kind::Integer) return "a whole number " + range;
  return "text of " + std::to_string(rule.min) + " to " + std::to_string(rule.max) + (rule.character ? " allowed" : "") +
         " characters";
}

}  // namespace

std::string PreferenceRules::Check(const std::string& key, const PreferenceValue& value) const {
  const auto it = rules_.find(key);
  if (it == rules_.end()) return "";
  const PreferenceRule& rule = it->second;
  // A value of the wrong type, a number under a Text rule or text under an Integer rule, passes
  // neither branch and ends at Describe.
  if (const int* number = std::get_if<int>(&value)) {
    if (rule.kind == PreferenceRule::Kind::Integer && *number >= rule.min && *number <= rule.max) return "";
  } else if (rule.kind == PreferenceRule::Kind::Text) {
    const std::string& text = std::get<std::string>(value);
    const std::int64_t length = CharacterCount(text);
    // Malformed bytes decode as U+FFFD, which a character rule does not take either.
    const auto allowed = [&] {
      const std::u32string characters = DecodeUtf8(text);
      return std::all_of(characters.begin(), characters.end(), rule.character);
    };
    // The length is tested first, so text outside the range is not decoded.
    if (length >= rule.min && length <= rule.max && (!rule.character || allowed())) return "";
  }
  return Describe(rule);
}

std::string PreferenceRules::Expected(const std::string& key) const {
  const auto it = rules_.find(key);
  return it == rules_.end() ? "" : Describe(it->second);
}

}  // namespace platform
