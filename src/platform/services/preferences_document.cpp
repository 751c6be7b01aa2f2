#include "platform/services/preferences_document.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

std::string Quoted(const std::string& key) { return "\"" + key + "\""; }

}  // namespace

std::string PreferencesDocument::Parse(const std::string& text, std::map<std::string, PreferenceValue>& values) {
  const auto data = nlohmann::json::parse(text, nullptr, false);
  if (data.is_discarded()) return text.empty() ? "the file is empty" : "not valid JSON";
  if (!data.is_object()) return "not a JSON object";
  const auto version = data.find("version");
  if (version == data.end() || !version->is_number_integer()) return "no version number";
  if (*version != kVersion) return "unknown version " + version->dump();
  const auto entries = data.find("values");
  if (entries == data.end() || !entries->is_object()) return "no \"values\" object";

  for (const auto& [key, value] : entries->items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_unsigned()) {
      const auto v = value.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(INT_MAX)) return "value of " + Quoted(key) + " is out of range";
      values[key] = static_cast<int>(v);
    } else if (value.is_number_integer()) {
      const auto v = value.get<std::int64_t>();
      if (v < INT_MIN || v > INT_MAX) return "value of " + Quoted(key) + " is out of range";
      values[key] = static_cast<int>(v);
    } else {
      return "value of " + Quoted(key) + " is neither a whole number nor text";
    }
  }
  return "";
}

std::string PreferencesDocument::Serialize(const std::map<std::string, PreferenceValue>& values) {
  nlohmann::ordered_json entries = nlohmann::ordered_json::object();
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
  return data.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace platform
