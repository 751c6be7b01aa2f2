#include "render/quote_marks.h"

namespace render {

namespace {

bool IsBlank(char32_t c) { return c == 0 || c == U' ' || c == U'\t' || c == U'\n' || c == 0xA0; }

// What may stand just before an opening quote.
bool OpensAfter(char32_t c) {
  switch (c) {
    case U'(': case U'[': case U'{': case U'/': case U'-':
    case 0x2013: case 0x2014:  // dashes
    case 0x2018: case 0x201C:  // opening quotes: 'a "b"' nests
      return true;
    default:
      return IsBlank(c);
  }
}

}  // namespace

char32_t QuoteMark(char32_t c, char32_t before, char32_t after) {
  if (c != U'\'' && c != U'"') return c;
  const bool opening = OpensAfter(before) && !IsBlank(after);
  if (c == U'\'') return opening ? 0x2018 : 0x2019;
  return opening ? 0x201C : 0x201D;
}

}  // namespace render
