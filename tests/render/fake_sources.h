#pragma once
#include <string>

#include "render/glyph_source.h"
#include "render/sprite_source.h"

namespace render_testing {

// Every letter half as wide as the size, 0.8 above the baseline and 0.2 below: positions are easy sums.
class MonospaceMetrics final : public render::FontMetrics {
 public:
  float Advance(char32_t) const override { return 0.5f; }
  float Kerning(char32_t, char32_t) const override { return 0; }
  float Ascent() const override { return 0.8f; }
  float Descent() const override { return 0.2f; }
  float LineGap() const override { return 0; }
  bool Has(char32_t c) const override { return c < drawsBelow; }
  char32_t drawsBelow = 0x110000;  // the letters it has: every one, unless set lower
};

class FakeGlyphs final : public render::GlyphSource {
 public:
  const render::FontMetrics& Metrics(render::FontFace) override { return metrics_; }
  render::GlyphQuad Glyph(render::FontFace face, char32_t) override {
    lastFace = face;
    render::GlyphQuad q;
    q.visible = true;
    q.planeMin = {-0.1f, -0.3f};
    q.planeMax = {0.6f, 0.9f};
    q.uvMin = {0.1f, 0.2f};
    q.uvMax = {0.2f, 0.1f};
    return q;
  }
  float FieldPixelsPerSize() const override { return 50; }
  float MaxFieldPixels() const override { return 9; }
  render::FontFace lastFace = render::FontFace::Body;

 private:
  MonospaceMetrics metrics_;
};

// Pictures 200 x 100 pixels at a fixed place; "missing" is not found, "field" is a distance field.
class FakeSprites final : public render::SpriteSource {
 public:
  render::SpriteInfo Sprite(const std::string& name) override {
    if (name == "missing") return {};
    render::SpriteInfo s;
    s.found = true;
    s.distanceField = name == "field";
    s.uvMin = {0.25f, 0.75f};
    s.uvMax = {0.75f, 0.25f};
    s.pixelSize = {200, 100};
    return s;
  }
  render::SpriteInfo White() override {
    render::SpriteInfo s;
    s.found = true;
    s.uvMin = s.uvMax = {0.01f, 0.01f};
    return s;
  }
};

}  // namespace render_testing
