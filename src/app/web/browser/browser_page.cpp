/*
 * Gives the game plain C++ functions over the page's JavaScript. The EM_JS bodies run in
 * JavaScript and see C++ memory as byte addresses into the heap, so numbers come back through
 * arrays the caller provides and text through C strings. Returned strings belong to the caller and
 * go through Take, which copies and frees them. The functions in app::browser turn these raw
 * values into the game's own types.
 */
#include "app/web/browser/browser_page.h"

#include <emscripten.h>

#include <cstdlib>

// The bodies call into web/page.js (Module.page) and web/pre.js (Module.qd*), which hold the page's side.
EM_JS(char*, qd_query, (), { return Module.qdString(Module.page.query()); });
EM_JS(int, qd_prefers_reduced_motion, (), { return Module.page.prefersReducedMotion() ? 1 : 0; });
// HEAPF64 is indexed in doubles, not bytes, hence the shift by 3: address 4096 is index 512. The
// int arrays below shift by 2 for the same reason.
EM_JS(void, qd_canvas_metrics, (double* out), { Module.page.canvasMetrics(HEAPF64, out >> 3); });
EM_JS(char*, qd_text_value, (), { return Module.qdString(Module.page.textValue()); });
EM_JS(void, qd_text_flags, (int* out), { Module.page.textFlags(HEAP32, out >> 2); });
EM_JS(void, qd_text_update, (int focus, int keyboard, int setValue, const char* value, int caret),
      { Module.page.textUpdate(focus, keyboard, setValue, setValue ? UTF8ToString(value) : "", caret); });
// subarray is only a view of the heap; Array.from gives the page a copy that stays valid after the
// vector is gone.
EM_JS(void, qd_vibrate, (const int* pattern, int count),
      { Module.page.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count))); });
EM_JS(void, qd_scene_shown, (const char* scene), { Module.page.sceneShown(UTF8ToString(scene)); });
EM_JS(void, qd_fail, (const char* message), { Module.page.fail(UTF8ToString(message)); });
EM_JS(void, qd_sync_data, (), { Module.qdSyncData(); });
EM_JS(int, qd_owns_data, (), { return Module.qdOwnsData() ? 1 : 0; });
EM_JS(char*, qd_storage_read, (const char* key), { return Module.qdString(Module.page.storageRead(UTF8ToString(key))); });
// Returns the reason for a refusal, or null when the text was stored.
EM_JS(char*, qd_storage_write, (const char* key, const char* text),
      { return Module.qdString(Module.page.storageWrite(UTF8ToString(key), UTF8ToString(text))); });
EM_JS(void, qd_storage_remove, (const char* key), { Module.page.storageRemove(UTF8ToString(key)); });

namespace app::browser {
namespace {

// A string the page handed over (null for none), freed here.
std::optional<std::string> Take(char* text) {
  // Null stays distinct from an empty string, which Read and Write rely on.
  if (!text) return std::nullopt;
  std::string out(text);
  std::free(text);
  return out;
}

}  // namespace

std::string Query() { return Take(qd_query()).value_or(""); }
bool PrefersReducedMotion() { return qd_prefers_reduced_motion() != 0; }

CanvasMetrics ReadCanvasMetrics() {
  // The slots are width, height, pixel ratio, then the safe edges clockwise from the top. The
  // starting values stand for any slot the page leaves unwritten.
  double values[7] = {0, 0, 1, 0, 0, 0, 0};
  qd_canvas_metrics(values);
  CanvasMetrics m;
  m.cssSize = {static_cast<float>(values[0]), static_cast<float>(values[1])};
  // A ratio of zero, below zero or NaN fails the test and becomes 1.
  m.devicePixelRatio = values[2] > 0 ? static_cast<float>(values[2]) : 1.0f;
  m.safeTop = static_cast<float>(values[3]);
  m.safeRight = static_cast<float>(values[4]);
  m.safeBottom = static_cast<float>(values[5]);
  m.safeLeft = static_cast<float>(values[6]);
  return m;
}

TextEntryBridge::PageInput ReadTextInput() {
  int flags[6] = {0, 0, 0, 0, 0, 0};
  qd_text_flags(flags);
  TextEntryBridge::PageInput page;
  page.focused = flags[0] != 0;
  // A negative caret becomes 0; cast straight to size_t, -1 would turn into a huge position.
  page.caret = flags[1] > 0 ? static_cast<size_t>(flags[1]) : 0;
  page.composing = flags[2] != 0;
  page.enter = flags[3] != 0;
  page.escape = flags[4] != 0;
  page.dismissed = flags[5] != 0;
  page.value = Take(qd_text_value()).value_or("");
  return page;
}

void ApplyTextUpdate(const TextEntryBridge::PageUpdate& update) {
  using Focus = TextEntryBridge::PageUpdate::Focus;
  // A change of keyboard or caret alone does not reach the page; they travel only with a focus
  // change or a new value.
  if (update.focus == Focus::Keep && !update.setValue) return;
  // The page's codes: 1 focuses, 2 blurs, 0 leaves the focus as it is.
  const int focus = update.focus == Focus::Focus ? 1 : update.focus == Focus::Blur ? 2 : 0;
  qd_text_update(focus, static_cast<int>(update.keyboard), update.setValue ? 1 : 0, update.value.c_str(),
                 static_cast<int>(update.caret));
}

void Vibrate(const std::vector<int>& pattern) {
  if (!pattern.empty()) qd_vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

void SceneShown(const std::string& scene) { qd_scene_shown(scene.c_str()); }

void Fail(const std::string& message) { qd_fail(message.c_str()); }

void SyncDataFolder() { qd_sync_data(); }

bool OwnsSavedData() { return qd_owns_data() != 0; }

std::optional<std::string> LocalStorage::Read(const std::string& key) const { return Take(qd_storage_read(key.c_str())); }

bool LocalStorage::Write(const std::string& key, const std::string& text, std::string* error) {
  const std::optional<std::string> refused = Take(qd_storage_write(key.c_str(), text.c_str()));
  if (refused && error) *error = *refused;
  // A returned reason, even an empty one, means failure; error may be null when the caller does
  // not want it.
  return !refused;
}

void LocalStorage::Remove(const std::string& key) { qd_storage_remove(key.c_str()); }

}  // namespace app::browser
