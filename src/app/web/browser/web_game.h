#pragma once
#include <memory>
#include <string>

#include "app/web/browser/browser_page.h"
#include "app/web/drawing_scale.h"
#include "app/web/text_entry_bridge.h"
#include "app/web/touch_tracker.h"
#include "app/web/vibration_pattern.h"
#include "app/web/web_options.h"
#include "render/renderer.h"

namespace platform {
class World;
class MixedSound;
}  // namespace platform

namespace app {
class OpenAlOutput;
}

namespace app::browser {

// The game in the page's canvas: a WebGL 2 context, the world with the browser's services, and one frame
// per animation frame of the page. The page's events reach it through the functions in web_main.cpp.
class WebGame {
 public:
  WebGame();
  ~WebGame();

  // False, with the reason shown on the page, when the game cannot run in this browser.
  bool Start();
  void Frame();

  void Pointer(TouchTracker::Phase phase, int pointerId, platform::Vec2 css);
  // The keyboard a text field at this CSS point wants (InputField::KeyboardType), or -1 when none is there.
  int KeyboardAt(platform::Vec2 css);
  void SetHidden(bool hidden);
  void StartBot(double skill);
  void StopBot();
  // Answers to the page, valid until the next call.
  const char* State();
  const char* Element(const std::string& path);
  const char* Object(const std::string& path);

 private:
  void FitCanvas();
  // Opens the sound device: called on the player's first touch, which the browser needs to let it play.
  void StartSound();

  WebOptions options_;
  // Before the world, which feeds it, so it goes after the world.
  std::unique_ptr<OpenAlOutput> soundDevice_;
  bool soundTried_ = false;
  platform::MixedSound* sound_ = nullptr;  // the world's
  std::unique_ptr<platform::World> world_;
  render::Renderer renderer_;
  TouchTracker touches_;
  VibrationPacer vibration_;
  TextEntryBridge text_;
  CanvasMetrics metrics_;
  DrawingScale drawingScale_;
  float drawnScale_ = 1;  // the scale the buffer has: it follows drawingScale_ between touches
  bool pointerQueued_ = false;  // a pointer event came since the last frame
  platform::Vec2 buffer_{0};
  double lastFrameMs_ = 0;
  double lastSyncMs_ = 0;
  double lastFrameCostMs_ = 0;  // how long the last frame took to step and draw
  bool hidden_ = false;
  long frames_ = 0;
  std::string shownScene_;
  std::string reply_;
};

}  // namespace app::browser
