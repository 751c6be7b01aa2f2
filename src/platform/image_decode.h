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

// Decodes PNG (and the other formats stb_image reads) from memory; nothing, with the reason, on failure.
// An image wider or taller than `maxSide` is refused before any pixel is decoded.
std::optional<DecodedImage> DecodeImage(const std::string& bytes, std::string* error = nullptr,
                                        int maxSide = kMaxImageSide);

}  // namespace platform
