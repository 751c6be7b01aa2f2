#pragma once
#include <string>
#include <vector>

#include "content/content_error.h"

namespace platform {
class ContentStore;
}

namespace quizdown {

struct NamesLoad {
  std::vector<std::string> names;
  ContentErrors errors;
};

inline constexpr const char* kNamesFile = "names/names.json";

// The opponents' names in file order; an entry that is not a non-empty string is left out and reported.
NamesLoad LoadNames(const platform::ContentStore& content);

}  // namespace quizdown
