#pragma once
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class GameObject;
class Text;
class VisibilityGroup;
}  // namespace platform

namespace quizdown {

// The social service's leaderboard view, drawn in the menu: shows itself while the service has the view
// requested and lists the board's scores with each player's flag and name.
class LeaderboardView : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::GameObject> rowParent;  // rows are laid out under it from the top
  platform::Ref<platform::Text> tEmpty;           // shown while the board holds no score
  std::string leaderboardId;

  static constexpr float rowHeight = 150;
  static constexpr float rowGap = 16;
  static constexpr int maxRows = 6;
  static constexpr int landscapeColumns = 2;

  void Start() override;
  void Update() override;
  // The close button: ends the service's view request.
  void Close();
  bool isShown() const { return shown_; }

 private:
  void Show();
  void Hide();
  void Fill();
  platform::VisibilityGroup* Group() const;
  bool shown_ = false;
};

}  // namespace quizdown
