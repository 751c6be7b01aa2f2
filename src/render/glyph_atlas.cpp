/*
 * Turns a face and a character into a quad on the atlas page. A face's chain of fonts picks the
 * one that draws the character, and the quad is cached under that font, so two faces falling back
 * on the same font share it. Both glyphs baked on demand and those baked ahead end in Place, which
 * reserves room, copies pixels and records the quad. Setting a face empties the cache, so faces
 * belong before any baking ahead.
 */
#include "render/glyph_atlas.h"

#include "platform/services/log.h"

namespace render {

namespace {

// Which faces stand in for each, nearest look first.
constexpr FontFace kChains[kFontFaceCount][kFontFaceCount] = {
    {FontFace::Display, FontFace::Body, FontFace::Legible},
    {FontFace::Body, FontFace::Display, FontFace::Legible},
    {FontFace::Legible, FontFace::Body, FontFace::Display},
};

// Metrics of no font at all: text still lays out, and draws nothing.
constexpr float kNoAscent = 0.8f, kNoDescent = 0.2f, kNoAdvance = 0.5f;

}  // namespace

void GlyphAtlas::FaceChain::Set(const std::array<const Font*, kFontFaceCount>& fonts) {
  // The fonts go in first because Find reads them to fill the table. A place is -1 to 2, so a
  // signed byte holds it.
  fonts_ = fonts;
  for (size_t c = 0; c < latin1_.size(); ++c) latin1_[c] = static_cast<std::int8_t>(Find(static_cast<char32_t>(c)));
}

int GlyphAtlas::FaceChain::Find(char32_t c) const {
  int first = -1;
  for (int place = 0; place < kFontFaceCount; ++place) {
    const Font* font = fonts_[static_cast<size_t>(place)];
    if (!font) continue;
    if (font->Has(c)) return place;
    if (first < 0) first = place;
  }
  return first;
}

int GlyphAtlas::FaceChain::Drawing(char32_t c) const { return c < latin1_.size() ? latin1_[c] : Find(c); }

float GlyphAtlas::FaceChain::Advance(char32_t c) const {
  const Font* font = At(Drawing(c));
  return font ? font->Advance(c) : kNoAdvance;
}

float GlyphAtlas::FaceChain::Kerning(char32_t left, char32_t right) const {
  // Testing for -1 first keeps At from giving null, since with no font loaded both letters would
  // match at -1.
  const int place = Drawing(left);
  // Letters of two fonts have no pair spacing between them.
  return place >= 0 && place == Drawing(right) ? At(place)->Kerning(left, right) : 0.0f;
}

// Lines are as tall as the face's own font says: the first there is (every font has the space).
const Font* GlyphAtlas::FaceChain::Primary() const { return At(Drawing(U' ')); }

float GlyphAtlas::FaceChain::Ascent() const { return Primary() ? Primary()->Ascent() : kNoAscent; }
float GlyphAtlas::FaceChain::Descent() const { return Primary() ? Primary()->Descent() : kNoDescent; }
float GlyphAtlas::FaceChain::LineGap() const { return Primary() ? Primary()->LineGap() : 0.0f; }

bool GlyphAtlas::FaceChain::Has(char32_t c) const {
  const Font* font = At(Drawing(c));
  return font && font->Has(c);
}

GlyphAtlas::GlyphAtlas(AtlasPage& page) : page_(page) { Rebuild(); }

void GlyphAtlas::SetFace(FontFace face, std::unique_ptr<Font> font) {
  // The assignment destroys the face's previous font, while chains and cache keys still hold its
  // raw pointer. Both are renewed here before any text can be measured or drawn.
  faces_[static_cast<int>(face)] = std::move(font);
  glyphs_.clear();
  Rebuild();
}

void GlyphAtlas::Rebuild() {
  for (int face = 0; face < kFontFaceCount; ++face) {
    std::array<const Font*, kFontFaceCount> fonts{};
    for (int place = 0; place < kFontFaceCount; ++place)
      fonts[static_cast<size_t>(place)] = faces_[static_cast<int>(kChains[face][place])].get();
    chains_[face].Set(fonts);
  }
}

void GlyphAtlas::Prepare() {
  for (int face = 0; face < kFontFaceCount; ++face)
    for (char32_t c = 0x21; c < 0x7F; ++c) Glyph(static_cast<FontFace>(face), c);
}

const FontMetrics& GlyphAtlas::Metrics(FontFace face) { return chains_[static_cast<int>(face)]; }

GlyphQuad GlyphAtlas::Glyph(FontFace face, char32_t c) {
  const FaceChain& chain = chains_[static_cast<int>(face)];
  const Font* font = chain.At(chain.Drawing(c));
  if (!font) return {};
  // The key holds the font rather than the face asked for, so a borrowed letter is baked once for
  // all the faces that borrow it.
  const auto key = std::make_pair(font, c);
  if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // A character without a bitmap is placed too: an invisible quad goes into the cache and saves
  // baking it again.
  const auto bitmap = font->BakeDistanceField(c, kBakeSize, kPadding, kDistanceScale);
  return Place(key, bitmap ? &*bitmap : nullptr);
}

void GlyphAtlas::AddBaked(FontFace face, char32_t c, const Font::Bitmap& bitmap) {
  const Font* font = faces_[static_cast<int>(face)].get();
  if (!font) return;  // its face did not load: the letters come from the others
  const auto key = std::make_pair(font, c);
  // The first quad for a key stays. Placing a duplicate would take up more room on the page.
  if (glyphs_.count(key) == 0) Place(key, &bitmap);
}

GlyphQuad GlyphAtlas::Place(std::pair<const Font*, char32_t> key, const Font::Bitmap* bitmap) {
  GlyphQuad quad;
  if (bitmap) {
    const auto place = page_.Reserve(bitmap->width, bitmap->height);
    // This path leaves the cache alone, so a later request for the letter tries again, but the
    // warning is logged once.
    if (!place) {
      if (!warnedFull_) platform::Log::Warning("The atlas is full; some letters will not show.");
      warnedFull_ = true;
      return quad;
    }
    AtlasPage::Block& block = page_.Draw(*place, bitmap->width, bitmap->height);
    for (int row = 0; row < bitmap->height; ++row)
      for (int col = 0; col < bitmap->width; ++col)
        *page_.Pixel(block, col, row) = bitmap->pixels[static_cast<size_t>(row) * static_cast<size_t>(bitmap->width) + static_cast<size_t>(col)];
    const float sizeX = static_cast<float>(page_.width()), sizeY = static_cast<float>(page_.height());
    const float inv = 1.0f / kBakeSize;
    quad.visible = true;
    // Bitmap offsets grow downwards from the baseline and the plane grows upwards, hence the minus
    // signs. With top -56 and height 56, the quad runs from y = 0 to y = 1.
    quad.planeMin = {static_cast<float>(bitmap->left) * inv, -static_cast<float>(bitmap->top + bitmap->height) * inv};
    quad.planeMax = {static_cast<float>(bitmap->left + bitmap->width) * inv, -static_cast<float>(bitmap->top) * inv};
    // Row 0 of the pixels is the glyph's top; textures are sampled with v growing along the rows.
    quad.uvMin = {static_cast<float>(place->x) / sizeX, static_cast<float>(place->y + bitmap->height) / sizeY};
    quad.uvMax = {static_cast<float>(place->x + bitmap->width) / sizeX, static_cast<float>(place->y) / sizeY};
  }
  glyphs_[key] = quad;
  return quad;
}

}  // namespace render
