/*
 * Holds one square texture whose storage is allocated by Create and filled in bands of whole rows
 * by UpdateRows. Create may be called again to change the size; it keeps the texture name but
 * leaves the pixels undefined until they are sent.
 */
#include "render/gl_texture.h"

#include <cstddef>

namespace render {

GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

void GlTexture::Create(int size) {
  size_ = size;
  if (!id_) glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // Unpack alignment is shared GL state, so it is set here rather than relying on what other code
  // left.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::UpdateRows(const std::uint8_t* rgba, int first, int end) {
  if (!id_ || end <= first) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The source is the full image, not just the band: with size 1024, row 3 starts at byte 12288.
  const size_t offset = static_cast<size_t>(first) * static_cast<size_t>(size_) * 4;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size_, end - first, GL_RGBA, GL_UNSIGNED_BYTE, rgba + offset);
}

void GlTexture::Bind(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace render
