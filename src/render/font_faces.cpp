/*
 * Loads one font per face, trying the given content store first and then a fallback store.
 * LoadFontFaces walks the face table, LoadFace chooses the store and logs what went wrong, and
 * ReadFace does one read and parse. A failure never stops the loop: that face's font stays null
 * and its bytes stay empty.
 */
#include "render/font_faces.h"

#include "platform/font_file_check.h"
#include "platform/services/content_store.h"
#include "platform/services/log.h"

namespace render {

namespace {

// Writes `bytes` only on success and `why` on failure, so a failed first store leaves nothing
// behind for the fallback attempt.
std::unique_ptr<Font> ReadFace(const platform::ContentStore& content, const char* name, std::string& bytes,
                               std::string& why) {
  std::string readError;
  auto read = content.Read(name, &readError);
  if (!read) {
    why = readError.empty() ? "there is no such file" : readError;
    return nullptr;
  }
  auto font = std::make_unique<Font>();
  // Load takes its string by value, so this passes a copy and *read is still whole for the move
  // below.
  if (!font->Load(*read, &why)) return nullptr;
  bytes = std::move(*read);
  return font;
}

std::unique_ptr<Font> LoadFace(const platform::ContentStore& content, const platform::ContentStore* fallback,
                               const char* name, std::string& bytes) {
  std::string why;
  if (auto font = ReadFace(content, name, bytes, why)) return font;
  if (fallback) {
    // Kept apart from `why` so the warning can still give the first store's reason.
    std::string embeddedWhy;
    if (auto font = ReadFace(*fallback, name, bytes, embeddedWhy)) {
      platform::Log::Warning("Font '" + std::string(name) + "' in " + content.Describe() + " cannot be used (" + why +
                             "); the game's own copy is used instead.");
      return font;
    }
    why += "; the game's own copy cannot be used either (" + embeddedWhy + ")";
  }
  platform::Log::Warning("Font '" + std::string(name) + "' cannot be used (" + why + "); its text is drawn in the other faces.");
  return nullptr;
}

}  // namespace

bool FontFaces::any() const {
  for (const auto& font : fonts)
    if (font) return true;
  return false;
}

FontFaces LoadFontFaces(const platform::ContentStore& content, const platform::ContentStore* fallback) {
  // Checks the number of files only; their order has to be kept by hand.
  static_assert(std::size(platform::kFontFiles) == kFontFaceCount, "a file for every face, in FontFace order");
  FontFaces faces;
  for (size_t face = 0; face < faces.fonts.size(); ++face)
    faces.fonts[face] = LoadFace(content, fallback, platform::kFontFiles[face], faces.bytes[face]);
  return faces;
}

FontFaces LoadFontFaces(const platform::ContentStore& content) {
  // A content folder falls back on the game's own copies; the game's own have nothing behind them.
  const platform::ContentStore embedded = platform::ContentStore::Embedded();
  // The embedded store lives only for this call, while the result owns its fonts and bytes.
  return LoadFontFaces(content, content.embedded() ? nullptr : &embedded);
}

}  // namespace render
