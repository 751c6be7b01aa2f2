#pragma once
#include <string>

namespace app {

// Reads the current framebuffer (width x height pixels, the frame just drawn) and writes it as a PNG.
// False, with the reason in `error`, when the file cannot be written.
bool WriteScreenshot(const std::string& path, int width, int height, std::string* error);

}  // namespace app
