#include "app/desktop/screenshot.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "platform/services/file_system.h"
#include "render/gl.h"

namespace app {

bool WriteScreenshot(const std::string& path, int width, int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "the window has no size";
    return false;
  }
  const auto w = static_cast<size_t>(width), h = static_cast<size_t>(height);
  std::vector<std::uint8_t> rgba(w * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL rows start at the bottom; a PNG's at the top. The window's alpha means nothing: write RGB.
  std::vector<std::uint8_t> rgb(w * h * 3);
  for (size_t y = 0; y < h; ++y)
    for (size_t x = 0; x < w; ++x)
      for (size_t c = 0; c < 3; ++c) rgb[(y * w + x) * 3 + c] = rgba[((h - 1 - y) * w + x) * 4 + c];
  std::string png;
  const auto append = [](void* into, void* data, int size) {
    static_cast<std::string*>(into)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3)) {
    if (error) *error = "the picture could not be encoded";
    return false;
  }
  std::FILE* file = platform::OpenOutputFile(path, error);
  if (!file) return false;
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  if (!written && error) *error = "cannot write " + path + ": " + std::strerror(errno);
  if (platform::CloseOutputFile(file, path, written ? error : nullptr) && written) return true;
  // A cut-off picture is no picture: take it away rather than leave it looking like one.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
  return false;
}

}  // namespace app
