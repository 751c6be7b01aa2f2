#include <gtest/gtest.h>

#include <string>

#include "platform/ui/utf8.h"

namespace {

TEST(Utf8, DecodesWholeCharactersAndReplacesMalformedBytes) {
  struct Case {
    std::string bytes;
    std::u32string chars;
  };
  const Case cases[] = {
      {"abc", U"abc"},
      {"Ü€😀", U"Ü€😀"},
      {"\xC3", U"\uFFFD"},             // cut short at the end
      {"\xC3" "A", U"\uFFFDA"},        // cut short by an ASCII letter, which stays
      {"\xC0\x80", U"\uFFFD"},         // overlong form of NUL
      {"\xED\xA0\x80", U"\uFFFD"},     // a surrogate
      {"\x80Z", U"\uFFFDZ"},           // a stray continuation byte
      {"\xF4\x90\x80\x80", U"\uFFFD"}, // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(platform::DecodeUtf8(c.bytes), c.chars) << c.bytes;
  EXPECT_EQ(platform::EncodeUtf8(U"Ü€😀"), "Ü€😀");
  EXPECT_EQ(platform::Utf8Length("Grüße"), 5u);
}

}  // namespace
