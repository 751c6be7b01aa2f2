// Bakes the distance-field letters of the game's fonts into content/fonts/glyphs.png and glyphs.json,
// so the game decodes them at start-up instead of working them out. Run it again whenever a font or the
// atlas's field settings change (a render test says when the committed bake no longer matches), then
// tools/pack_png.py on the picture: it packs a third smaller, and it is in the web download.
//   bake_glyphs <content folder> && tools/pack_png.py <content folder>/fonts/glyphs.png
#include <array>
#include <cstdio>
#include <string>

#include <stb/stb_image_write.h>

#include "platform/font_file_check.h"
#include "platform/services/content_store.h"
#include "platform/services/file_system.h"
#include "render/baked_glyphs.h"
#include "render/font.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <content folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const platform::ContentStore content = platform::ContentStore::FromDirectory(folder);
  std::array<std::string, render::kFontFaceCount> bytes;
  render::Font fonts[render::kFontFaceCount];
  std::array<const render::Font*, render::kFontFaceCount> faces{};
  for (int face = 0; face < render::kFontFaceCount; ++face) {
    const char* file = platform::kFontFiles[face];
    std::string why = "missing";
    const auto read = content.Read(file);
    if (!read || !fonts[face].Load(*read, &why)) {
      std::fprintf(stderr, "bake_glyphs: %s/%s cannot be read: %s\n", folder.c_str(), file, why.c_str());
      return 1;
    }
    bytes[static_cast<size_t>(face)] = *read;
    faces[static_cast<size_t>(face)] = &fonts[face];
  }
  const auto bake = render::BakeGlyphs(faces, render::BakeKey(bytes));
  if (!bake) {
    std::fprintf(stderr, "bake_glyphs: the letters do not fit the bake image\n");
    return 1;
  }
  const std::string image = folder + "/" + render::kBakedGlyphsImage;
  const std::string index = folder + "/" + render::kBakedGlyphsIndex;
  std::string error;
  if (!stbi_write_png(image.c_str(), bake->width, bake->height, 1, bake->grey.data(), bake->width) ||
      !platform::WriteWholeFileAtomic(index, bake->index, &error)) {
    std::fprintf(stderr, "bake_glyphs: cannot write %s or %s %s\n", image.c_str(), index.c_str(), error.c_str());
    return 1;
  }
  std::printf("bake_glyphs: %s (%dx%d) and %s\n", image.c_str(), bake->width, bake->height, index.c_str());
  return 0;
}
