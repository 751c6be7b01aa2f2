#pragma once
#include <string>

#include "platform/input.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Button;
class GameObject;
class World;
}  // namespace platform

namespace quizdown {

// The bot's one finger and its keyboard: everything it does reaches the game through the same input
// queue a person's touches and keys do. A tap takes two frames, a drag glides over several.
class BotHand {
 public:
  static constexpr int dragFrames = 8;  // frames a drag takes to reach its end

  explicit BotHand(platform::World& world) : world_(world) {}

  // Moves an ongoing tap or drag on by one frame; called once at the start of every bot frame.
  void Run();
  // Lets go wherever the finger is, and forgets what it was looking at (a new scene, a paused game).
  void Reset();

  bool idle() const { return pointer_ == Pointer::Idle; }
  bool tapping() const { return pointer_ == Pointer::Tapping; }
  bool holding() const { return pointer_ == Pointer::Holding; }  // a drag has reached its end and holds

  void Tap(platform::Vec2 pixels);
  // Presses at `from` and glides to `to` over dragFrames frames, then holds until Release.
  void Drag(platform::Vec2 from, platform::Vec2 to);
  // While pressed, glides on from where the finger is to `to` over dragFrames frames, then holds.
  void MoveTo(platform::Vec2 to);
  void Release();
  // Taps the button at its middle once it is what a finger would hit there and it has been looked at for
  // `lookSeconds` of real time. True while the button is reachable (tapped or still being looked at).
  bool TapWhenReachable(platform::Button& button, float lookSeconds);

  void Type(const std::string& utf8);
  void Press(platform::Key key);

 private:
  enum class Pointer { Idle, Tapping, Dragging, Holding };

  platform::World& world_;
  Pointer pointer_ = Pointer::Idle;
  platform::Vec2 pressAt_{0};
  platform::Vec2 from_{0};
  platform::Vec2 to_{0};
  int dragFrame_ = 0;
  platform::Ref<platform::GameObject> seenButton_;
  double seenSince_ = 0;  // real time
};

}  // namespace quizdown
