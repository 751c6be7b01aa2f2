#include "platform/image_decode.h"

#include <cstring>

// The one place stb_image is compiled.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform {

std::optional<DecodedImage> DecodeImage(const std::string& bytes, std::string* error) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    if (error) *error = "no image data";
    return std::nullopt;
  }
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!pixels) {
    if (error) *error = stbi_failure_reason();
    return std::nullopt;
  }
  DecodedImage image;
  image.width = w;
  image.height = h;
  const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  image.rgba.resize(size);
  std::memcpy(image.rgba.data(), pixels, size);
  stbi_image_free(pixels);
  return image;
}

}  // namespace platform
