/*
 * Checks the table of preference keys and the typed calls that read and write through it. The
 * first three tests look at the table alone: its names against a written-out list, the type of
 * each entry, and the order of the tutorial array. The last test runs the typed calls on an
 * in-memory store and reads the results back by literal key, which ties the constants to the exact
 * names that are saved. Each test sets up what it needs, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/dip.h"
#include "platform/services/preference_store.h"

using quizdown::PrefKeys;
using quizdown::PrefType;

namespace {

TEST(PreferenceKeys, EveryKeyIsListedOnceWithOneOwner) {
  std::set<std::string> names;
  for (const auto& entry : PrefKeys::All()) {
    // insert gives false in second when the name is already there, so a duplicate fails here; the
    // set comparison below would hide it.
    EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name;
    EXPECT_FALSE(entry.owner.empty()) << entry.name;
  }
  // Both sides are sets, so order is free, but a key added to or removed from the table must
  // change here too.
  const std::set<std::string> expected = {"LevelManager.TotalMatchVictories",
                                          "LevelManager.MatchesPlayed",
                                          "Tutorial.HasSeen.DASH",
                                          "Tutorial.HasSeen.TRAPDOOR",
                                          "Tutorial.HasSeen.GAPJUMP",
                                          "Tutorial.HasSeen.WINDUP",
                                          "Tutorial.HasSeen.RAPIDFIRE",
                                          "PlayerName",
                                          "Tutorial.NameChange",
                                          "CHEST",
                                          "COINS",
                                          "PlayerCountry",
                                          "privacy.optIn",
                                          "quest.a.index",
                                          "quest.a.progress",
                                          "quest.b.index",
                                          "quest.b.progress",
                                          "quest.c.index",
                                          "quest.c.progress",
                                          "quest.completedCount",
                                          "Settings.MuteHaptic",
                                          "Settings.ReducedMotion",
                                          "Settings.TextSize",
                                          "QuestionManager.AskedQuestions"};
  EXPECT_EQ(names, expected);
}

TEST(PreferenceKeys, OnlyTheNamedKeysHoldStrings) {
  for (const auto& entry : PrefKeys::All()) {
    const bool isString =
        entry.name == "PlayerName" || entry.name == "PlayerCountry" || entry.name == "QuestionManager.AskedQuestions";
    EXPECT_EQ(entry.type, isString ? PrefType::String : PrefType::Integer) << entry.name;
  }
}

TEST(PreferenceKeys, TutorialKeysArePrefixAndLevelKindInEnumerationOrder) {
  const char* kinds[] = {"DASH", "TRAPDOOR", "GAPJUMP", "WINDUP", "RAPIDFIRE"};
  for (size_t i = 0; i < 5; ++i) {
    // The index pairs the two arrays: i = 2 must give the prefix followed by GAPJUMP, so
    // reordering either side fails.
    EXPECT_EQ(std::string(PrefKeys::ppTutorialHasSeen[i].name), std::string(PrefKeys::ppTutorialPrefix) + kinds[i]);
    EXPECT_STREQ(PrefKeys::ppTutorialHasSeen[i].owner, "GameManager");
  }
}

TEST(PreferenceKeys, TypedAccessReadsDefaultsAndWritesThrough) {
  platform::MemoryPreferenceStore store;
  EXPECT_FALSE(quizdown::HasPref(store, PrefKeys::ppCoins));
  // COINS is still absent, so the caller's 100 comes back.
  EXPECT_EQ(quizdown::ReadPref(store, PrefKeys::ppCoins, 100), 100);
  EXPECT_EQ(quizdown::ReadPref(store, PrefKeys::ppPlayerCountry), "");
  quizdown::WritePref(store, PrefKeys::ppCoins, 250);
  quizdown::WritePref(store, PrefKeys::ppPlayerCountry, "fr");
  // Read by the raw name, past the typed calls, so a renamed key shows up here.
  EXPECT_EQ(store.GetInt("COINS"), 250);
  EXPECT_EQ(store.GetString("PlayerCountry"), "fr");
}

}  // namespace
