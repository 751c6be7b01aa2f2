#pragma once
#include <memory>
#include <string>

#include "render/font.h"

namespace platform {
class ContentStore;
}

namespace render {

// The two faces the interface draws with. Each comes from the content, or from the copy embedded in the
// game when the content's own is missing or damaged (with a warning); a face neither gives is empty, and
// its text is drawn in the other one.
struct FontFaces {
  std::unique_ptr<Font> display, body;
  // The files of the faces in use (empty for a missing face): the baked letters are kept for these only.
  std::string displayBytes, bodyBytes;
};
FontFaces LoadFontFaces(const platform::ContentStore& content);
// The same with another store to fall back on (none: no fallback).
FontFaces LoadFontFaces(const platform::ContentStore& content, const platform::ContentStore* fallback);

}  // namespace render
