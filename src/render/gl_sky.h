#pragma once
#include "render/gl.h"
#include "render/gl_program.h"
#include "render/scene_collector.h"

namespace render {

// The sky: a grid over the screen at the far plane, coloured per vertex from the view direction, drawn
// after the opaque shapes so only the pixels they left uncovered are shaded.
class GlSky {
 public:
  GlSky() = default;
  ~GlSky();
  GlSky(const GlSky&) = delete;
  GlSky& operator=(const GlSky&) = delete;

  bool Create();
  // Returns the draw calls made.
  int Draw(const SceneView& view);

 private:
  GlProgram program_;
  GLuint vao_ = 0, buffer_ = 0;
  GLsizei vertices_ = 0;
};

}  // namespace render
