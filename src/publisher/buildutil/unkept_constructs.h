#pragma once
#include <string>
#include <vector>

namespace quizdown {

// A place in a build file that the tree cannot carry through unchanged: saving the printed tree there would
// change what the file means (a block lost, words joined, text cut off).
struct UnkeptConstruct {
  int line;          // from 1
  std::string what;  // "a brace with no name before it", ...
};

// Reads the text as the build language lexes it (strings, comments, braces) and lists every place where
// the tree's simple reading differs: a brace with no name, braces or "//" inside strings, block comments,
// triple-quoted strings, a NUL character, braces that do not pair up, a tab or carriage return inside a
// line. The first `most` are listed; `more` counts the rest. One pass, no recursion.
struct UnkeptConstructs {
  std::vector<UnkeptConstruct> found;
  size_t more = 0;

  static UnkeptConstructs In(const std::string& text, size_t most = 20);
  bool empty() const { return found.empty(); }
  // "line 3: a brace with no name before it (and 2 more places)".
  std::string Summary() const;
};

}  // namespace quizdown
