#pragma once
#include <string>

#include "render/gl.h"

namespace render {

// A linked vertex + fragment shader pair. Failures are logged with the compiler's message and leave the
// program unusable (valid() false), so a broken shader shows as missing pieces rather than a crash.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
  bool valid() const { return id_ != 0; }
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace render
