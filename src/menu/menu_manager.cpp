/*
 * Runs the main menu from scene load to the start of a match. Awake claims Instance and loads the
 * player's name, then Start sets up the frame rate, time scale and characters and signs in; the
 * victories are posted only after a successful sign-in. The name and country live in static state,
 * and UpdateLocalProfile passes them to the leaderboard service whenever this class changes either
 * or is about to use the board. StartGame hands over to LevelManager once a country is chosen.
 */
#include "menu/menu_manager.h"

#include <cstdint>

#include "match/level_manager.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/services/log.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "progression/quest_manager.h"

namespace quizdown {

platform::Ref<MenuManager> MenuManager::Instance;

void MenuManager::Awake() {
  // A second menu leaves before touching Instance or the stored name, so the first one stays in
  // charge.
  if (Instance && Instance.Get() != this) {
    platform::Log::Warning("Already another instance of MenuManager. Destroying self.");
    world().Destroy(gameObject());
    return;
  }
  Instance = this;

  LoadPlayerName(world());
  // Shown without notifying: showing the name is not an edit.
  if (ifPlayerName) ifPlayerName->SetTextWithoutNotify(DIP::Player::playerName);
  UpdateLocalProfile();
}

void MenuManager::Start() {
  world().time().targetFrameRate = DIP::Application::targetFrameRate;
  // Sets normal speed outright, so the menu does not depend on the time scale in force before it.
  world().SetTimeScale(1);
  PlayDances();
  ShowVictories();
  PickOutfits();
  SignIn();
}

void MenuManager::Update() {
  // Without a quest manager the badge is simply off.
  const bool rewards = QuestManager::Instance && QuestManager::Instance->RewardsAvailable();
  if (animQuestBadge) animQuestBadge->SetBool("show", rewards);
}

void MenuManager::PlayDances() {
  // The upper bound of Range is exclusive, so this draws 1 to 4. Each character draws for itself,
  // and two may do the same dance.
  for (const auto& anim : playerAnims)
    if (anim) anim->Play("Dance" + std::to_string(world().random().Range(1, danceStateCount + 1)));
}

void MenuManager::ShowVictories() {
  if (!tVictories) return;
  const int victories = DIP::Stats::totalMatchVictories;
  tVictories->SetPlainText(victories > 0 ? "VICTORIES: " + std::to_string(victories) : "");
}

void MenuManager::PickOutfits() {
  const auto count = static_cast<int>(randomPlayerMaterials.size());
  // Two different outfits need two materials; with fewer, drawing "a different one" would never end.
  if (count < 2) {
    platform::Log::Warning("MenuManager needs at least two outfit materials; the characters may look alike.");
    // A single material goes to both characters; with none they keep what they wear.
    if (count == 1) {
      if (smr0) smr0->SetMaterial(randomPlayerMaterials[0]);
      if (smr1) smr1->SetMaterial(randomPlayerMaterials[0]);
    }
    return;
  }
  platform::Random& random = world().random();
  const int first = random.Range(0, count);
  // Redraws until the index differs from the first, which ends because there are at least two
  // materials here.
  int second = random.Range(0, count);
  while (second == first) second = random.Range(0, count);
  if (smr0) smr0->SetMaterial(randomPlayerMaterials[static_cast<size_t>(first)]);
  if (smr1) smr1->SetMaterial(randomPlayerMaterials[static_cast<size_t>(second)]);
}

void MenuManager::SignIn() {
  // The result may come after this menu is gone (a scene load in between).
  platform::Ref<MenuManager> self(this);
  world().leaderboard().SignIn([self](bool success) {
    if (!success) {
      platform::Log::Warning("Social authentication failed!");
      return;
    }
    platform::Log::Info("Social authentication successful.");
    if (self) self->PostVictories();
  });
}

void MenuManager::PostVictories() {
  // An empty id means there is no board to post to, so nothing is sent.
  if (leaderboardId.empty()) return;
  const int victories = DIP::Stats::totalMatchVictories;
  platform::Log::Info("Reporting score " + std::to_string(victories) + " to leaderboard: " + leaderboardId);
  UpdateLocalProfile();
  // Sends the running total, not the wins since the last post. The callback captures nothing of
  // the menu, so it may arrive after the menu is gone.
  world().leaderboard().ReportScore(std::int64_t{victories}, leaderboardId, [](bool success) {
    if (success)
      platform::Log::Info("Reported score successfully.");
    else
      platform::Log::Warning("Failed to report score!");
  });
}

void MenuManager::StartGame() {
  // A scene load already on its way (a second tap in the same frame) must not start a second match.
  if (world().sceneLoadPending()) return;
  // Every level shows the player's flag, so there is no match without a country: ask for one instead.
  if (!CountryManager::myCountry) {
    // The country component is asked first; the bare panel is the fallback for a scene without
    // one.
    if (countryManager)
      countryManager->ShowCountrySelector();
    else if (countrySelector)
      countrySelector->SetActive(true);
    return;
  }
  if (!LevelManager::Instance) {
    platform::Log::Error("MenuManager cannot start a match: no LevelManager is running.");
    return;
  }
  LevelManager::Instance->StartMatch();
}

void MenuManager::ShowLeaderboards() {
  // Refreshed before the view opens, so the service has the current name and country by then.
  UpdateLocalProfile();
  world().leaderboard().ShowView();
}

void MenuManager::OnPlayerNameUpdated(const std::string& value) {
  // Must be set before the two calls below, since both read the static name and not the argument.
  DIP::Player::playerName = value;
  SavePrefs();
  UpdateLocalProfile();
}

void MenuManager::SavePrefs() { WritePref(world().prefs(), ppPlayerName, DIP::Player::playerName); }

// The sprite only changes the picture. The profile takes its id from CountryManager::myCountry, so
// that has to be set before this is called.
void MenuManager::SetMyFlag(const std::string& flagSprite) {
  if (myFlagImage) myFlagImage->sprite = flagSprite;
  UpdateLocalProfile();
}

void MenuManager::UpdateLocalProfile() {
  // With no country chosen the id goes out empty, the case LeaderboardView draws without a flag.
  world().leaderboard().SetLocalProfile(DIP::Player::playerName,
                                        CountryManager::myCountry ? CountryManager::myCountry->id : "");
}

void MenuManager::LoadPlayerName(platform::World& world) {
  platform::PreferenceStore& prefs = world.prefs();
  if (HasPref(prefs, ppPlayerName)) {
    DIP::Player::playerName = ReadPref(prefs, ppPlayerName);
  } else {
    DIP::Player::playerName = RandomPlayerName(world.random());
    // Stored at once, so the next launch takes the branch above and the player keeps this name.
    WritePref(prefs, ppPlayerName, DIP::Player::playerName);
  }
}

std::string MenuManager::RandomPlayerName(platform::Random& random) {
  std::string name = "Player";
  // Digits are added one by one, so leading zeros stay: 0, 4, 2, 0, 7 gives "Player04207". Nothing
  // checks that the name is unique.
  for (int i = 0; i < playerNameDigits; ++i) name += static_cast<char>('0' + random.Range(0, 10));
  return name;
}

char32_t MenuManager::FilterNameCharacter(const std::u32string& text, size_t position, char32_t c) {
  (void)text;
  (void)position;
  // Judges the character alone, wherever it is typed; 0 stands for a refused one.
  return IsNameCharacter(c) ? c : 0;
}

const char* MenuManager::PlatformLeaderboardId() {
#if defined(__APPLE__)
  return leaderboardIdMatchVictories_iOS;
#else
  // Any build that is not for an Apple platform gets this id, desktop builds included.
  return leaderboardIdMatchVictories_Android;
#endif
}

}  // namespace quizdown
