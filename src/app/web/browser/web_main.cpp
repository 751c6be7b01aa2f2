// The quizdown program in a web page: the game in the page's canvas. The page (web/page.js) calls the
// functions below with its events and questions.
#include <emscripten.h>

#include <cstdlib>

#include "app/web/browser/web_game.h"

namespace {

app::browser::WebGame* game = nullptr;

}  // namespace

extern "C" {

// phase: 0 down, 1 move, 2 up, 3 cancelled; CSS pixels from the canvas's top left.
EMSCRIPTEN_KEEPALIVE void web_pointer(int phase, int pointerId, double x, double y) {
  using Phase = app::TouchTracker::Phase;
  if (!game || phase < 0 || phase > 3) return;
  game->Pointer(static_cast<Phase>(phase), pointerId, {static_cast<float>(x), static_cast<float>(y)});
}

EMSCRIPTEN_KEEPALIVE int web_keyboard_at(double x, double y) {
  return game ? game->KeyboardAt({static_cast<float>(x), static_cast<float>(y)}) : -1;
}

EMSCRIPTEN_KEEPALIVE void web_hidden(int hidden) {
  if (game) game->SetHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void web_start_bot(double skill) {
  if (game) game->StartBot(skill < 0 ? 0 : skill > 1 ? 1 : skill);
}

EMSCRIPTEN_KEEPALIVE void web_stop_bot() {
  if (game) game->StopBot();
}

EMSCRIPTEN_KEEPALIVE const char* web_state() { return game ? game->State() : "null"; }

// `path` was allocated by the page and is freed here.
EMSCRIPTEN_KEEPALIVE const char* web_element(char* path) {
  const char* reply = game && path ? game->Element(path) : "null";
  std::free(path);
  return reply;
}

EMSCRIPTEN_KEEPALIVE const char* web_object(char* path) {
  const char* reply = game && path ? game->Object(path) : "null";
  std::free(path);
  return reply;
}

}  // extern "C"

int main() {
  game = new app::browser::WebGame();
  if (!game->Start()) return 1;
  emscripten_set_main_loop([] { game->Frame(); }, 0, 0);
  return 0;
}
