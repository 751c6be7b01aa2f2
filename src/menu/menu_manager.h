#pragma once
#include <string>
#include <vector>

#include "state/dip.h"
#include "menu/country_manager.h"
#include "platform/component.h"
#include "platform/graphics/material.h"
#include "platform/ref.h"

namespace platform {
class Animator;
class CharacterVisual;
class GameObject;
class Image;
class InputField;
class Random;
class Text;
}  // namespace platform

namespace quizdown {

// The main menu: the player's name, victories, flag and dancing characters; signs in to the social service,
// posts the victories and starts matches. One per menu scene.
class MenuManager : public platform::Component, public CountryMenu {
 public:
  static platform::Ref<MenuManager> Instance;  // the menu of the loaded scene

  // Scene data.
  platform::Ref<platform::InputField> ifPlayerName;
  platform::Ref<platform::Text> tVictories;
  platform::Ref<platform::Animator> animQuestBadge;  // its flag "show" follows the quest rewards
  platform::Ref<platform::CharacterVisual> smr0;
  platform::Ref<platform::CharacterVisual> smr1;
  std::vector<platform::Ref<platform::Animator>> playerAnims;
  platform::Ref<platform::Image> myFlagImage;
  platform::Ref<platform::GameObject> countrySelector;
  std::vector<platform::MaterialRef> randomPlayerMaterials;  // outfits; at least two
  // Asked to bring up the selector when a match is started before a country is chosen.
  platform::Ref<CountryManager> countryManager;
  // The leaderboard the victories go to: the identifier of the platform the game runs on.
  std::string leaderboardId = PlatformLeaderboardId();

  static constexpr StringPrefKey ppPlayerName = PrefKeys::ppPlayerName;
  // Set up with the social service of each phone platform; a build may supply its own.
#ifdef QUIZDOWN_LEADERBOARD_ID_IOS
  static constexpr const char* leaderboardIdMatchVictories_iOS = QUIZDOWN_LEADERBOARD_ID_IOS;
#else
  static constexpr const char* leaderboardIdMatchVictories_iOS = "quizdown.matchvictories";
#endif
#ifdef QUIZDOWN_LEADERBOARD_ID_ANDROID
  static constexpr const char* leaderboardIdMatchVictories_Android = QUIZDOWN_LEADERBOARD_ID_ANDROID;
#else
  static constexpr const char* leaderboardIdMatchVictories_Android = "quizdown_match_victories";
#endif
  static constexpr int danceStateCount = 4;  // states "Dance1" to "Dance4"
  static constexpr int playerNameDigits = 5;
  static constexpr int playerNameLimit = PrefKeys::ppPlayerName.max;  // characters; fits the nameplates and the name field

  void Awake() override;
  void Start() override;
  void Update() override;

  void StartGame();
  void ShowLeaderboards();
  void OnPlayerNameUpdated(const std::string& value);
  void SavePrefs();

  platform::GameObject* CountrySelector() const override { return countrySelector.Get(); }
  void SetMyFlag(const std::string& flagSprite) override;

  // "Player" and five digits.
  static std::string RandomPlayerName(platform::Random& random);
  // DIP.Player.playerName from the store; on a first run a random name, stored at once.
  static void LoadPlayerName(platform::World& world);
  // The name field's filter: printable characters the game's fonts carry; no angle brackets, so a name
  // can never be read as markup by a label.
  static char32_t FilterNameCharacter(const std::u32string& text, size_t position, char32_t c);
  static const char* PlatformLeaderboardId();

 private:
  void PlayDances();
  void ShowVictories();
  void PickOutfits();
  void SignIn();
  void PostVictories();
  void UpdateLocalProfile();
};

}  // namespace quizdown
