#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// An image decoded to 8-bit RGBA, rows from the top.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// The largest width or height decoded: a few bytes of header can claim gigabytes of pixels.
inline constexpr int kMaxImageSide = 4096;

struct ImageSize {
  int width = 0;
  int height = 0;
};
// The size a PNG gives in its header, read without decoding a pixel (its chunks are walked first);
// nothing, with the reason, when it is not a PNG the decoder takes or a side is over `maxSide`.
std::optional<ImageSize> ReadImageSize(const std::string& bytes, std::string* error = nullptr, int maxSide = kMaxImageSide);

// Decodes PNG (and the other formats stb_image reads) from memory; nothing, with the reason, on failure.
// An image wider or taller than `maxSide` is refused before any pixel is decoded.
std::optional<DecodedImage> DecodeImage(const std::string& bytes, std::string* error = nullptr,
                                        int maxSide = kMaxImageSide);

}  // namespace platform
