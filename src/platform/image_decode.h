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

// Decodes PNG (and the other formats stb_image reads) from memory; nothing, with the reason, on failure.
std::optional<DecodedImage> DecodeImage(const std::string& bytes, std::string* error = nullptr);

}  // namespace platform
