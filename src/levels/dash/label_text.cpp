/*
 * Breaks label text into lines by counting characters. WrapWords first collects the words, then,
 * if asked, cuts the long ones into hyphenated pieces, and last fills each line with as many words
 * or pieces as fit.
 */
#include "levels/dash/label_text.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace quizdown {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
// once.
size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (const char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string WrapWords(const std::string& text, int maxChars, LongWords longWords) {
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
  // A word too long for a line is cut into the fewest pieces of about equal length that fit with a hyphen.
  if (longWords == LongWords::Split && limit > 1) {
    std::vector<std::string> pieces;
    for (const std::string& w : words) {
      const size_t length = Utf8Length(w);
      if (length <= limit) {
        pieces.push_back(w);
        continue;
      }
      // One place per line is reserved for the hyphen, and both divisions round up. With limit 11,
      // a word of 25 characters gives (25 + 9) / 10 = 3 pieces of at most (25 + 2) / 3 = 9
      // characters: 9, 9 and 7.
      const size_t count = (length + limit - 2) / (limit - 1);
      const size_t each = (length + count - 1) / count;
      std::string rest = w;
      while (Utf8Length(rest) > each) {
        size_t cut = 0, letters = 0;
        for (; cut < rest.size(); ++cut)
          if ((static_cast<unsigned char>(rest[cut]) & 0xC0) != 0x80 && letters++ == each) break;
        pieces.push_back(rest.substr(0, cut) + "-");
        rest = rest.substr(cut);
      }
      pieces.push_back(rest);
    }
    words = std::move(pieces);
  }
  std::string out;
  size_t lineLength = 0;
  for (const std::string& w : words) {
    const size_t length = Utf8Length(w);
    // The 1 is the space before the word. Testing lineLength first keeps an over-long word at the
    // start from leaving an empty line above it.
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
