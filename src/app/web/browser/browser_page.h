#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/web/text_entry_bridge.h"
#include "platform/math.h"
#include "platform/services/storage_preference_store.h"

namespace app::browser {

// The page around the canvas, as web/page.js offers it to the game (only in the browser build).

// The address's search part ("?bot-skill=1").
std::string Query();
// The browser's own wish for calmer motion (the system's accessibility setting).
bool PrefersReducedMotion();

struct CanvasMetrics {
  platform::Vec2 cssSize{0};  // the canvas as laid out
  float devicePixelRatio = 1;
  // CSS pixels at each edge of the canvas that the screen's notch, corners or bars may cover.
  float safeTop = 0, safeRight = 0, safeBottom = 0, safeLeft = 0;
};
CanvasMetrics ReadCanvasMetrics();

// The page's text input, read once at the start of a frame (its one-frame flags are cleared by reading).
TextEntryBridge::PageInput ReadTextInput();
void ApplyTextUpdate(const TextEntryBridge::PageUpdate& update);

void Vibrate(const std::vector<int>& pattern);
// A scene's first frame is on screen (the first of all hides the loading screen).
void SceneShown(const std::string& scene);
// The game cannot run here; the page shows why.
void Fail(const std::string& message);
// Writes the data folder's changes to the browser's database.
void SyncDataFolder();
// Whether this tab holds the saved data (false while another tab of the game is open, which does).
bool OwnsSavedData();

// The page's local storage.
class LocalStorage : public platform::TextStorage {
 public:
  std::optional<std::string> Read(const std::string& key) const override;
  bool Write(const std::string& key, const std::string& text, std::string* error) override;
  void Remove(const std::string& key) override;
};

}  // namespace app::browser
