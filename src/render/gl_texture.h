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

  void Create(int size, const std::vector<std::uint8_t>& rgba);
  // Sends rows [first, end) of `rgba` again.
  void UpdateRows(const std::vector<std::uint8_t>& rgba, int first, int end);
  void Bind(int unit) const;

 private:
  GLuint id_ = 0;
  int size_ = 0;
};

}  // namespace render
