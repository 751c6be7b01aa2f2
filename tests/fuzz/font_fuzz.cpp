#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/font_file_check.h"
#include "render/font.h"
#include "render/glyph_atlas.h"

// Any bytes as a font file: refused by the check, or used as the renderer uses a face (metrics, kerning and
// baked letters), never a read outside the bytes, a crash or a runaway allocation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  render::Font font;
  std::string why;
  const bool loaded = font.Load(bytes, &why);
  if (loaded == platform::FontFileProblem(bytes).has_value()) __builtin_trap();  // the face and the check agree
  if (!loaded) return 0;
  if (!(font.Ascent() + font.Descent() > 0)) __builtin_trap();
  // A few letters the game draws and, from the input's last bytes, any code at all.
  char32_t codes[] = {'A', '?', 'g', 0xE9, 0xFFFF, 0};
  if (size >= 3) codes[5] = static_cast<char32_t>(data[size - 1] | data[size - 2] << 8 | (data[size - 3] & 0x1F) << 16);
  for (const char32_t c : codes) {
    (void)font.Advance(c);
    (void)font.Kerning(c, 'V');
    (void)font.Has(c);
    const auto bitmap = font.BakeDistanceField(c, render::GlyphAtlas::kBakeSize, render::GlyphAtlas::kPadding,
                                               render::GlyphAtlas::kDistanceScale);
    if (bitmap && bitmap->pixels.size() != static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height))
      __builtin_trap();
  }
  return 0;
}
