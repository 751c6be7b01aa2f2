#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/image_decode.h"

// Any bytes as an image file: decoded or refused, never a crash or an allocation the size of the claim.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto image = platform::DecodeImage(std::string(reinterpret_cast<const char*>(data), size));
  if (image && image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4) __builtin_trap();
  return 0;
}
