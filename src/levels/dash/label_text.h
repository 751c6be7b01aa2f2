#pragma once
#include <string>

namespace quizdown {

// Breaks `text` into lines of at most `maxChars` characters at spaces, for labels in the 3D world, which
// do not wrap by themselves. A word longer than a line keeps a line of its own. Counts UTF-8 characters.
std::string WrapWords(const std::string& text, int maxChars);

}  // namespace quizdown
