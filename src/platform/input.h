#pragma once
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

enum class Key { Backspace, Enter, Escape, Left, Right, Delete };

// Pointer and keyboard as the game reads them. Positions are in pixels, origin at the bottom left of the
// screen, y up. Backends and tests queue events at any time; they take effect at the start of the next frame.
class Input {
 public:
  // Queueing, for backends and tests.
  void QueuePointerDown(Vec2 pixels);
  void QueuePointerMove(Vec2 pixels);
  void QueuePointerUp(Vec2 pixels);
  void QueueText(const std::string& utf8);
  void QueueKey(Key key);

  // Reading, for the game: the primary button (mouse or first touch).
  bool GetPointerDown() const { return wentDown_; }  // went down this frame
  bool GetPointerUp() const { return wentUp_; }      // went up this frame
  bool GetPointer() const { return held_; }          // is held
  Vec2 pointerPosition() const { return position_; }
  Vec2 pointerDelta() const { return position_ - previousPosition_; }
  const std::string& textThisFrame() const { return text_; }
  const std::vector<Key>& keysThisFrame() const { return keys_; }

  void BeginFrame();
  void EndFrame();

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Text, Key } kind;
    Vec2 position{0};
    std::string text;
    Key key = Key::Enter;
  };
  std::vector<Event> queue_;
  bool wentDown_ = false, wentUp_ = false, held_ = false;
  Vec2 position_{0}, previousPosition_{0};
  std::string text_;
  std::vector<Key> keys_;
};

}  // namespace platform
