#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/image_decode.h"

namespace {

// A PNG signature, a header chunk claiming the given size and the end chunk, with no pixel data: enough
// for the decoder to read the claim.
std::string PngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  auto be32 = [&](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((v >> shift) & 0xFF));
  };
  be32(13);
  png += "IHDR";
  be32(width);
  be32(height);
  png += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
  be32(0);                                        // the checksum is not checked
  be32(0);
  png += "IEND";
  be32(0);
  return png;
}

TEST(DecodeImage, RefusesASizeOverTheLimitBeforeDecoding) {
  std::string why;
  EXPECT_FALSE(platform::DecodeImage(PngHeaderClaiming(12000, 12000), &why));
  EXPECT_NE(why.find("12000 x 12000"), std::string::npos) << why;
  EXPECT_FALSE(platform::DecodeImage(PngHeaderClaiming(300, 200), &why, 250));
  EXPECT_NE(why.find("250"), std::string::npos) << why;
}

TEST(DecodeImage, RefusesBytesThatAreNoImageOrWhoseChunksDoNotAddUp) {
  const std::string header = PngHeaderClaiming(2, 2);
  std::string runsPast = header.substr(0, 33);
  runsPast += std::string("\x7f\xff\xff\xff" "IDAT", 8);  // a data chunk claiming 2 GB
  const std::string cases[] = {"", "not an image at all", header.substr(0, 20), runsPast};
  for (const std::string& bytes : cases) {
    std::string why;
    EXPECT_FALSE(platform::DecodeImage(bytes, &why)) << bytes.size();
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
