#include "platform/services/preferences_document.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <set>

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

// Keys written more than once in one object, watched while the text is read. The JSON reader keeps the
// last silently; here the top level's and the "values" object's are listed, so that a repeated key is
// told as damage instead of guessed at.
class RepeatedKeys {
 public:
  std::set<std::string> top;
  std::set<std::string> values;

  nlohmann::json::parser_callback_t Watch() {
    return [this](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
      using Event = nlohmann::json::parse_event_t;
      switch (event) {
        case Event::object_start:
        case Event::array_start:
          ++level_;
          if (level_ == 2) inValues_ = event == Event::object_start && topKey_ == "values";
          break;
        case Event::object_end:
        case Event::array_end: --level_; break;
        case Event::key: {
          const std::string& key = parsed.get_ref<const std::string&>();
          if (level_ == 1) {
            topKey_ = key;
            if (!seenTop_.insert(key).second) top.insert(key);
          } else if (level_ == 2 && inValues_ && !seenValues_.insert(key).second) {
            values.insert(key);
          }
          break;
        }
        case Event::value: break;
      }
      return true;
    };
  }

 private:
  std::set<std::string> seenTop_, seenValues_;
  int level_ = 0;          // open objects and lists
  bool inValues_ = false;  // the object open at level 2 is the top level's "values"
  std::string topKey_;
};

// Roughly what a value adds to the compact document: its key, its value, quotes and separators.
size_t EntryBytes(const std::string& key, const PreferenceValue& value) {
  const std::string* text = std::get_if<std::string>(&value);
  return key.size() + (text ? text->size() : 11) + 6;
}

}  // namespace

std::string PreferencesDocument::Parse(const std::string& text, std::map<std::string, PreferenceValue>& values,
                                       const PreferenceRules& rules, std::vector<Dropped>* dropped) {
  RepeatedKeys repeated;
  const auto data = nlohmann::json::parse(text, repeated.Watch(), false);
  if (data.is_discarded()) return text.empty() ? "the file is empty" : "not valid JSON";
  if (!data.is_object()) return "not a JSON object";
  if (!repeated.top.empty()) return "the key " + Shown(*repeated.top.begin()) + " is written more than once";
  const auto version = data.find("version");
  if (version == data.end() || !version->is_number_integer()) return "no version number";
  if (*version != kVersion) return "unknown version " + version->dump();
  const auto entries = data.find("values");
  if (entries == data.end() || !entries->is_object()) return "no \"values\" object";

  for (const auto& [key, value] : entries->items()) {
    if (repeated.values.count(key)) {
      // Which of its values was meant cannot be told: neither is kept.
      if (dropped) dropped->push_back({key, "more than one value", "one value"});
      continue;
    }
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

std::string PreferencesDocument::SerializeToSave(std::map<std::string, PreferenceValue>& values,
                                                const PreferenceRules& rules, const std::string& where,
                                                const std::function<std::string(const std::string&)>& keepAside) {
  std::string text = Serialize(values);
  if (text.size() <= kMostBytes) return text;
  const std::string keptAs = keepAside(text);
  std::vector<std::string> left;
  while (text.size() > kMostBytes && !values.empty()) {
    // Values the game does not know go first, the largest first; it takes one more pass at most when the
    // estimate falls short.
    std::vector<std::map<std::string, PreferenceValue>::iterator> order;
    for (auto it = values.begin(); it != values.end(); ++it) order.push_back(it);
    std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
      const bool aKnown = !rules.Expected(a->first).empty(), bKnown = !rules.Expected(b->first).empty();
      if (aKnown != bKnown) return bKnown;
      return EntryBytes(a->first, a->second) > EntryBytes(b->first, b->second);
    });
    size_t freed = 0;
    const size_t excess = text.size() - kMostBytes;
    for (const auto& it : order) {
      if (freed >= excess) break;
      freed += EntryBytes(it->first, it->second);
      left.push_back(it->first);
      values.erase(it);
    }
    text = Serialize(values);
  }
  std::string keys;
  for (size_t i = 0; i < left.size() && i < kMostWarnings; ++i) keys += (i ? ", " : "") + Shown(left[i]);
  if (left.size() > kMostWarnings) keys += " and " + std::to_string(left.size() - kMostWarnings) + " more";
  Log::Warning(where + ": the preferences would exceed " + std::to_string(kMostBytes) + " bytes, more than a start reads; " +
               keys + (left.size() == 1 ? " is" : " are") + " left out of the save" +
               (keptAs.empty() ? "" : " (all of it is kept in " + keptAs + ")") + ".");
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
