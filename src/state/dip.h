#pragma once
#include <array>
#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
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
};

// A preference key carries its value type, so a key can only ever be read and written as that type.
enum class PrefType { Integer, String };

template <PrefType Kind>
struct PrefKey {
  const char* name;
  const char* owner;  // the one component that reads and writes it
};
using IntPrefKey = PrefKey<PrefType::Integer>;
using StringPrefKey = PrefKey<PrefType::String>;

bool HasPref(const platform::PreferenceStore& store, IntPrefKey key);
bool HasPref(const platform::PreferenceStore& store, StringPrefKey key);
int ReadPref(const platform::PreferenceStore& store, IntPrefKey key, int defaultValue);
std::string ReadPref(const platform::PreferenceStore& store, StringPrefKey key);
void WritePref(platform::PreferenceStore& store, IntPrefKey key, int value);
void WritePref(platform::PreferenceStore& store, StringPrefKey key, const std::string& value);

// The complete table of stored keys. Owning components refer to these constants and nothing else
// spells a key, so no two components can come to share one.
struct PrefKeys {
  static constexpr IntPrefKey ppTotalMatchVictories{"LevelManager.TotalMatchVictories", "LevelManager"};
  static constexpr IntPrefKey ppMatchesPlayed{"LevelManager.MatchesPlayed", "LevelManager"};

  static constexpr const char* ppTutorialPrefix = "Tutorial.HasSeen.";
  // Indexed by the level kind's numeric value: DASH, TRAPDOOR, GAPJUMP, WINDUP, RAPIDFIRE.
  static constexpr std::array<IntPrefKey, 5> ppTutorialHasSeen{{
      {"Tutorial.HasSeen.DASH", "GameManager"},
      {"Tutorial.HasSeen.TRAPDOOR", "GameManager"},
      {"Tutorial.HasSeen.GAPJUMP", "GameManager"},
      {"Tutorial.HasSeen.WINDUP", "GameManager"},
      {"Tutorial.HasSeen.RAPIDFIRE", "GameManager"},
  }};

  static constexpr StringPrefKey ppPlayerName{"PlayerName", "MenuManager"};
  static constexpr IntPrefKey ppNameChangeTutorial{"Tutorial.NameChange", "NameChangeTutorial"};
  static constexpr IntPrefKey ppChest{"CHEST", "ChestManager"};
  static constexpr IntPrefKey ppCoins{"COINS", "CurrencyManager"};
  static constexpr StringPrefKey ppPlayerCountry{"PlayerCountry", "CountryManager"};
  static constexpr IntPrefKey ppOptIn{"privacy.optIn", "PrivacyHelper"};

  static constexpr IntPrefKey ppQuestAIndex{"quest.a.index", "QuestManager"};
  static constexpr IntPrefKey ppQuestAProgress{"quest.a.progress", "QuestManager"};
  static constexpr IntPrefKey ppQuestBIndex{"quest.b.index", "QuestManager"};
  static constexpr IntPrefKey ppQuestBProgress{"quest.b.progress", "QuestManager"};
  static constexpr IntPrefKey ppQuestCIndex{"quest.c.index", "QuestManager"};
  static constexpr IntPrefKey ppQuestCProgress{"quest.c.progress", "QuestManager"};
  static constexpr IntPrefKey ppQuestsCompleted{"quest.completedCount", "QuestManager"};

  static constexpr IntPrefKey ppMuteHaptic{"Settings.MuteHaptic", "SettingsPanel"};

  struct Entry {
    std::string_view name;
    PrefType type;
    std::string_view owner;
  };
  // Every key above, for checks and tools that list what the game stores.
  static const std::array<Entry, 21>& All();
};

}  // namespace quizdown
