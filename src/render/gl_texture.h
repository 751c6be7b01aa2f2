#pragma once
#include "render/atlas_page.h"
#include "render/gl.h"

namespace render {

// The texture of one atlas page, one channel (R8) or four (RGBA8), filled block by block as the page's
// items are drawn.
class GlTexture {
 public:
  GlTexture() = default;
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  // An empty texture of the page's size and channels (no pixels are sent: the blocks follow with Send).
  void Create(const AtlasPage& page);
  // Sends the blocks drawn on the page since the last call; the page keeps none of them.
  void Send(AtlasPage& page);
  void Bind(int unit) const;

 private:
  GLuint id_ = 0;
  GLenum format_ = GL_RGBA;
};

}  // namespace render
