#pragma once
#include <cstdint>
#include <vector>

#include "render/gl.h"

namespace render {

// A square RGBA texture kept in step with pixels held on the CPU (the atlas page).
class GlTexture {
 public:
  GlTexture() = default;
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  // An empty texture (no pixels are sent: the page's used rows follow with UpdateRows).
  void Create(int size);
  // Sends rows [first, end) of `rgba`, a size x size RGBA image.
  void UpdateRows(const std::uint8_t* rgba, int first, int end);
  void Bind(int unit) const;

 private:
  GLuint id_ = 0;
  int size_ = 0;
};

}  // namespace render
