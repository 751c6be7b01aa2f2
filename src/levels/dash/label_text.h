#pragma once
#include <string>

namespace quizdown {

// What becomes of a word longer than a line.
enum class LongWords {
  KeepWhole,  // a line of its own (the label may shrink to fit it)
  Split,      // cut over lines with a hyphen at each cut, so the label keeps its size and its door's width
};

// Breaks `text` into lines of at most `maxChars` characters at spaces, for labels in the 3D world, which
// do not wrap by themselves. Counts UTF-8 characters.
std::string WrapWords(const std::string& text, int maxChars, LongWords longWords = LongWords::KeepWhole);

}  // namespace quizdown
