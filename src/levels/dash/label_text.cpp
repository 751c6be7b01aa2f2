/*
 * Wraps text greedily: it splits at spaces and newlines, then refills lines word by word. Runs of
 * separators collapse, and line breaks in the input are not kept.
 */
#include "levels/dash/label_text.h"

#include <cstddef>
#include <vector>

namespace quizdown {

namespace {

// Skips continuation bytes (10xxxxxx), so a two-byte "é" counts once.
size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (const char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string WrapWords(const std::string& text, int maxChars) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ' || c == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);

  const size_t limit = maxChars > 0 ? static_cast<size_t>(maxChars) : 1;
  std::string out;
  size_t lineLength = 0;
  for (const std::string& w : words) {
    const size_t length = Utf8Length(w);
    // With limit 11, "New York" (8) plus a space and "City" makes 13, so "City" starts a new line.
    if (lineLength > 0 && lineLength + 1 + length > limit) {
      out += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      out += ' ';
      ++lineLength;
    }
    out += w;
    lineLength += length;
  }
  return out;
}

}  // namespace quizdown
