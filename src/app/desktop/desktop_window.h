#pragma once
#include <functional>
#include <string>

#include "platform/math.h"

struct GLFWwindow;

namespace platform {
class Input;
}

namespace app {

// The desktop window: a portrait, resizable GLFW window with an OpenGL ES 3 context. The mouse acts as
// the touch (its position turned into framebuffer pixels, origin bottom left); typed characters and the
// editing keys go to the game's input.
class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Whether a display seems to be there at all (so the caller can say why it runs without a window).
  static bool DisplayAvailable();
  // False, with the reason in `error`, when no window or no ES 3 context can be had.
  bool Open(int width, int height, const std::string& title, std::string* error);
  // Input goes to this queue from the next PollEvents on.
  void SetInput(platform::Input* input) { input_ = input; }

  void PollEvents();
  bool ShouldClose() const;
  void SwapBuffers();
  // 1: wait for the display's refresh; 0: do not.
  void SetSwapInterval(int interval);
  platform::Vec2 FramebufferSize() const;
  platform::Vec2 WindowSize() const;

  // Called from PollEvents when the window is minimised or loses the focus: the game is paused or hidden.
  std::function<void()> onHidden;
  // Called from PollEvents when the window is minimised (false) or shown again (true).
  std::function<void(bool shown)> onShown;

 private:
  static void OnIconify(GLFWwindow* window, int iconified);
  static void OnFocus(GLFWwindow* window, int focused);
  static void OnCursor(GLFWwindow* window, double x, double y);
  static void OnButton(GLFWwindow* window, int button, int action, int mods);
  static void OnChar(GLFWwindow* window, unsigned int codepoint);
  static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
  platform::Vec2 CursorPixels(double x, double y) const;

  GLFWwindow* window_ = nullptr;
  platform::Input* input_ = nullptr;
  bool initialised_ = false;
  int swapInterval_ = -1;
};

}  // namespace app
