#pragma once
#include <string>
#include <vector>

#include "platform/graphics/material.h"
#include "render/gl.h"
#include "render/gl_program.h"

namespace render {

// Full-screen passes after the camera has rendered: the scene goes to a texture, and each pass draws it
// through its shader to the next target, the last to the screen. Only passes that change the picture
// come here (PassesThatShow); with none, the scene is drawn straight to the screen.
class GlPostProcess {
 public:
  GlPostProcess() = default;
  ~GlPostProcess();
  GlPostProcess(const GlPostProcess&) = delete;
  GlPostProcess& operator=(const GlPostProcess&) = delete;

  bool Create();
  // Those of `materials` this GL can draw (an unknown pass is told once and left out).
  std::vector<platform::MaterialRef> ActivePasses(const std::vector<platform::MaterialRef>& materials);
  // Renders the scene into the first target from here on (sized to the screen).
  void BeginScene(int width, int height);
  // Runs the passes; returns the draw calls made.
  int Finish(const std::vector<platform::MaterialRef>& passes, int width, int height, float seconds);

 private:
  struct Target {
    GLuint framebuffer = 0, color = 0, depth = 0;
  };
  void EnsureTargets(int width, int height);
  void Release();
  Target targets_[2];
  int width_ = 0, height_ = 0;
  GlProgram ripple_;
  GLuint triangleVao_ = 0, triangleBuffer_ = 0;  // one triangle over the whole screen
  std::vector<std::string> warned_;
};

}  // namespace render
