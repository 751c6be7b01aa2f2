#pragma once
#include <string>

#include "platform/ref.h"
#include "platform/ui/input_field.h"

namespace platform {
class World;
}

namespace app {

// One change from a text to the next: `removed` characters from `start` replaced by `inserted`.
struct TextEdit {
  size_t start = 0;
  size_t removed = 0;
  std::u32string inserted;
};
// The edit that turns `before` into `after`, its caret (in characters) after it telling where a change
// among repeated letters was made.
TextEdit DiffText(const std::u32string& before, const std::u32string& after, size_t caretAfter);

// Keeps the page's real text input, which brings up the phone's keyboard, and the game's focused field
// the same. The game's field decides: what the player types on the page reaches it as typed characters
// and editing keys (so its filter and limit apply), and the page's input is then set to what the field
// holds. The page is asked to focus its input when a field takes typing and to let go when none does.
class TextEntryBridge {
 public:
  // The page's input at the start of a frame, and what happened to it since the last one.
  struct PageInput {
    bool focused = false;
    std::string value;
    size_t caret = 0;        // characters
    bool composing = false;  // an input method is building a word: its text is not to be replaced now
    bool enter = false;
    bool escape = false;
    bool dismissed = false;  // the input lost focus by the player's doing (the keyboard was closed)
  };
  // What the page's input is to do after the frame.
  struct PageUpdate {
    enum class Focus { Keep, Focus, Blur };
    Focus focus = Focus::Keep;
    platform::InputField::KeyboardType keyboard = platform::InputField::KeyboardType::Default;
    bool setValue = false;
    std::string value;
    size_t caret = 0;  // characters
  };

  // Frames the page's input may hold focus that no field of the game has claimed (a tap focuses it at
  // once, so the keyboard opens within the tap, and the game takes the tap on its next frame).
  static constexpr int kUnclaimedFrames = 3;

  void BeforeFrame(const PageInput& page, platform::World& world);
  PageUpdate AfterFrame(const PageInput& page, platform::World& world);

 private:
  platform::Ref<platform::InputField> field_;  // the field the page's input stands for
  std::u32string synced_;                      // what both showed after the last frame
  size_t syncedCaret_ = 0;
  bool pending_ = false;  // the rest of an edit is taken on the next frame
  int unclaimed_ = 0;
};

}  // namespace app
