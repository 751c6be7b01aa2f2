/*
 * Turns PNG bytes held in memory into RGBA pixels, in stages that each refuse bad input before the
 * next one runs. The chunk layout is walked first, then the header gives the size, which is held
 * against maxSide, and only then are pixels decoded. Failures return nullopt and leave a reason in
 * the caller's error string when one was given.
 */
#include "platform/image_decode.h"

#include <cstring>
#include <string>

// The one place stb_image is compiled.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG  // all the game ships; the other formats are only more parser to attack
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

namespace {

// Each byte becomes unsigned before widening, or values from 0x80 up could sign-extend over the
// higher bytes. The caller must ensure that four bytes exist from `at`.
std::uint32_t BigEndian32(const std::string& bytes, size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// The decoder trusts chunk lengths: walk the chunks first and refuse a file whose chunks run past its end,
// that does not start with its header or end with its end chunk, or that has an empty data chunk.
const char* PngStructureFault(const std::string& bytes) {
  static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.compare(0, kSignature.size(), kSignature) != 0) return "not a PNG file";
  size_t at = kSignature.size();
  bool first = true;
  // A chunk takes 12 bytes besides its data: length, type and checksum, four each.
  while (at + 12 <= bytes.size()) {
    const std::uint32_t length = BigEndian32(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    // Subtracting cannot wrap, as the loop condition leaves at least 12 bytes. In a 60-byte file
    // with `at` 8, a length of 40 passes and 41 is refused.
    if (length > bytes.size() - at - 12) return "a chunk runs past the end of the file";
    if (first && (type != "IHDR" || length != 13)) return "the file does not start with its header";
    if (type == "IDAT" && length == 0) return "an empty image data chunk";
    if (type == "IEND") return nullptr;
    first = false;
    // The caller's INT32_MAX cap on the file keeps this 32-bit sum from wrapping.
    at += 12 + length;
  }
  return "the file ends before its end chunk";
}

}  // namespace

std::optional<ImageSize> ReadImageSize(const std::string& bytes, std::string* error, int maxSide) {
  // stb_image takes the length as an int, so larger input is refused before the casts.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    if (error) *error = "no image data";
    return std::nullopt;
  }
  if (const char* fault = PngStructureFault(bytes)) {
    if (error) *error = fault;
    return std::nullopt;
  }
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &w, &h, &channels)) {
    if (error) *error = stbi_failure_reason();
    return std::nullopt;
  }
  // Judged from the header alone, so an oversized image costs no pixel buffer.
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
    if (error) *error = std::to_string(w) + " x " + std::to_string(h) + " pixels is over the limit of " +
                        std::to_string(maxSide) + " a side";
    return std::nullopt;
  }
  return ImageSize{w, h};
}

std::optional<DecodedImage> DecodeImage(const std::string& bytes, std::string* error, int maxSide) {
  if (!ReadImageSize(bytes, error, maxSide)) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; `channels` reports the file's own count and
  // does not size the copy below.
  unsigned char* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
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
  // The pixels were copied out above, so stb_image's own buffer can go.
  stbi_image_free(pixels);
  return image;
}

}  // namespace platform
