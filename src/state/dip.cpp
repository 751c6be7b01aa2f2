/*
 * Holds the starting values of game-wide state and the typed access to stored preferences. Reads
 * and writes pass only a key's name to the store, so no range is checked on that path. The ranges
 * travel separately: E turns a typed key into a plain entry, All gathers the entries, and Rules
 * makes of them the checks for stores that load saved values.
 */
#include "state/dip.h"

#include <cstdint>

#include "platform/services/preference_rules.h"
#include "platform/services/preference_store.h"

namespace quizdown {

int DIP::Application::targetFrameRate = 60;
std::string DIP::Player::playerName;
int DIP::Stats::totalMatchVictories = 0;
int DIP::Tutorial::timesToShow = 3;
std::optional<bool> DIP::Motion::reducedForRun;
bool DIP::Motion::reducedByDefault = false;
std::optional<int> DIP::TextSize::forRun;

bool IsNameCharacter(char32_t c) {
  // Both brackets lie inside the basic Latin range below, so they have to be turned away first.
  if (c == U'<' || c == U'>') return false;
  const bool basicLatin = c >= 0x20 && c <= 0x7E;
  const bool latinSupplement = c >= 0xA0 && c <= 0x17F;  // Latin-1 and Latin Extended-A
  const bool greek = c >= 0x370 && c <= 0x3FF;
  return basicLatin || latinSupplement || greek;
}

int SaturatingAdd(int a, int b) {
  // The sum of two ints fits in 64 bits, while int overflow is undefined: INT_MAX + 1 is
  // 2147483648 here and comes back as 2147483647.
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

bool HasPref(const platform::PreferenceStore& store, IntPrefKey key) { return store.HasKey(key.name); }
bool HasPref(const platform::PreferenceStore& store, StringPrefKey key) { return store.HasKey(key.name); }
int ReadPref(const platform::PreferenceStore& store, IntPrefKey key, int defaultValue) {
  return store.GetInt(key.name, defaultValue);
}
std::string ReadPref(const platform::PreferenceStore& store, StringPrefKey key) {
  return store.GetString(key.name, "");
}
void WritePref(platform::PreferenceStore& store, IntPrefKey key, int value) { store.SetInt(key.name, value); }
void WritePref(platform::PreferenceStore& store, StringPrefKey key, const std::string& value) {
  store.SetString(key.name, value);
}

namespace {
template <PrefType Kind>
constexpr PrefKeys::Entry E(PrefKey<Kind> key) {
  // The value type exists only as the key's template argument, so it is written out here as data.
  return {key.name, Kind, key.owner, key.min, key.max};
}
}  // namespace

// A new key must be listed here and the array size raised with it. Too large a size leaves blank
// entries at the end, and Rules would make a rule for an empty name.
const std::array<PrefKeys::Entry, 24>& PrefKeys::All() {
  static const std::array<Entry, 24> all{{
      E(ppTotalMatchVictories),
      E(ppMatchesPlayed),
      E(ppTutorialHasSeen[0]),
      E(ppTutorialHasSeen[1]),
      E(ppTutorialHasSeen[2]),
      E(ppTutorialHasSeen[3]),
      E(ppTutorialHasSeen[4]),
      E(ppPlayerName),
      E(ppNameChangeTutorial),
      E(ppChest),
      E(ppCoins),
      E(ppPlayerCountry),
      E(ppOptIn),
      E(ppQuestAIndex),
      E(ppQuestAProgress),
      E(ppQuestBIndex),
      E(ppQuestBProgress),
      E(ppQuestCIndex),
      E(ppQuestCProgress),
      E(ppQuestsCompleted),
      E(ppMuteHaptic),
      E(ppReducedMotion),
      E(ppTextSize),
      E(ppAskedQuestions),
  }};
  return all;
}

platform::PreferenceRules PrefKeys::Rules() {
  platform::PreferenceRules rules;
  // The player name is set again after the loop because an entry has no place for a character
  // test.
  for (const Entry& entry : All())
    rules.Set(std::string(entry.name),
              {entry.type == PrefType::Integer ? platform::PreferenceRule::Kind::Integer : platform::PreferenceRule::Kind::Text,
               entry.min, entry.max});
  // A stored name is shown as the name field would take it.
  rules.Set(PrefKeys::ppPlayerName.name,
            {platform::PreferenceRule::Kind::Text, PrefKeys::ppPlayerName.min, PrefKeys::ppPlayerName.max, &IsNameCharacter});
  return rules;
}

}  // namespace quizdown
