/*
 * Reads JSON for the loaders and puts each fault in the caller's error list instead of throwing. A
 * loader first parses the file with ReadJsonFile, takes its list with TopLevelArray, then wraps
 * each item in a JsonEntry and asks it for fields by key. The typed readers share one path: Field
 * finds the value or reports it missing, and WrongType reports a mismatch. Both end in Fail, which
 * clears ok() for good, so a loader can read several fields and test once.
 */
#include "content/json_fields.h"

#include <algorithm>
#include <limits>

#include "platform/services/content_store.h"

namespace quizdown {

namespace {

// Finds where a text stops being JSON, without exceptions: the parser's own report, turned into a line
// and a column.
struct SyntaxErrorFinder : nlohmann::json_sax<nlohmann::json> {
  // Stays 0 until parse_error is called; the other callbacks return true only to keep the parser
  // going to the fault.
  std::size_t position = 0;
  std::string what;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& e) override {
    position = at;
    what = e.what();
    return false;
  }
};

std::string WhereJsonStops(const std::string& text) {
  SyntaxErrorFinder finder;
  nlohmann::json::sax_parse(text, &finder);
  // The position counts characters read, including the offending one. The test for 0 keeps the
  // unsigned subtraction from wrapping, and the minimum keeps the loop inside the text when the
  // fault is its end.
  const std::size_t at = std::min(finder.position > 0 ? finder.position - 1 : 0, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // UTF-8 continuation bytes are passed over, so an accented letter moves the column by one.
      ++column;
    }
  }
  // The parser's words after its own position prefix ("[json.exception.parse_error.101] parse error at ...: ").
  std::string why = finder.what;
  if (const std::size_t colon = why.find(": "); colon != std::string::npos) why = why.substr(colon + 2);
  return "not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + (why.empty() ? "" : ": " + why);
}

}  // namespace

std::optional<nlohmann::json> ReadJsonFile(const platform::ContentStore& content, const std::string& path,
                                           ContentErrors& errors) {
  std::string why;
  const std::optional<std::string> text = content.Read(path, &why);
  if (!text) {
    errors.push_back({path, "", why.empty() ? "file not found in " + content.Describe() : "cannot be read: " + why});
    return std::nullopt;
  }
  // The last argument turns exceptions off: bad text gives a discarded value, and only then is the
  // slower second parse made.
  nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (root.is_discarded()) {
    errors.push_back({path, "", WhereJsonStops(*text)});
    return std::nullopt;
  }
  return root;
}

// The result points into `root`, so it is valid only while the caller keeps that value alive and
// unchanged.
const nlohmann::json* TopLevelArray(const nlohmann::json& root, const char* key, const std::string& path,
                                    ContentErrors& errors) {
  if (!root.is_object()) {
    errors.push_back({path, "", "the file must hold an object with \"" + std::string(key) + "\""});
    return nullptr;
  }
  const auto it = root.find(key);
  if (it == root.end() || !it->is_array()) {
    errors.push_back({path, "", "\"" + std::string(key) + "\" must be a list"});
    return nullptr;
  }
  return &*it;
}

// Keeps references to the value and the error list, so both must outlive the entry.
JsonEntry::JsonEntry(const nlohmann::json& value, std::string file, std::string entry, ContentErrors& errors)
    : value_(value), file_(std::move(file)), entry_(std::move(entry)), errors_(errors), object_(value.is_object()) {
  if (!object_) Fail("must be an object");
}

void JsonEntry::Fail(const std::string& problem) {
  ok_ = false;
  errors_.push_back({file_, entry_, problem});
}

// A value that is not an object was reported by the constructor, so its fields add no further
// errors. An explicit null counts as present and then fails the type check, even for an optional
// field.
const nlohmann::json* JsonEntry::Field(const char* key, bool required) {
  if (!object_) return nullptr;
  const auto it = value_.find(key);
  if (it == value_.end()) {
    if (required) Fail("\"" + std::string(key) + "\" is missing");
    return nullptr;
  }
  return &*it;
}

void JsonEntry::WrongType(const char* key, const char* expected) {
  Fail("\"" + std::string(key) + "\" must be " + expected);
}

void JsonEntry::String(const char* key, std::string& out, bool required) {
  const nlohmann::json* field = Field(key, required);
  if (!field) return;
  if (!field->is_string()) return WrongType(key, "a string");
  out = field->get_ref<const std::string&>();
}

void JsonEntry::Int(const char* key, int& out, bool required) {
  const nlohmann::json* field = Field(key, required);
  if (!field) return;
  if (!field->is_number_integer()) return WrongType(key, "a whole number");
  // Unsigned values are compared before any signed conversion: 18446744073709551615 read as signed
  // could become -1 and pass the range test below.
  if (field->is_number_unsigned()) {
    const auto v = field->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return WrongType(key, "a 32-bit whole number");
    out = static_cast<int>(v);
    return;
  }
  const auto v = field->get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return WrongType(key, "a 32-bit whole number");
  out = static_cast<int>(v);
}

void JsonEntry::Bool(const char* key, bool& out, bool required) {
  const nlohmann::json* field = Field(key, required);
  if (!field) return;
  if (!field->is_boolean()) return WrongType(key, "true or false");
  out = field->get<bool>();
}

void JsonEntry::StringArray(const char* key, std::vector<std::string>& out, bool required) {
  const nlohmann::json* field = Field(key, required);
  if (!field) return;
  if (!field->is_array()) return WrongType(key, "a list of strings");
  // Collected aside so that a bad item leaves `out` untouched: ["a", 5] stores nothing.
  std::vector<std::string> values;
  for (const auto& item : *field) {
    if (!item.is_string()) return WrongType(key, "a list of strings");
    values.push_back(item.get_ref<const std::string&>());
  }
  out = std::move(values);
}

}  // namespace quizdown
