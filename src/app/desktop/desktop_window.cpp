/*
 * Wraps one GLFW window with its OpenGL ES context and turns GLFW's events into calls on the
 * game's input queue and on two optional hooks. Open stores this object as the window's user
 * pointer; the static callbacks get it back through Owner, so the object must stay at the same
 * address while the window exists. Events arrive during PollEvents, and pointer positions pass
 * through CursorPixels before they are queued. Without a window the sizes are zero and ShouldClose
 * is true.
 */
#include "app/desktop/desktop_window.h"

#include <cstdlib>

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#include "app/desktop/window_coordinates.h"
#include "platform/input.h"
#include "platform/ui/utf8.h"

namespace app {

namespace {

std::string LastGlfwError() {
  const char* text = nullptr;
  // Reading the error also clears it, so a second call for the same failure would give "unknown
  // reason".
  glfwGetError(&text);
  return text ? text : "unknown reason";
}

DesktopWindow* Owner(GLFWwindow* window) { return static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window)); }

}  // namespace

bool DesktopWindow::DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (wayland && *wayland);
}

DesktopWindow::~DesktopWindow() {
  if (window_) glfwDestroyWindow(window_);
  if (initialised_) glfwTerminate();
}

bool DesktopWindow::Open(int width, int height, const std::string& title, std::string* error) {
  if (!glfwInit()) {
    if (error) *error = "the window system does not start (" + LastGlfwError() + ")";
    return false;
  }
  // Set before a window is tried, so the destructor shuts GLFW down even when glfwCreateWindow
  // fails.
  initialised_ = true;
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!window_) {
    if (error) *error = "no OpenGL ES 3 window can be made (" + LastGlfwError() + ")";
    return false;
  }
  // The context has to be current before SetSwapInterval below, since glfwSwapInterval acts on the
  // current context.
  glfwMakeContextCurrent(window_);
  glfwSetWindowUserPointer(window_, this);
  glfwSetCursorPosCallback(window_, OnCursor);
  glfwSetMouseButtonCallback(window_, OnButton);
  glfwSetCharCallback(window_, OnChar);
  glfwSetKeyCallback(window_, OnKey);
  glfwSetWindowIconifyCallback(window_, OnIconify);
  glfwSetWindowFocusCallback(window_, OnFocus);
  SetSwapInterval(1);
  return true;
}

void DesktopWindow::PollEvents() { glfwPollEvents(); }

bool DesktopWindow::ShouldClose() const { return !window_ || glfwWindowShouldClose(window_); }

void DesktopWindow::SwapBuffers() {
  if (window_) glfwSwapBuffers(window_);
}

void DesktopWindow::SetSwapInterval(int interval) {
  // Callers may ask every frame; only a change reaches GLFW. The field starts at -1, so the first
  // request for 0 or 1 goes through.
  if (interval == swapInterval_) return;
  swapInterval_ = interval;
  glfwSwapInterval(interval);
}

platform::Vec2 DesktopWindow::FramebufferSize() const {
  int w = 0, h = 0;
  if (window_) glfwGetFramebufferSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

platform::Vec2 DesktopWindow::WindowSize() const {
  int w = 0, h = 0;
  if (window_) glfwGetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

platform::Vec2 DesktopWindow::CursorPixels(double x, double y) const {
  return WindowToFramebufferPixels({static_cast<float>(x), static_cast<float>(y)}, WindowSize(), FramebufferSize());
}

void DesktopWindow::OnCursor(GLFWwindow* window, double x, double y) {
  DesktopWindow* self = Owner(window);
  if (self && self->input_) self->input_->QueuePointerMove(self->CursorPixels(x, y));
}

void DesktopWindow::OnButton(GLFWwindow* window, int button, int action, int) {
  DesktopWindow* self = Owner(window);
  if (!self || !self->input_ || button != GLFW_MOUSE_BUTTON_LEFT) return;
  double x = 0, y = 0;
  // The button event carries no position, so the cursor is asked for its place.
  glfwGetCursorPos(window, &x, &y);
  const platform::Vec2 p = self->CursorPixels(x, y);
  if (action == GLFW_PRESS) self->input_->QueuePointerDown(p);
  if (action == GLFW_RELEASE) self->input_->QueuePointerUp(p);
}

void DesktopWindow::OnIconify(GLFWwindow* window, int iconified) {
  DesktopWindow* self = Owner(window);
  // Minimising calls onHidden and then onShown(false); restoring calls only onShown(true). Losing
  // the focus calls onHidden alone, so a window that is minimised and loses the focus can call it
  // twice, and the hook must bear that.
  if (self && iconified && self->onHidden) self->onHidden();
  if (self && self->onShown) self->onShown(!iconified);
}

void DesktopWindow::OnFocus(GLFWwindow* window, int focused) {
  DesktopWindow* self = Owner(window);
  if (self && !focused && self->onHidden) self->onHidden();
}

void DesktopWindow::OnChar(GLFWwindow* window, unsigned int codepoint) {
  DesktopWindow* self = Owner(window);
  if (self && self->input_) self->input_->QueueText(platform::EncodeUtf8(static_cast<char32_t>(codepoint)));
}

void DesktopWindow::OnKey(GLFWwindow* window, int key, int, int action, int) {
  DesktopWindow* self = Owner(window);
  // Repeats pass as well as presses, so a held Backspace goes on deleting; releases are dropped.
  // Printable characters come through OnChar instead.
  if (!self || !self->input_ || (action != GLFW_PRESS && action != GLFW_REPEAT)) return;
  using platform::Key;
  switch (key) {
    case GLFW_KEY_BACKSPACE: self->input_->QueueKey(Key::Backspace); break;
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER: self->input_->QueueKey(Key::Enter); break;
    case GLFW_KEY_ESCAPE: self->input_->QueueKey(Key::Escape); break;
    case GLFW_KEY_LEFT: self->input_->QueueKey(Key::Left); break;
    case GLFW_KEY_RIGHT: self->input_->QueueKey(Key::Right); break;
    case GLFW_KEY_DELETE: self->input_->QueueKey(Key::Delete); break;
    default: break;
  }
}

}  // namespace app
