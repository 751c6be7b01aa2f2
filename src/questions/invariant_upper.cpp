#include "questions/invariant_upper.h"

#include <utility>

namespace quizdown {

namespace {

// In a run of alternating pairs, the lower-case letter sits at an odd or an even offset.
constexpr bool InPairRun(char32_t c, char32_t first, char32_t last, bool lowerIsOdd) {
  return c >= first && c <= last && ((c & 1u) != 0) == lowerIsOdd;
}

// Greek letters outside the plain alphabet run: final sigma, letters with tonos, symbol variants and
// archaic letters.
constexpr std::pair<char32_t, char32_t> kGreekSpecials[] = {
    {0x3C2, 0x3A3},
    {0x3AC, 0x386},
    {0x3AD, 0x388},
    {0x3AE, 0x389},
    {0x3AF, 0x38A},
    {0x3CC, 0x38C},
    {0x3CD, 0x38E},
    {0x3CE, 0x38F},
    {0x3D0, 0x392},
    {0x3D1, 0x398},
    {0x3D5, 0x3A6},
    {0x3D6, 0x3A0},
    {0x3F0, 0x39A},
    {0x3F1, 0x3A1},
    {0x3F5, 0x395},
    // archaic letters
    {0x371, 0x370},
    {0x373, 0x372},
    {0x377, 0x376},
    {0x37B, 0x3FD},
    {0x37C, 0x3FE},
    {0x37D, 0x3FF},
    {0x3D7, 0x3CF},
    {0x3F2, 0x3F9},
    {0x3F3, 0x37F},
    {0x3F8, 0x3F7},
    {0x3FB, 0x3FA},
};

}  // namespace

char32_t ToUpperInvariant(char32_t c) {
  if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 0x20 : c;

  // Latin-1 Supplement
  if (c == 0xB5) return 0x39C;                               // micro sign -> Greek capital mu
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // ß (U+00DF) is below the run
  if (c == 0xFF) return 0x178;

  // Latin Extended-A
  if (c == 0x131) return U'I';  // dotless i
  if (c == 0x17F) return U'S';  // long s
  if (InPairRun(c, 0x100, 0x12F, true) || InPairRun(c, 0x132, 0x137, true) || InPairRun(c, 0x14A, 0x177, true))
    return c - 1;
  if (InPairRun(c, 0x139, 0x148, false) || InPairRun(c, 0x179, 0x17E, false)) return c - 1;

  // Latin Extended-B, its regular pairs: Vietnamese horn letters, pinyin tones, Romanian comma letters
  if (InPairRun(c, 0x1A0, 0x1A5, true) || InPairRun(c, 0x1DE, 0x1EF, true) || InPairRun(c, 0x1F8, 0x21F, true) ||
      InPairRun(c, 0x222, 0x233, true) || InPairRun(c, 0x246, 0x24F, true))
    return c - 1;
  if (InPairRun(c, 0x1AF, 0x1B0, false) || InPairRun(c, 0x1CD, 0x1DC, false)) return c - 1;

  // Greek
  if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 0x20;
  for (const auto& [lower, upper] : kGreekSpecials)
    if (c == lower) return upper;
  if (InPairRun(c, 0x3D8, 0x3EF, true)) return c - 1;

  // Cyrillic
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if (c == 0x4CF) return 0x4C0;
  if (InPairRun(c, 0x460, 0x481, true) || InPairRun(c, 0x48A, 0x4BF, true) || InPairRun(c, 0x4D0, 0x52F, true))
    return c - 1;
  if (InPairRun(c, 0x4C1, 0x4CE, false)) return c - 1;
  return c;
}

std::string ToUpperInvariant(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const size_t n = utf8.size();
  for (size_t i = 0; i < n; ++i) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    if (b0 < 0x80) {
      out.push_back(static_cast<char>(ToUpperInvariant(char32_t{b0})));
      continue;
    }
    // Every letter with a mapping, and every partner, lies below U+0800: a well-formed two-byte
    // sequence is all that needs decoding. Anything else passes through byte for byte.
    if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2 && i + 1 < n) {
      const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
      if ((b1 & 0xC0) == 0x80) {
        const char32_t c = (char32_t{b0 & 0x1Fu} << 6) | char32_t{b1 & 0x3Fu};
        const char32_t u = ToUpperInvariant(c);
        if (u < 0x80) {
          out.push_back(static_cast<char>(u));
        } else {
          out.push_back(static_cast<char>(0xC0u | (u >> 6)));
          out.push_back(static_cast<char>(0x80u | (u & 0x3Fu)));
        }
        ++i;
        continue;
      }
    }
    out.push_back(static_cast<char>(b0));
  }
  return out;
}

}  // namespace quizdown
