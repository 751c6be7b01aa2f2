// Saved preferences are read one key at a time against the game's key table: a bad value costs that value
// only, never the rest of the save.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/services/file_preference_store.h"
#include "platform/services/file_system.h"
#include "platform/services/storage_preference_store.h"
#include "platform/services/temp_folder.h"
#include "state/dip.h"
#include "support/log_capture.h"

namespace {

using platform::LogLevel;
using platform::PreferenceValue;
using quizdown::PrefKeys;
using testing_support::LogCapture;
using Values = std::map<std::string, PreferenceValue>;

// A save holding every kind of key the game has, all good.
constexpr const char* kGoodValues =
    R"("COINS": 340, "CHEST": 20, "PlayerName": "Ada", "PlayerCountry": "fr", "LevelManager.MatchesPlayed": 7, )"
    R"("LevelManager.TotalMatchVictories": 2, "quest.a.index": 4, "quest.a.progress": 3, "privacy.optIn": 1, )"
    R"("Settings.MuteHaptic": 2, "Tutorial.HasSeen.DASH": 3, "QuestionManager.AskedQuestions": "AAAAAB", )"
    R"("later.feature": 5)";
// Must mirror kGoodValues entry for entry: the tests compare a store's whole contents with this
// map less the one bad key.
const Values kGood = {{"COINS", 340},
                      {"CHEST", 20},
                      {"PlayerName", std::string("Ada")},
                      {"PlayerCountry", std::string("fr")},
                      {"LevelManager.MatchesPlayed", 7},
                      {"LevelManager.TotalMatchVictories", 2},
                      {"quest.a.index", 4},
                      {"quest.a.progress", 3},
                      {"privacy.optIn", 1},
                      {"Settings.MuteHaptic", 2},  // any value but 1 means haptics on: a setting, not damage
                      {"Tutorial.HasSeen.DASH", 3},
                      {"QuestionManager.AskedQuestions", std::string("AAAAAB")},
                      {"later.feature", 5}};  // a key this build does not know is kept as it is

// The good save with the bad entry in place of its key's good one (a key written twice is damage of its own).
std::string Document(const std::string& key, const std::string& bad) {
  // Cuts the key's good entry out, then appends the bad one. For CHEST the 13 characters of
  // "CHEST": 20 with its comma and space go. The cut ends at the next comma and space, so a good
  // value must not hold that pair, and the key needs another entry after it.
  std::string good = kGoodValues;
  const size_t at = good.find("\"" + key + "\": ");
  // A key that the good save lacks, such as quest.b.progress, has nothing to cut; its bad entry is
  // simply added.
  if (at != std::string::npos) good.erase(at, good.find(", ", at) + 2 - at);
  return std::string(R"({"version": 1, "values": {)") + good + ", " + bad + "}}";
}

// One way to damage one key, with the two pieces of the warning that depend on it.
struct BadValue {
  const char* name;
  const char* entry;  // the bad key and value as the file holds them
  // Must be the key written in entry: Document cuts the good value by it, and Without takes it out
  // of the expected values.
  const char* key;
  // The value as the warning words it: numbers as they are, text in quotes, an object or a list by
  // its kind alone.
  const char* found;
  const char* expected;
};

// Each row breaks a single key, so exactly one warning is due. The limits are tested one step
// outside: 2147483648 is INT_MAX + 1. The value for "far beyond" is one below the smallest 64-bit
// integer, and the warning shows it in floating-point form. "Ada Lovelace-Byron" has 18 characters
// where 14 are allowed.
const BadValue kBadValues[] = {
    {"fraction", R"("CHEST": 0.5)", "CHEST", "0.5", "a whole number from 0 to 2147483647"},
    {"true", R"("Settings.MuteHaptic": true)", "Settings.MuteHaptic", "true",
     "a whole number from -2147483648 to 2147483647"},
    {"null", R"("quest.b.progress": null)", "quest.b.progress", "null", "a whole number from 0 to 2147483647"},
    {"text for a count", R"("LevelManager.MatchesPlayed": "12")", "LevelManager.MatchesPlayed", "the text \"12\"",
     "a whole number from 0 to 2147483647"},
    {"number for a name", R"("PlayerName": 12)", "PlayerName", "12", "text of 1 to 14 allowed characters"},
    {"object", R"("quest.a.index": {"slot": 4})", "quest.a.index", "an object",
     "a whole number from -2147483648 to 2147483647"},
    {"list", R"("PlayerCountry": ["fr"])", "PlayerCountry", "a list", "text of 1 to 64 characters"},
    {"negative coins", R"("COINS": -5)", "COINS", "-5", "a whole number from 0 to 2147483647"},
    {"negative count", R"("LevelManager.TotalMatchVictories": -1)", "LevelManager.TotalMatchVictories", "-1",
     "a whole number from 0 to 2147483647"},
    {"negative progress", R"("quest.a.progress": -2147483648)", "quest.a.progress", "-2147483648",
     "a whole number from 0 to 2147483647"},
    {"beyond 32 bits", R"("COINS": 2147483648)", "COINS", "2147483648", "a whole number from 0 to 2147483647"},
    {"far beyond", R"("CHEST": -9223372036854775809)", "CHEST", "-9.223372036854776e+18",
     "a whole number from 0 to 2147483647"},
    {"consent neither yes nor no", R"("privacy.optIn": 2)", "privacy.optIn", "2", "a whole number from 0 to 1"},
    {"empty name", R"("PlayerName": "")", "PlayerName", "the text \"\"", "text of 1 to 14 allowed characters"},
    {"long name", R"("PlayerName": "Ada Lovelace-Byron")", "PlayerName", "the text \"Ada Lovelace-Byron\"",
     "text of 1 to 14 allowed characters"},
    {"empty country", R"("PlayerCountry": "")", "PlayerCountry", "the text \"\"", "text of 1 to 64 characters"},
    {"number for the questions asked", R"("QuestionManager.AskedQuestions": 7)", "QuestionManager.AskedQuestions", "7",
     "text of 0 to 24576 characters"},
    {"unknown key, not a number or text", R"("later.volume": 0.75)", "later.volume", "0.75",
     "a whole number from -2147483648 to 2147483647 or text"},
};

// The full text of the warning, compared exactly. Both kinds of store share the wording and differ
// only in where the save was read and where its copy is kept.
std::string DroppedWarning(const std::string& where, const BadValue& c, const std::string& keptIn) {
  return where + ": \"" + c.key + "\" holds " + c.found + ", not " + c.expected +
         "; that value is dropped and the others are kept (as it was, it is kept in " + keptIn + ").";
}

// Takes the map by value, so kGood itself stays whole. Erasing an absent key changes nothing: for
// later.volume the store must still hold all the good values.
Values Without(Values values, const std::string& key) {
  values.erase(key);
  return values;
}

// Goes through two starts of the game for each case: the first drops the value, warns, keeps a
// copy and writes the mended file; the second must read that file without a word.
TEST(SavedValues, ABadValueInTheFileIsDroppedAloneWithAWarningAndTheFileMended) {
  testing_support::TempFolder tmp;
  int index = 0;
  for (const BadValue& c : kBadValues) {
    SCOPED_TRACE(c.name);
    // A new path for each case, so that no copy left by an earlier case takes the .damaged-1 name
    // expected below.
    const std::string path = tmp.File("prefs" + std::to_string(index++) + ".json");
    const std::string bytes = Document(c.key, c.entry);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(path) << bytes;
    LogCapture log;
    const Values expected = Without(kGood, c.key);
    {
      // The inner block ends this store's life before a second one opens the same file.
      platform::FilePreferenceStore store(path, PrefKeys::Rules());
      EXPECT_EQ(store.values(), expected);
      // Fatal on a mismatch, because front() on the next line needs a line to be there.
      ASSERT_EQ(log.Count(LogLevel::Warning), 1);
      EXPECT_EQ(log.lines().front().message, DroppedWarning("Preferences file " + path, c, path + ".damaged-1"));
      EXPECT_EQ(platform::ReadWholeFile(path + ".damaged-1").value_or(""), bytes);  // the file as it was
      EXPECT_TRUE(store.pending()) << "the mended file is written at the end of the first frame";
      // Writes the mended file, which the reload below depends on.
      store.EndFrame();
    }
    // Forgets the first start's warning, so the count below belongs to the reload alone.
    log.Clear();
    platform::FilePreferenceStore reloaded(path, PrefKeys::Rules());
    EXPECT_EQ(reloaded.values(), expected);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "told once, not at every start";
  }
}

// The same reading serves the browser's storage, where the copy goes under a key of its own.
TEST(SavedValues, TheBrowserStoreDropsTheSameValuesTheSameWay) {
  for (const BadValue& c : kBadValues) {
    SCOPED_TRACE(c.name);
    platform::MemoryTextStorage page;
    page.shared().texts["prefs"] = Document(c.key, c.entry);
    LogCapture log;
    // The store owns a copy of page, while the checks below look at page itself: they rely on both
    // sharing the same texts.
    platform::StoragePreferenceStore store(std::make_unique<platform::MemoryTextStorage>(page), "prefs",
                                           PrefKeys::Rules());
    const Values expected = Without(kGood, c.key);
    EXPECT_EQ(store.values(), expected);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.lines().front().message,
              DroppedWarning("Saved preferences \"prefs\"", c, "\"prefs.damaged-1\""));
    // Checked before EndFrame, so the damaged text must already be copied by the time the store is
    // built.
    EXPECT_EQ(page.shared().texts.at("prefs.damaged-1"), Document(c.key, c.entry));
    store.EndFrame();
    // Compares the exact text written, not just the values read back from it.
    EXPECT_EQ(page.shared().texts.at("prefs"), platform::PreferencesDocument::Serialize(expected));
  }
}

// A file of many bad values cannot flood the log: the first few are told one by one, the rest counted.
TEST(SavedValues, ManyBadValuesAreToldByTheFirstFewAndACount) {
  testing_support::TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  std::string entries = R"("COINS": 12)";
  // None of these keys is in the key table, and null is neither a number nor text, so all 25 are
  // dropped.
  for (int i = 0; i < 25; ++i) entries += ", \"bad" + std::to_string(i) + "\": null";
  // With this one there are 26 bad values. Its key is 301 characters long and sorts before "bad0".
  entries += ", \"a" + std::string(300, 'k') + "\": true";  // a huge key (told first, by order) is cut
  std::ofstream(path) << R"({"version": 1, "values": {)" << entries << "}}";
  LogCapture log;
  platform::FilePreferenceStore store(path, PrefKeys::Rules());
  EXPECT_EQ(store.values(), (Values{{"COINS", 12}}));
  // Ten values are told one by one and the eleventh line counts the rest: 26 - 10 = 16.
  ASSERT_EQ(log.Count(LogLevel::Warning), 11);
  EXPECT_EQ(log.lines().back().message, "Preferences file " + path +
                                            ": 16 more values are dropped (as it was, it is kept in " + path +
                                            ".damaged-1).");
  EXPECT_NE(log.lines().front().message.find("\"akkkkkkkk"), std::string::npos);
  // A line may name the path twice, in front and for the copy, which leaves 250 for the rest; the
  // 301-character key uncut would break that by itself.
  for (const auto& line : log.lines()) EXPECT_LT(line.message.size(), 2 * path.size() + 250) << line.message;
}

// What the game's owners then do with a dropped key: the same as with an absent one.
TEST(SavedValues, TheKeyTableGivesEachKeyTheRangeItsOwnerCanUse) {
  // Asks the rules directly, with no store or file between.
  const platform::PreferenceRules rules = PrefKeys::Rules();
  struct Case {
    const char* key;
    PreferenceValue value;
    bool kept;
  };
  // Pairs at the edges of the ranges. A quest's index may be -1, though its progress may not be
  // negative. The name limit counts characters, not bytes: the added x makes 15 and is refused.
  const Case cases[] = {
      {"COINS", 0, true},           {"COINS", INT_MAX, true},         {"COINS", -1, false},
      {"CHEST", 49, true},          {"quest.c.index", 0, true},       {"quest.c.index", -1, true},
      {"privacy.optIn", 0, true},   {"privacy.optIn", -1, false},     {"Settings.MuteHaptic", INT_MIN, true},
      {"PlayerName", std::string("Zoë Ångström-Ø"), true},  // 14 characters, more bytes
      {"PlayerName", std::string("Zoë Ångström-Øx"), false},
      {"PlayerName", 5, false},     {"Tutorial.NameChange", 3, true}, {"Tutorial.HasSeen.WINDUP", -3, false},
  };
  // Check gives back something empty for a value that may stay.
  for (const Case& c : cases)
    EXPECT_EQ(rules.Check(c.key, c.value).empty(), c.kept) << c.key;
  // Tries 0 on every key in the table. It is an integer, so string keys must refuse it, and an
  // integer key must take it exactly when its minimum is not above 0.
  for (const auto& entry : PrefKeys::All())
    EXPECT_EQ(rules.Check(std::string(entry.name), PreferenceValue(0)).empty(),
              entry.type == quizdown::PrefType::Integer && entry.min <= 0)
        << entry.name;
}

}  // namespace
