#pragma once
#include <string>
#include <vector>

#include "platform/graphics/material.h"
#include "render/gl.h"
#include "render/gl_program.h"

namespace render {

// Full-screen passes after the camera has rendered: the scene goes to a texture, and each pass draws it
// through its shader to the next target, the last to the screen. Passes with nothing to do (a ripple
// at no strength) are left out, and with none left the scene is drawn straight to the screen.
class GlPostProcess {
 public:
  GlPostProcess() = default;
  ~GlPostProcess();
  GlPostProcess(const GlPostProcess&) = delete;
  GlPostProcess& operator=(const GlPostProcess&) = delete;

  bool Create();
  // The passes of this frame that change the picture.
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
