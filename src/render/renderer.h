#pragma once
#include <memory>

#include "platform/math.h"
#include "render/drawn_list.h"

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

  // Reads only the fonts and pictures: enough to list what a frame would draw, without a GL context.
  bool InitForListing(const platform::ContentStore& content);
  // What a frame of that many pixels draws, by the same gathering Render does, without drawing it: each
  // text, panel, button, contestant part, label and burst with where it shows. Works after either Init.
  void ListDrawn(platform::World& world, platform::Vec2 framebufferPixels, DrawnList& out);


 private:
  struct State;
  // The fonts and letters it writes with, read and laid into the atlas page; null (with the reason logged)
  // when no font can be used.
  static std::unique_ptr<State> LoadState(const platform::ContentStore& content);
  std::unique_ptr<State> state_;
};

}  // namespace render
