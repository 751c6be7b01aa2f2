#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/content_check.h"
#include "content/country_loader.h"
#include "content/valid_content.h"
#include "platform/image_decode.h"
#include "state/country.h"
#include "support/temp_content.h"

namespace {

using testing_support::TempContent;

std::uint32_t Crc(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string Big32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string Chunk(const std::string& type, const std::string& data) {
  return Big32(static_cast<std::uint32_t>(data.size())) + type + data + Big32(Crc(type + data));
}

// A PNG of w x h opaque pixels, stored uncompressed; with `pixels` false its data chunk is a token
// (header and chunks are sound, the pixels are not there), so only a size read can pass it.
std::string Png(int w, int h, bool pixels = true) {
  const std::string header = Big32(static_cast<std::uint32_t>(w)) + Big32(static_cast<std::uint32_t>(h)) + std::string("\x08\x06\0\0\0", 5);
  std::string data = "\x78\x01";
  if (pixels) {
    std::string raw;
    for (int y = 0; y < h; ++y) raw += '\0' + std::string(static_cast<size_t>(w) * 4, '\x7f');
    std::uint32_t a = 1, b = 0;
    for (const char c : raw) {
      a = (a + static_cast<unsigned char>(c)) % 65521;
      b = (b + a) % 65521;
    }
    for (size_t at = 0; at < raw.size(); at += 65535) {
      const size_t n = std::min<size_t>(65535, raw.size() - at);
      data += static_cast<char>(at + n == raw.size() ? 1 : 0);
      data += {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(~n), static_cast<char>(~n >> 8)};
      data += raw.substr(at, n);
    }
    data += Big32(b << 16 | a);
  } else {
    data += "\x01\x00\x00\xff\xff";
  }
  return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", data) + Chunk("IEND", "");
}

// Flags are capped at the sizes the game draws them before anything decodes them: the loader leaves an
// oversized or broken flag out (the country keeps no flag) and the check fails on it.
TEST(FlagSizes, FlagsLargerThanTheGameDrawsAreLeftOutAndReported) {
  const struct {
    const char* what;
    std::string small, large;
    bool smallKept, largeKept;
    const char* problem;  // in the loader's and the check's messages; nullptr: none
  } cases[] = {
      {"the shipped sizes", Png(100, 66), Png(250, 165), true, true, nullptr},
      {"the tallest shipped flag", Png(100, 122), Png(250, 305), true, true, nullptr},
      {"small flag one pixel too wide", Png(quizdown::kMaxFlagSide + 1, 50), Png(250, 165), false, true, "129 x 50 pixels is over the limit of 128"},
      {"small flag too tall", Png(100, quizdown::kMaxFlagSide + 1), Png(250, 165), false, true, "over the limit of 128"},
      {"12,000 pixels a side, claimed by a tiny file", Png(12000, 12000, false), Png(250, 165), false, true,
       "12000 x 12000 pixels is over the limit of 128"},
      {"large picture too large", Png(100, 66), Png(600, 400), true, false, "600 x 400 pixels is over the limit of 512"},
      {"not a PNG", "GIF89a", Png(250, 165), false, true, "not a PNG file"},
  };
  for (const auto& c : cases) {
    TempContent dir;
    testing_support::WriteValidContent(dir);
    dir.Write("countries/countries.json",
              R"({"countries": [{"id": "FR", "name": "France", "flagSmall": "flags/s.png", "flagLarge": "flags/l.png"}]})");
    dir.Write("flags/s.png", c.small);
    dir.Write("flags/l.png", c.large);
    const quizdown::CountryLoad load = quizdown::LoadCountries(dir.Store());
    ASSERT_EQ(load.countries.size(), 1u) << c.what << ": a flag never costs a country";
    EXPECT_EQ(load.countries[0].flagSprite, c.smallKept ? "flags/s.png" : "") << c.what;
    EXPECT_EQ(load.countries[0].flagLarge, c.largeKept ? "flags/l.png" : "") << c.what;
    const quizdown::ContentReport report = quizdown::CheckContent(dir.Store(), testing_support::SmallRules());
    std::string all;
    for (const auto& p : report.problems) all += p.Message() + "\n";
    if (!c.problem) {
      EXPECT_TRUE(load.errors.empty()) << c.what;
      EXPECT_TRUE(report.problems.empty()) << c.what << ":\n" << all;
      continue;
    }
    ASSERT_EQ(load.errors.size(), 1u) << c.what;
    EXPECT_NE(load.errors[0].Message().find(c.problem), std::string::npos) << c.what << ": " << load.errors[0].Message();
    EXPECT_NE(all.find(c.problem), std::string::npos) << c.what << ":\n" << all;
  }
}

// A flag whose header is sound but whose pixels are not passes the loader's size read; the check decodes it.
TEST(FlagSizes, TheCheckDecodesEveryFlagItKeeps) {
  TempContent dir;
  testing_support::WriteValidContent(dir);
  dir.Write("countries/countries.json",
            R"({"countries": [{"id": "FR", "name": "France", "flagSmall": "flags/s.png", "flagLarge": ""}]})");
  dir.Write("flags/s.png", Png(100, 66, false));
  EXPECT_TRUE(quizdown::LoadCountries(dir.Store()).errors.empty());
  const quizdown::ContentReport report = quizdown::CheckContent(dir.Store(), testing_support::SmallRules());
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].file, "flags/s.png");
  EXPECT_NE(report.problems[0].problem.find("cannot be decoded"), std::string::npos) << report.problems[0].problem;
}

}  // namespace
