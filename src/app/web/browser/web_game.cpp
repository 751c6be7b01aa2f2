#include "app/web/browser/web_game.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/app_services.h"
#include "app/openal_output.h"
#include "app/sound_output.h"
#include "app/web/canvas_fit.h"
#include "app/web/page_probe.h"
#include "app/web/vibration_pattern.h"
#include "platform/input.h"
#include "platform/services/log.h"
#include "platform/services/mixed_sound.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "scenes/scene_catalog.h"
#include "sim/player_bot.h"
#include "state/dip.h"

namespace app::browser {
namespace {

constexpr const char* kCanvas = "#canvas";
// The data folder (leaderboard, analytics), kept in the browser's database by web/pre.js.
constexpr const char* kDataDir = "/data";
constexpr const char* kPreferencesKey = "quizdown.prefs";
constexpr double kDataSyncMs = 5000;  // how often the data folder's changes are written back

}  // namespace

WebGame::WebGame() = default;
WebGame::~WebGame() = default;

bool WebGame::Start() {
  const double startMs = emscripten_get_now();
  options_ = ParseWebQuery(Query());
  platform::Log::SetVerbose(options_.verbose);
  for (const std::string& problem : options_.problems) platform::Log::Warning("Address option ignored: " + problem);
  // Until the player chooses in the settings, motion follows the browser's own setting.
  quizdown::DIP::Motion::reducedByDefault = PrefersReducedMotion();

  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.depth = true;
  attributes.stencil = false;
  // Drawn at the device's full pixel ratio, edges are fine without multisampling, which costs phones dear.
  attributes.antialias = false;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) {
    Fail("This browser cannot show the game: it has no WebGL 2.");
    return false;
  }
  emscripten_webgl_make_context_current(context);
  FitCanvas();

  AppOptions app;
  app.verbose = options_.verbose;
  // The clock starts near zero in a page; the browser's random source gives every load its own draws.
  app.seed = options_.seed != 0 ? options_.seed : static_cast<std::uint64_t>(emscripten_random() * 9007199254740992.0) + 1;
  // Two tabs would each write over the other's progress: the later one plays without saving.
  const bool saving = OwnsSavedData();
  if (!saving) platform::Log::Warning("Quizdown is open in another tab; this one plays without saving.");
  platform::Services services = MakeLocalServices(app, kDataDir, saving);
  services.prefs = std::make_unique<platform::StoragePreferenceStore>(std::make_unique<LocalStorage>(), kPreferencesKey,
                                                                      quizdown::PrefKeys::Rules(), saving);
  services.haptics.SetDevice([this](platform::HapticKind kind, bool fallbackVibrate) {
    platform::Log::Info(std::string("Haptic: ") + platform::HapticKindName(kind));
    Vibrate(vibration_.Pattern(kind, fallbackVibrate, emscripten_get_now()));
  });
  // Mixed from the start (nothing is heard before the first touch opens the device).
  auto sound = std::make_unique<platform::MixedSound>(services.content);
  sound_ = sound.get();
  services.sound = std::move(sound);
  world_ = std::make_unique<platform::World>(std::move(services));
  scenes::RegisterAll(*world_);
  std::string scene = options_.scene.empty() ? scenes::StartScene(*world_) : options_.scene;
  if (!world_->registry().FindScene(scene)) {
    platform::Log::Warning("No scene named '" + scene + "'; starting with the first scene.");
    scene = scenes::StartScene(*world_);
  }
  const double worldMs = emscripten_get_now();
  if (!renderer_.Init(world_->content())) {
    Fail("The game cannot draw in this browser (its console says why).");
    return false;
  }
  const double rendererMs = emscripten_get_now();
  world_->SetScreenSize(buffer_);
  world_->onRender = [this] { renderer_.Render(*world_, world_->screenSize()); };
  if (options_.botSkill) StartBot(*options_.botSkill);
  world_->LoadSceneNow(scene);
  lastFrameMs_ = lastSyncMs_ = emscripten_get_now();
  // The page's clock starts at the navigation: the first figure is the download, compile and runtime set-up.
  platform::Log::Info("Started " + std::to_string(static_cast<int>(startMs)) + " ms after the page opened, in " +
                      std::to_string(static_cast<int>(lastFrameMs_ - startMs)) + " ms: world " +
                      std::to_string(static_cast<int>(worldMs - startMs)) + " ms, renderer " +
                      std::to_string(static_cast<int>(rendererMs - worldMs)) + " ms, scene " + scene + " " +
                      std::to_string(static_cast<int>(lastFrameMs_ - rendererMs)) + " ms");
  return true;
}

void WebGame::FitCanvas() {
  metrics_ = ReadCanvasMetrics();
  // Resized under a held finger (or one whose events wait for the frame), the buffer would move the finger
  // in canvas units and turn a tap into a drag: the scale changes between touches.
  const bool touching = pointerQueued_ || touches_.holding() || (world_ && world_->input().GetPointer());
  if (!touching) drawnScale_ = drawingScale_.scale();
  const platform::Vec2 buffer = DrawingBufferSize(metrics_.cssSize, metrics_.devicePixelRatio, drawnScale_);
  if (buffer != buffer_) {
    if (buffer_.x > 0) {
      platform::Log::Info("Drawing at " + std::to_string(static_cast<int>(buffer.x)) + " x " +
                          std::to_string(static_cast<int>(buffer.y)) + " (scale " +
                          std::to_string(static_cast<int>(std::lround(drawnScale_ * 100))) + " %)");
    }
    buffer_ = buffer;
    emscripten_set_canvas_element_size(kCanvas, static_cast<int>(buffer.x), static_cast<int>(buffer.y));
  }
  touches_.SetCanvas(metrics_.cssSize, buffer_);
  if (!world_) return;
  world_->SetScreenSize(buffer_);
  world_->ui().safeAreaInset = SafeAreaInCanvasUnits(
      *world_, {metrics_.safeTop, metrics_.safeRight, metrics_.safeBottom, metrics_.safeLeft}, metrics_.cssSize);
}

void WebGame::Frame() {
  const double now = emscripten_get_now();
  if (hidden_) {
    lastFrameMs_ = now;
    return;
  }
  const float seconds = frames_ == 0 ? 1.0f / 60.0f : static_cast<float>((now - lastFrameMs_) / 1000.0);
  if (frames_ > 0) drawingScale_.Frame(now - lastFrameMs_);
  lastFrameMs_ = now;
  FitCanvas();
  const TextEntryBridge::PageInput page = ReadTextInput();
  text_.BeforeFrame(page, *world_);
  // A scene load takes effect at the end of the frame that asks for it: this frame draws the scene that
  // is current now, so that one is what the page hears of as shown.
  const bool newScene = world_->sceneName() != shownScene_;
  if (newScene) shownScene_ = world_->sceneName();
  world_->Step(seconds);
  pointerQueued_ = false;
  ApplyTextUpdate(text_.AfterFrame(page, *world_));
  ++frames_;
  const double cost = emscripten_get_now() - now;
  if (newScene) {
    // The frame before built it (a load happens at the end of a frame; the first scene is built by Start).
    const std::string built = frames_ == 1 ? "" : "built in a frame of " + std::to_string(static_cast<int>(lastFrameCostMs_)) + " ms, ";
    platform::Log::Info("Scene " + shownScene_ + " shown: " + built + "first drawn in " + std::to_string(static_cast<int>(cost)) + " ms");
    SceneShown(shownScene_);
  }
  lastFrameCostMs_ = cost;
  if (now - lastSyncMs_ >= kDataSyncMs) {
    lastSyncMs_ = now;
    SyncDataFolder();
  }
}

void WebGame::Pointer(TouchTracker::Phase phase, int pointerId, platform::Vec2 css) {
  if (phase == TouchTracker::Phase::Down) vibration_.Touched();
  if (!world_) return;
  touches_.Handle(phase, pointerId, css, world_->input());
  pointerQueued_ = true;
  // A finger lifted is what the browser counts as the player's gesture (a press is not, for touch).
  if (phase == TouchTracker::Phase::Up) StartSound();
}

void WebGame::StartSound() {
  if (soundTried_) return;
  soundTried_ = true;
  soundDevice_ = OpenSoundDevice();
  if (!soundDevice_) return;
  OpenAlOutput* device = soundDevice_.get();
  sound_->AddSink([device](const std::int16_t* s, std::size_t n) { device->Queue(s, n); });
  sound_->onSuspend = [device](bool suspended) { device->SetPaused(suspended); };
  if (hidden_) device->SetPaused(true);
}

int WebGame::KeyboardAt(platform::Vec2 css) {
  if (!world_) return -1;
  platform::InputField* field = PageProbe::FieldAt(*world_, touches_.ToFramebuffer(css));
  return field ? static_cast<int>(field->keyboardType) : -1;
}

void WebGame::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  if (!world_) return;
  world_->sound().SetSuspended(hidden);
  if (hidden) {
    // A finger held when the page went away is not held when it comes back.
    touches_.Release(world_->input());
    world_->prefs().Save();  // a hidden tab may never come back
    SyncDataFolder();
  }
  platform::Log::Info(hidden ? "Page hidden: the game pauses." : "Page shown: the game goes on.");
}

void WebGame::StartBot(double skill) {
  if (!world_) return;
  if (auto* bot = world_->FindObjectOfType<quizdown::PlayerBot>()) {
    bot->choices.skill = skill;
    return;
  }
  world_->CreateObject("Player Bot").AddComponent<quizdown::PlayerBot>().choices.skill = skill;
}

void WebGame::StopBot() {
  if (!world_) return;
  auto* bot = world_->FindObjectOfType<quizdown::PlayerBot>();
  if (!bot) return;
  world_->Destroy(bot->gameObject());
  platform::Input& input = world_->input();
  if (input.GetPointer() && !touches_.holding()) input.QueuePointerUp(input.pointerPosition());
}

const char* WebGame::State() {
  reply_ = world_ ? PageProbe::Describe(*world_, frames_) : "null";
  return reply_.c_str();
}

const char* WebGame::Element(const std::string& path) {
  reply_ = "null";
  if (world_ && buffer_.x > 0 && buffer_.y > 0) {
    const PageProbe probe(metrics_.cssSize / buffer_);
    if (const auto box = probe.Element(*world_, path)) {
      reply_ = nlohmann::json{{"left", box->min.x},   {"top", box->min.y},     {"right", box->max.x},
                              {"bottom", box->max.y}, {"alpha", box->alpha}, {"interactable", box->interactable},
                              {"text", box->text}}
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }
  return reply_.c_str();
}

const char* WebGame::Object(const std::string& path) {
  reply_ = "null";
  if (world_ && buffer_.x > 0 && buffer_.y > 0) {
    const PageProbe probe(metrics_.cssSize / buffer_);
    if (const auto point = probe.Object(*world_, path)) {
      const auto triple = [](platform::Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); };
      reply_ = nlohmann::json{{"x", point->css.x},
                              {"y", point->css.y},
                              {"inView", point->inView},
                              {"position", triple(point->position)},
                              {"eulerAngles", triple(point->eulerAngles)}}
                   .dump();
    }
  }
  return reply_.c_str();
}

}  // namespace app::browser
