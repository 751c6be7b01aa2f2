#pragma once
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
class Slider;
class Text;
class Transform;
class VisibilityGroup;
}  // namespace platform

namespace quizdown {

class EndGamePanel;

// The in-round display of a level scene: the round caption, the player's live place and progress in the
// races, the win or lose content (a beaten player's only panel), and after a win the end panel with the players
// left for the next round.
class GameUi : public platform::Component {
 public:
  static platform::Ref<GameUi> Instance;

  // Scene data.
  platform::Ref<platform::Text> tRoundIndex;
  platform::Ref<platform::Text> tCurrentPlace;
  platform::Ref<platform::Text> tPlayersLeft;
  platform::Ref<platform::Slider> fillSlider;
  platform::Ref<platform::GameObject> endGamePanel;  // hidden until the round is decided
  platform::Ref<platform::VisibilityGroup> cgWin;
  platform::Ref<platform::VisibilityGroup> cgLose;
  platform::Ref<platform::GameObject> qualifiedText;
  platform::Ref<platform::GameObject> congratsText;

  platform::Ref<platform::Transform> dashFinish;  // handed over by the director when it builds the course
  platform::Ref<EndGamePanel> endPanel;           // found on endGamePanel on the first frame
  int playerPlace = 1;
  float timer = 0;  // game seconds since the last place check
  bool playerJustWon = false;

  static constexpr float playersLeftAnimDur = 1.96f;  // real seconds
  static constexpr float placeCheckInterval = 0.3f;   // game seconds
  static constexpr float showEndPanelDelay = 2.0f;    // real seconds at a steady time scale
  static constexpr float dashProgressPastFinish = 22.0f;
  static constexpr float gapJumpProgressPerQuestion = 37.5f;
  static constexpr float gapJumpProgressShortening = 10.0f;
  static constexpr float placeAnimPhaseDur = 0.5f;
  static constexpr float placeAnimScale = 1.2f;

  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

  void ShowVictory();
  void ShowDefeat();
  void HideRoundText();
  void ShowEndPanel();
  // The end panel's buttons; only the first press of a round reaches the sequencer.
  void EndPanelNextPressed();
  void EndPanelMenuPressed();
  // AIs strictly ahead of the player in the races; 0 in the other kinds.
  int GetPlayerPlaceIndex() const;

  // "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21th" ...
  static std::string PlaceText(int place);
  // "1,234 players left".
  static std::string PlayersLeftText(int players);

 private:
  void CheckPlace();
  platform::Routine _AnimatePlaceChange(bool better);
  platform::Routine _AnimatePlayersLeft();
  static bool WonTheFinal();
  void FinishRound(bool playerSurvived);

  bool roundFinished_ = false;

  platform::RoutineId placeAnim_ = 0;
  platform::RoutineId playersLeftAnim_ = 0;
};

}  // namespace quizdown
