#pragma once

namespace render {

// Horizontal metrics of a face at size 1 (a size is the height from the lowest descender to the highest
// ascender); layout multiplies them by the size it sets text at.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(char32_t c) const = 0;
  virtual float Kerning(char32_t left, char32_t right) const = 0;
  virtual float Ascent() const = 0;   // above the baseline, positive
  virtual float Descent() const = 0;  // below the baseline, positive
  virtual float LineGap() const = 0;
  // Whether the face draws `c` as itself (a letter it lacks shows as a stand-in).
  virtual bool Has(char32_t c) const = 0;
};

}  // namespace render
