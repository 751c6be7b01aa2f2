#pragma once
#include "match/level_type.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace quizdown {

// The intro's caption naming the level kind, with the final-round badge for the final.
class IntroLevelTypeText : public platform::Component {
 public:
  platform::Ref<platform::Text> text;             // scene data
  platform::Ref<platform::GameObject> finalRound;  // scene data

  void Start() override;

  // The caption with its text-animation tags.
  static const char* CaptionFor(LevelType type);
};

}  // namespace quizdown
