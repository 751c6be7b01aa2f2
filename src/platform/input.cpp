#include "platform/input.h"

namespace platform {

void Input::QueuePointerDown(Vec2 p) { queue_.push_back({Event::Kind::Down, p, {}, Key::Enter}); }
void Input::QueuePointerMove(Vec2 p) { queue_.push_back({Event::Kind::Move, p, {}, Key::Enter}); }
void Input::QueuePointerUp(Vec2 p) { queue_.push_back({Event::Kind::Up, p, {}, Key::Enter}); }
void Input::QueueText(const std::string& utf8) { queue_.push_back({Event::Kind::Text, {}, utf8, Key::Enter}); }
void Input::QueueKey(Key key) { queue_.push_back({Event::Kind::Key, {}, {}, key}); }

void Input::BeginFrame() {
  previousPosition_ = position_;
  // A press and release queued for the same frame both show; the release then waits for the next frame,
  // so the game always sees the button held for at least one frame.
  size_t consumed = 0;
  for (; consumed < queue_.size(); ++consumed) {
    Event& e = queue_[consumed];
    if (e.kind == Event::Kind::Up && wentDown_) break;
    switch (e.kind) {
      case Event::Kind::Down:
        if (!held_) wentDown_ = true;
        held_ = true;
        position_ = e.position;
        if (wentDown_) previousPosition_ = position_;
        break;
      case Event::Kind::Move: position_ = e.position; break;
      case Event::Kind::Up:
        if (held_) wentUp_ = true;
        held_ = false;
        position_ = e.position;
        break;
      case Event::Kind::Text: text_ += e.text; break;
      case Event::Kind::Key: keys_.push_back(e.key); break;
    }
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(consumed));
}

void Input::EndFrame() {
  wentDown_ = wentUp_ = false;
  text_.clear();
  keys_.clear();
}

}  // namespace platform
