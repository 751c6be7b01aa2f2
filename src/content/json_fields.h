#pragma once
// Reading authored JSON without exceptions: every read checks the type and reports what is wrong.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/content_error.h"

namespace platform {
class ContentStore;
}

namespace quizdown {

// The parsed file, or nothing (with the problem reported) when it is missing or not JSON.
std::optional<nlohmann::json> ReadJsonFile(const platform::ContentStore& content, const std::string& path,
                                           ContentErrors& errors);
// The array under `key` of a file's top-level object, or nothing (reported) when it is not there.
const nlohmann::json* TopLevelArray(const nlohmann::json& root, const char* key, const std::string& path,
                                    ContentErrors& errors);

// Fields of one entry (an object in a list). Problems are reported against the entry's name; `ok()`
// tells whether all required fields were read.
class JsonEntry {
 public:
  JsonEntry(const nlohmann::json& value, std::string file, std::string entry, ContentErrors& errors);

  bool isObject() const { return object_; }
  bool ok() const { return ok_; }
  // A problem of the entry's content rather than of a field's type.
  void Fail(const std::string& problem);

  // Missing optional fields keep `out` as it is.
  void String(const char* key, std::string& out, bool required = true);
  void Int(const char* key, int& out, bool required = true);
  void Bool(const char* key, bool& out, bool required = true);
  void StringArray(const char* key, std::vector<std::string>& out, bool required = true);

 private:
  const nlohmann::json* Field(const char* key, bool required);
  void WrongType(const char* key, const char* expected);

  const nlohmann::json& value_;
  std::string file_;
  std::string entry_;
  ContentErrors& errors_;
  bool object_;
  bool ok_ = true;
};

}  // namespace quizdown
