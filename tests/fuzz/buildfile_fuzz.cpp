#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "publisher/buildutil/gradle_modifier.h"

namespace {

// The file as its words: what white space separates, with braces and "//" words of their own. The tree
// may lay a file out anew, but never change these.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  const auto end = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      end();
    } else if (c == '{' || c == '}' || (c == '/' && i + 1 < text.size() && text[i + 1] == '/')) {
      end();
      words.emplace_back(c == '/' ? "//" : std::string(1, c));
      if (c == '/') ++i;
    } else {
      word += c;
    }
  }
  end();
  return words;
}

}  // namespace

// Any bytes as a build file: parsed without fault (deep nesting refused), what it prints reads back to the
// same print, and a file the tree says it keeps means what it meant: the same words in the same order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const quizdown::GradleModifier file = quizdown::GradleModifier::FromText(text);
  const std::string printed = file.Print();
  if (quizdown::GradleModifier::FromText(printed).Print() != printed) __builtin_trap();
  if (file.loaded() && file.unkept().empty() && Words(printed) != Words(text)) __builtin_trap();
  return 0;
}
