#pragma once
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
class PreferenceRules;
}

namespace quizdown {

// Values shared by scenes and components that never meet. A plain holder: nothing instantiates it.
struct DIP {
  struct Application {
    static int targetFrameRate;  // the menu hands it to the platform
  };
  struct Player {
    static std::string playerName;  // empty until the menu sets it
  };
  struct Stats {
    static int totalMatchVictories;  // the match sequencer loads it and counts wins
  };
  struct Tutorial {
    static int timesToShow;  // a hint shows while its stored count is below this
  };
  struct Motion {
    // Calmer motion for this run only (the program's flag), over any stored choice; never stored.
    static std::optional<bool> reducedForRun;
    // Calmer motion before the player has chosen: the browser's own setting on the web.
    static bool reducedByDefault;
  };
  struct TextSize {
    // The text size for this run only (the program's flag), over any stored choice; never stored.
    static std::optional<int> forRun;
  };
};

// A preference key carries its value type, so a key can only ever be read and written as that type, and
// the range a stored value must lie in (for text, its length in characters): a saved value outside it is
// dropped as it is read, so its owner sees the key as absent.
enum class PrefType { Integer, String };

template <PrefType Kind>
struct PrefKey {
  const char* name;
  const char* owner;  // the one component that reads and writes it
  int min;
  int max;
};
using IntPrefKey = PrefKey<PrefType::Integer>;
using StringPrefKey = PrefKey<PrefType::String>;

// Whether a player's name may hold the character: what the name font draws, and no markup.
bool IsNameCharacter(char32_t c);

// Adds to a stored count without wrapping round: a count at the largest whole number stays there.
int SaturatingAdd(int a, int b);

bool HasPref(const platform::PreferenceStore& store, IntPrefKey key);
bool HasPref(const platform::PreferenceStore& store, StringPrefKey key);
int ReadPref(const platform::PreferenceStore& store, IntPrefKey key, int defaultValue);
std::string ReadPref(const platform::PreferenceStore& store, StringPrefKey key);
void WritePref(platform::PreferenceStore& store, IntPrefKey key, int value);
void WritePref(platform::PreferenceStore& store, StringPrefKey key, const std::string& value);

// The complete table of stored keys. Owning components refer to these constants and nothing else
// spells a key, so no two components can come to share one.
struct PrefKeys {
  static constexpr IntPrefKey ppTotalMatchVictories{"LevelManager.TotalMatchVictories", "LevelManager", 0, INT_MAX};
  static constexpr IntPrefKey ppMatchesPlayed{"LevelManager.MatchesPlayed", "LevelManager", 0, INT_MAX};

  static constexpr const char* ppTutorialPrefix = "Tutorial.HasSeen.";
  // Indexed by the level kind's numeric value: DASH, TRAPDOOR, GAPJUMP, WINDUP, RAPIDFIRE.
  static constexpr std::array<IntPrefKey, 5> ppTutorialHasSeen{{
      {"Tutorial.HasSeen.DASH", "GameManager", 0, INT_MAX},
      {"Tutorial.HasSeen.TRAPDOOR", "GameManager", 0, INT_MAX},
      {"Tutorial.HasSeen.GAPJUMP", "GameManager", 0, INT_MAX},
      {"Tutorial.HasSeen.WINDUP", "GameManager", 0, INT_MAX},
      {"Tutorial.HasSeen.RAPIDFIRE", "GameManager", 0, INT_MAX},
  }};

  // A name is never empty (the menu then makes a new one) and fits the name field.
  static constexpr StringPrefKey ppPlayerName{"PlayerName", "MenuManager", 1, 14};
  static constexpr IntPrefKey ppNameChangeTutorial{"Tutorial.NameChange", "NameChangeTutorial", 0, INT_MAX};
  static constexpr IntPrefKey ppChest{"CHEST", "ChestManager", 0, INT_MAX};
  static constexpr IntPrefKey ppCoins{"COINS", "CurrencyManager", 0, INT_MAX};
  // A country id the table does not know is the country manager's to resolve; an empty one is no choice.
  static constexpr StringPrefKey ppPlayerCountry{"PlayerCountry", "CountryManager", 1, 64};
  static constexpr IntPrefKey ppOptIn{"privacy.optIn", "PrivacyHelper", 0, 1};

  // Any index: the tracker checks it against its pool and gives that one slot a new quest. Dropping a
  // bad "quest.a.index" here would read as no saved quests at all and draw all three slots anew.
  static constexpr IntPrefKey ppQuestAIndex{"quest.a.index", "QuestManager", INT_MIN, INT_MAX};
  static constexpr IntPrefKey ppQuestAProgress{"quest.a.progress", "QuestManager", 0, INT_MAX};
  static constexpr IntPrefKey ppQuestBIndex{"quest.b.index", "QuestManager", INT_MIN, INT_MAX};
  static constexpr IntPrefKey ppQuestBProgress{"quest.b.progress", "QuestManager", 0, INT_MAX};
  static constexpr IntPrefKey ppQuestCIndex{"quest.c.index", "QuestManager", INT_MIN, INT_MAX};
  static constexpr IntPrefKey ppQuestCProgress{"quest.c.progress", "QuestManager", 0, INT_MAX};
  static constexpr IntPrefKey ppQuestsCompleted{"quest.completedCount", "QuestManager", 0, INT_MAX};

  // Any value but 1 means haptics on, so every whole number is a setting.
  static constexpr IntPrefKey ppMuteHaptic{"Settings.MuteHaptic", "SettingsPanel", INT_MIN, INT_MAX};
  // 1 = calmer motion, 0 = full motion; absent until the player chooses.
  static constexpr IntPrefKey ppReducedMotion{"Settings.ReducedMotion", "ReducedMotionSwitch", 0, 1};
  // 0 = normal, 1 = large, 2 = largest (TextSizeSwitch::kScales).
  static constexpr IntPrefKey ppTextSize{"Settings.TextSize", "TextSizeSwitch", 0, 2};

  // The questions the player has been asked, six characters each, oldest first: 4096 at most.
  static constexpr StringPrefKey ppAskedQuestions{"QuestionManager.AskedQuestions", "QuestionManager", 0, 4096 * 6};

  struct Entry {
    std::string_view name;
    PrefType type;
    std::string_view owner;
    int min;
    int max;
  };
  // Every key above, for checks and tools that list what the game stores.
  static const std::array<Entry, 24>& All();
  // The ranges above, for the stores that read saved preferences.
  static platform::PreferenceRules Rules();
};

}  // namespace quizdown
