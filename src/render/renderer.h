#pragma once
#include <memory>

#include "platform/math.h"

namespace platform {
class World;
class ContentStore;
}

namespace render {

// Draws a world as its scene and interface describe it, with OpenGL ES 3: the shapes and contestants
// instanced by shape, the sky behind them, shadows, particles and labels, full-screen passes of the
// camera, then the interface on top. It never changes the world. Needs a current GL context for
// everything but construction.
class Renderer {
 public:
  struct FrameStats {
    int drawCalls = 0;
    int instances = 0;
    int quads = 0;
  };

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Builds shaders, meshes and atlases, and reads the fonts and pictures from `content`, which must
  // outlive the renderer. False (with the reason logged) when the GL context cannot do it.
  bool Init(const platform::ContentStore& content);
  // One frame into the bound framebuffer of that many pixels.
  FrameStats Render(platform::World& world, platform::Vec2 framebufferPixels);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace render
