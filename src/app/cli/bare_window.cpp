/*
 * Clears and swaps an open window at 60 frames a second at most, until it is closed or the time is
 * up, then prints what the frames cost.
 */
#include "app/cli/bare_window.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/desktop/desktop_window.h"
#include "app/desktop/frame_statistics.h"
#include "render/gl.h"

namespace app {

int RunBareWindow(DesktopWindow& window, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); };
  window.SetSwapInterval(1);
  FrameStatistics stats;
  const Clock::time_point start = Clock::now();
  for (bool first = true; !window.ShouldClose(); first = false) {
    const Clock::time_point frameStart = Clock::now();
    window.PollEvents();
    const platform::Vec2 size = window.FramebufferSize();
    glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    glClearColor(0.15f, 0.23f, 0.55f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window.SwapBuffers();
    if (first) {
      std::printf("frame-stats: first frame shown\n");
      std::fflush(stdout);
    }
    // Taken before the sleep below, so a frame's figure holds its work and any wait in the swap,
    // but not the pacing.
    stats.Add(since(frameStart), 1);
    if (since(start) >= seconds) break;
    // A frame that took 5 ms sleeps about 11.7 ms more; one already past 16.7 ms does not sleep,
    // as its wake-up time has gone by.
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60)));
  }
  const platform::Vec2 size = window.FramebufferSize();
  std::printf("frame-stats: scene (bare), framebuffer %dx%d, %zu frames\n", static_cast<int>(size.x), static_cast<int>(size.y),
              stats.frames());
  std::printf("%s\n", stats.Summary(since(start)).c_str());
  return 0;
}

}  // namespace app
