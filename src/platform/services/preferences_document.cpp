#include "platform/services/preferences_document.h"

#include <climits>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/services/log.h"

namespace platform {
namespace {

constexpr size_t kShownCharacters = 40;  // of a key or a text in a warning
constexpr size_t kMostWarnings = 10;     // dropped values told one by one; the rest are counted

// A key or text from the file, cut so that a huge one cannot flood the log.
std::string Shown(const std::string& text) {
  if (text.size() <= kShownCharacters) return "\"" + text + "\"";
  size_t cut = kShownCharacters;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return "\"" + text.substr(0, cut) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

std::string Found(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::string:
      return "the text " + Shown(value.get_ref<const std::string&>());
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "a list";
    default:  // numbers, true, false, null: short by nature
      return value.dump();
  }
}

// The value as the store holds it, or nothing when it is neither a 32-bit whole number nor text.
std::optional<PreferenceValue> Stored(const nlohmann::json& value) {
  if (value.is_string()) return PreferenceValue(value.get<std::string>());
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(INT_MAX)) return PreferenceValue(static_cast<int>(v));
  } else if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v >= INT_MIN && v <= INT_MAX) return PreferenceValue(static_cast<int>(v));
  }
  return std::nullopt;
}

}  // namespace

std::string PreferencesDocument::Parse(const std::string& text, std::map<std::string, PreferenceValue>& values,
                                       const PreferenceRules& rules, std::vector<Dropped>* dropped) {
  const auto data = nlohmann::json::parse(text, nullptr, false);
  if (data.is_discarded()) return text.empty() ? "the file is empty" : "not valid JSON";
  if (!data.is_object()) return "not a JSON object";
  const auto version = data.find("version");
  if (version == data.end() || !version->is_number_integer()) return "no version number";
  if (*version != kVersion) return "unknown version " + version->dump();
  const auto entries = data.find("values");
  if (entries == data.end() || !entries->is_object()) return "no \"values\" object";

  for (const auto& [key, value] : entries->items()) {
    const std::optional<PreferenceValue> stored = Stored(value);
    std::string expected = stored ? rules.Check(key, *stored) : rules.Expected(key);
    if (!stored && expected.empty()) expected = "a whole number from " + std::to_string(INT_MIN) + " to " +
                                                std::to_string(INT_MAX) + " or text";
    if (stored && expected.empty()) {
      values[key] = *stored;
    } else if (dropped) {
      dropped->push_back({key, Found(value), expected});
    }
  }
  return "";
}

std::string PreferencesDocument::Serialize(const std::map<std::string, PreferenceValue>& values) {
  // A plain (sorted) object: the keys come sorted anyway, and an ordered one looks each new key up one by
  // one, which made a file of many keys take seconds to write at every change.
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      entries[key] = *number;
    } else {
      entries[key] = std::get<std::string>(value);
    }
  }
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  data["version"] = kVersion;
  data["values"] = std::move(entries);
  // Text typed by the player may be bad UTF-8; dump() would throw on it (abort on the web), so replace it.
  std::string text = data.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  // Indenting a document of many values read from outside could take it past the size a start accepts.
  if (text.size() > kMostBytes) text = data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  return text;
}

void PreferencesDocument::WarnDropped(const std::string& where, const std::vector<Dropped>& dropped,
                                      const std::string& keptAs) {
  const std::string kept = keptAs.empty() ? "" : " (as it was, it is kept in " + keptAs + ")";
  for (size_t i = 0; i < dropped.size() && i < kMostWarnings; ++i)
    Log::Warning(where + ": " + Shown(dropped[i].key) + " holds " + dropped[i].found + ", not " + dropped[i].expected +
                 "; that value is dropped and the others are kept" + kept + ".");
  if (dropped.size() > kMostWarnings)
    Log::Warning(where + ": " + std::to_string(dropped.size() - kMostWarnings) + " more values are dropped" + kept + ".");
}

}  // namespace platform
