/*
 * Runs the game in a desktop window: as a bare reference window, as a screenshot run with fixed
 * time steps, or as real-time play that can also gather frame figures. RunWindow opens the window
 * first, because the renderer needs its GL context, then builds services, sound, world and
 * renderer and loads the scene. The world's onRender hook draws a frame and leaves its figures in
 * a local that the reports read. These objects are locals destroyed in reverse order, so the order
 * of their declarations matters.
 */
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "app/app_services.h"
#include "app/cli/bare_window.h"
#include "app/cli/commands.h"
#include "app/cli/drawn_list_file.h"
#include "app/sound_output.h"
#include "content/playable_content.h"
#include "app/cli/temporary_data_dir.h"
#include "app/desktop/desktop_window.h"
#include "app/desktop/frame_statistics.h"
#include "app/desktop/screenshot.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "render/gl.h"
#include "render/renderer.h"
#include "scenes/scene_catalog.h"
#include "sim/player_bot.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The frame-rate target, or 60 when the game sets none. The display's refresh is asked for too; where it
// gives none (a virtual display, some desktops) the swap returns at once and the sleep paces the loop.
void Pace(DesktopWindow& window, const platform::World& world, Clock::time_point frameStart) {
  static constexpr int kDefaultRate = 60;
  const int target = world.time().targetFrameRate > 0 ? world.time().targetFrameRate : kDefaultRate;
  // With a target set, the swap does not wait and the sleep alone paces the loop. With none, the
  // swap waits for the refresh and the sleep holds the rate to 60 at most.
  window.SetSwapInterval(world.time().targetFrameRate > 0 ? 0 : 1);
  // The deadline counts from the start of the frame, so its work comes off the sleep: at a target
  // of 60, a frame that took 5 ms sleeps about 11.7 ms and one that took 20 ms does not sleep.
  std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target)));
}

// Clicks the button directly instead of queueing a pointer event at its position. A missing
// object, or one without a Button, only gives a message, so the screenshot run goes on.
void PressButton(platform::World& world, const std::string& name) {
  platform::GameObject* object = world.FindObject(name);
  auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
  if (button)
    button->Click();
  else
    std::fprintf(stderr, "quizdown: --press: no button named '%s' in scene %s\n", name.c_str(), world.sceneName().c_str());
}

// The exit code once the mix file is complete.
int FinishSound(SoundOutput& sound) {
  std::string error;
  if (sound.Finish(&error)) return 0;
  std::fprintf(stderr, "quizdown: %s\n", error.c_str());
  return 1;
}

}  // namespace

int RunWindow(const AppOptions& options, const WindowOptions& w, bool* noWindow) {
  if (noWindow) *noWindow = false;
  // A screenshot or frame figures cannot be had without a window, so for these a failure to open
  // one is an error. Other runs return 0 with noWindow set, and the caller goes on headless.
  const bool measuring = !w.screenshotPath.empty() || w.frameStatsSeconds > 0;
  DesktopWindow window;
  // Set in advance for the case where DisplayAvailable is false: Open is then not called and
  // cannot give a reason.
  std::string error = "no display is set (DISPLAY or WAYLAND_DISPLAY)";
  if (!DesktopWindow::DisplayAvailable() || !window.Open(w.width, w.height, "Quizdown", &error)) {
    if (measuring) {
      std::fprintf(stderr, "quizdown: cannot open a window: %s\n", error.c_str());
      return 1;
    }
    std::printf("quizdown: no window: %s; running without one\n", error.c_str());
    if (noWindow) *noWindow = true;
    return 0;
  }
  if (w.bare) return RunBareWindow(window, w.frameStatsSeconds);

  AppOptions run = options;
  // Declared before the services and the world, so destroyed after them: the folder is removed
  // only when nothing in this run can still be using it.
  std::optional<TemporaryDataDir> botProfile;
  if (!GiveBotItsOwnProfile(w.bot, run, botProfile)) return 1;
  platform::Services services = MakeDesktopServices(run);
  // The window plays in real time: the device hears the mix (a screenshot's fixed steps do not).
  SoundOutput sound;
  // Attach works on the services, so it has to come before they are moved into the world.
  if (!sound.Attach(services, run, w.screenshotPath.empty(), &error)) {
    std::fprintf(stderr, "quizdown: cannot write the mix: %s\n", error.c_str());
    return 1;
  }
  platform::World world(std::move(services));
  scenes::RegisterAll(world);
  if (const auto why = quizdown::UnplayableContent(world.content())) {
    std::fprintf(stderr, "quizdown: %s\n", why->c_str());
    return 1;
  }
  const std::string scene = w.scene.empty() ? scenes::StartScene(world) : w.scene;
  if (!world.registry().FindScene(scene)) {
    std::fprintf(stderr, "quizdown: no scene named '%s' (see quizdown sim --list-scenes)\n", scene.c_str());
    return 2;
  }
  // Declared after the window, so it is destroyed while the window and its GL context still exist.
  render::Renderer renderer;
  if (!renderer.Init(world.content())) {
    std::fprintf(stderr, "quizdown: the renderer cannot start (see the log above)\n");
    return 1;
  }
  window.SetInput(&world.input());
  // Paused or hidden, the game may never come back: what it has changed is stored at once.
  window.onHidden = [&world] { world.prefs().Save(); };
  window.onShown = [&world](bool shown) { world.sound().SetSuspended(!shown); };
  struct ForgetWorld {  // the window outlives the world
    DesktopWindow& window;
    // Declared after the world, this runs before the world's destructor on every return below, so
    // neither callback is left holding a dead reference.
    ~ForgetWorld() {
      window.onHidden = nullptr;
      window.onShown = nullptr;
    }
  } forgetWorld{window};
  world.ui().safeAreaInset = {w.safeTop, w.safeBottom, w.safeLeft, w.safeRight};
  world.SetScreenSize(window.FramebufferSize());
  render::Renderer::FrameStats drawn;
  world.onRender = [&] { drawn = renderer.Render(world, world.screenSize()); };
  world.debugOverlay().shown = w.debugOverlay;
  if (w.bot) world.CreateObject("Player Bot").AddComponent<quizdown::PlayerBot>().choices.skill = w.botSkill;
  world.LoadSceneNow(scene);

  const platform::Vec2 fb = window.FramebufferSize();
  if (!w.screenshotPath.empty()) {
    // A fixed step, so the same command gives the same picture.
    window.SetSwapInterval(0);
    // Rounded to whole frames, and at least one so that there is a picture to read: 2.5 seconds
    // give 150 frames, 0 seconds give 1.
    const long frames = std::max(1L, std::lround(w.screenshotAfter * 60));
    for (long i = 0; i < frames && !window.ShouldClose(); ++i) {
      constexpr long kFramesPerPress = 30;
      // Presses are half a game second apart and start at frame 30: frame 0 gives -1 and presses
      // nothing, frame 30 gives press 0, frame 60 press 1. With --after 1 the last frame is 59, so
      // only the first press is made.
      const long press = i / kFramesPerPress - 1;
      if (i % kFramesPerPress == 0 && press >= 0 && press < static_cast<long>(w.screenshotPresses.size()))
        PressButton(world, w.screenshotPresses[static_cast<size_t>(press)]);
      window.PollEvents();
      world.SetScreenSize(window.FramebufferSize());
      world.Step(1.0f / 60.0f);
      // No swap inside this loop: a swap leaves the back buffer undefined, and WriteScreenshot
      // reads the last frame after the loop.
      glFlush();
    }
    const platform::Vec2 size = window.FramebufferSize();
    if (!WriteScreenshot(w.screenshotPath, static_cast<int>(size.x), static_cast<int>(size.y), &error)) {
      std::fprintf(stderr, "quizdown: screenshot failed: %s\n", error.c_str());
      return 1;
    }
    if (!w.drawnListPath.empty()) {
      render::DrawnList list;
      renderer.ListDrawn(world, size, list);
      if (!WriteDrawnList(w.drawnListPath, list, &error)) {
        std::fprintf(stderr, "quizdown: drawn list not written: %s\n", error.c_str());
        return 1;
      }
    }
    window.SwapBuffers();
    // The scene on screen, which a run of some seconds may have reached from the one it started in.
    std::printf("screenshot: %s (%dx%d, scene %s, %.2f s, %d draw calls)\n", w.screenshotPath.c_str(), static_cast<int>(size.x),
                static_cast<int>(size.y), world.sceneName().c_str(), static_cast<double>(frames) / 60.0, drawn.drawCalls);
    return FinishSound(sound);
  }

  std::printf("quizdown %s: window %dx%d (framebuffer %dx%d), scene %s\n", platform::ApplicationVersion().c_str(), w.width,
              w.height, static_cast<int>(fb.x), static_cast<int>(fb.y), scene.c_str());
  FrameStatistics stats;
  const Clock::time_point start = Clock::now();
  Clock::time_point previous = start;
  bool first = true;
  std::string shownScene;
  while (!window.ShouldClose()) {
    const Clock::time_point frameStart = Clock::now();
    const double since = Seconds(frameStart - previous);
    previous = frameStart;
    window.PollEvents();
    world.SetScreenSize(window.FramebufferSize());
    // On the first pass previous is still start, so the measured time would be almost nothing; a
    // nominal sixtieth of a second stands in for it.
    world.Step(first ? 1.0f / 60.0f : static_cast<float>(since));
    window.SwapBuffers();
    if (first && w.frameStatsSeconds > 0) {
      // For start-up timing from outside: the line comes the moment the first frame is on screen.
      std::printf("frame-stats: first frame shown\n");
      std::fflush(stdout);
    }
    if (w.frameStatsSeconds > 0 && world.sceneName() != shownScene) {
      // Likewise for each scene the run reaches (the menu after the splash, say).
      shownScene = world.sceneName();
      std::printf("frame-stats: first frame of %s shown\n", shownScene.c_str());
      std::fflush(stdout);
    }
    if (w.frameStatsSeconds > 0) {
      // Taken after the swap and before Pace, so the pacing sleep is left out, but a swap that
      // waits for the refresh counts as work.
      stats.Add(Seconds(Clock::now() - frameStart), drawn.drawCalls);
      if (Seconds(Clock::now() - start) >= w.frameStatsSeconds) break;
    }
    first = false;
    Pace(window, world, frameStart);
  }
  if (w.frameStatsSeconds > 0) {
    const platform::Vec2 size = window.FramebufferSize();
    std::printf("frame-stats: scene %s, framebuffer %dx%d, %zu frames, target %d fps; work of a frame (pacing sleep "
                "excluded): p50 %.2f ms, p90 %.2f ms, max %.2f ms\n",
                scene.c_str(), static_cast<int>(size.x), static_cast<int>(size.y), stats.frames(), world.time().targetFrameRate,
                stats.PercentileMilliseconds(50), stats.PercentileMilliseconds(90), stats.PercentileMilliseconds(100));
    // The wall time includes the pacing sleeps, unlike the work times gathered by Add.
    std::printf("%s\n", stats.Summary(Seconds(Clock::now() - start)).c_str());
  }
  return FinishSound(sound);
}

}  // namespace app
