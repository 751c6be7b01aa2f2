#pragma once
#include <array>
#include <memory>
#include <string>

#include "render/font.h"
#include "render/glyph_source.h"

namespace platform {
class ContentStore;
}

namespace render {

// The faces the interface draws with, by FontFace. Each comes from the content, or from the copy
// embedded in the game when the content's own is missing or damaged (with a warning); a face neither
// gives is empty, and its text is drawn in the others.
struct FontFaces {
  std::array<std::unique_ptr<Font>, kFontFaceCount> fonts;
  // The files of the faces in use (empty for a missing face): the baked letters are kept for these only.
  std::array<std::string, kFontFaceCount> bytes;
  bool any() const;
};
FontFaces LoadFontFaces(const platform::ContentStore& content);
// The same with another store to fall back on (none: no fallback).
FontFaces LoadFontFaces(const platform::ContentStore& content, const platform::ContentStore* fallback);

}  // namespace render
