/*
 * Keeps one GL texture in step with an atlas page: storage is allocated empty with the format the
 * page's channels call for, and the page's waiting blocks are then copied in at their own
 * positions.
 */
#include "render/gl_texture.h"

namespace render {

GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

void GlTexture::Create(const AtlasPage& page) {
  // Distance fields need one channel: a quarter of the memory of RGBA. R8 is core in ES 3 and WebGL 2.
  const bool single = page.channels() == 1;
  format_ = single ? GL_RED : GL_RGBA;
  if (!id_) glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, page.width(), page.height(), 0, format_, GL_UNSIGNED_BYTE, nullptr);
  // There is just level 0 here, and GL's default minifying filter expects mipmaps, without which
  // the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Send(AtlasPage& page) {
  const auto blocks = page.TakeBlocks();
  if (!id_ || blocks.empty()) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  // Rows are tightly packed. At GL's default alignment of 4, a one-channel row 5 pixels wide would
  // be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const AtlasPage::Block& b : blocks)
    glTexSubImage2D(GL_TEXTURE_2D, 0, b.x, b.y, b.width, b.height, format_, GL_UNSIGNED_BYTE, b.pixels.data());
}

void GlTexture::Bind(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace render
