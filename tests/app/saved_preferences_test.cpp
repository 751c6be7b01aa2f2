// A save the game wrote always loads again, whole, and what cannot be trusted in one is told, kept aside
// and left out, never guessed at.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/file_preference_store.h"
#include "platform/services/temp_folder.h"
#include "state/dip.h"
#include "support/log_capture.h"
#include "support/quizdown_process.h"

namespace {

using platform::FilePreferenceStore;
using platform::LogLevel;
using platform::PreferencesDocument;
using testing_support::LogCapture;
using testing_support::ProcessResult;
using testing_support::Quizdown;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The base save of the first two tests. The values matter later: one match takes MatchesPlayed
// from 9 to 10, and COINS may only grow from 1600.
const nlohmann::json kValues = {{"COINS", 1600}, {"PlayerName", "Ada"}, {"PlayerCountry", "FR"},
                                {"LevelManager.MatchesPlayed", 9}, {"privacy.optIn", 1}};

// One match with a fixed seed and skill, enough to make the game load the save and write it again.
std::string Match(const std::string& data) { return "sim --matches 1 --bot-skill 1 --seed 2 --data-dir " + data; }

TEST(SavedPreferences, AFileNearTheLimitIsSavedSoThatItLoadsAgainAndAllOfItIsKeptAside) {
  TempFolder tmp;
  const std::string data = tmp.File("data");
  nlohmann::json save = {{"version", 1}, {"values", kValues}};
  const size_t bare = save.dump().size();
  // The entry costs 9 bytes besides its text (comma, quoted key, colon, two quotes), so the file
  // ends 31 bytes under the limit. It still loads, but what the game adds while playing takes it
  // over.
  save["values"]["pad"] = std::string(PreferencesDocument::kMostBytes - bare - 40, 'x');  // compact, as written
  platform::CreateDirectories(data);
  WriteBytes(data + "/prefs.json", save.dump());
  ASSERT_LE(ReadBytes(data + "/prefs.json").size(), PreferencesDocument::kMostBytes);

  const ProcessResult run = Quizdown(Match(data));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("\"pad\" is left out of the save (all of it is kept in " + data + "/prefs.json.damaged-1)"),
            std::string::npos)
      << run.output;
  // The save fits again because the pad was left out; without that the next start could not load
  // it.
  EXPECT_LE(ReadBytes(data + "/prefs.json").size(), PreferencesDocument::kMostBytes);

  // The capture must exist before the store, which reads the file and warns while it is being
  // constructed.
  LogCapture log;
  FilePreferenceStore again(data + "/prefs.json", quizdown::PrefKeys::Rules());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_GE(again.GetInt("COINS", 0), 1600);
  EXPECT_EQ(again.GetString("PlayerName"), "Ada");
  EXPECT_EQ(again.GetInt("LevelManager.MatchesPlayed", 0), 10);
  // The copy set aside must hold the pad in full, since the save itself no longer has it.
  const nlohmann::json aside = nlohmann::json::parse(ReadBytes(data + "/prefs.json.damaged-1"));
  EXPECT_EQ(aside["values"]["pad"], save["values"]["pad"]);
}

// How much is lost depends on where the repeat is. Two "values" objects leave no telling which is
// meant, so the whole file is set aside; a repeated key inside one costs that key alone.
TEST(SavedPreferences, ARepeatedKeyIsDamageToldAndKeptAsideNeverALastValueTaken) {
  struct Case {
    const char* what;
    std::string text;
    const char* warning;
    bool nameKept;
  };
  const std::string values = kValues.dump();
  const Case cases[] = {
      {"a second values object", R"({"version": 1, "values": )" + values + R"(, "values": {"COINS": 5}})",
       "is damaged (the key \"values\" is written more than once); moved it to", false},
      {"a key written twice", R"({"version": 1, "values": {"PlayerName": "Ada", "COINS": 1600, "COINS": 600}})",
       "\"COINS\" holds more than one value, not one value; that value is dropped", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder tmp;
    const std::string path = tmp.File("prefs.json");
    WriteBytes(path, c.text);
    LogCapture log;
    FilePreferenceStore store(path, quizdown::PrefKeys::Rules());
    // One warning for one fault, in both cases.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, c.warning)) << log.lines().front().message;
    EXPECT_FALSE(store.HasKey("COINS"));
    // A missing key reads as the empty string, which is what the name gives once the whole file is
    // rejected.
    EXPECT_EQ(store.GetString("PlayerName"), c.nameKept ? "Ada" : "");
    // Compared byte for byte with the input, so the repeated key is still there to be looked at.
    EXPECT_EQ(ReadBytes(path + ".damaged-1"), c.text);
  }
}

TEST(SavedPreferences, AStoredNameTheNameFieldWouldRefuseIsDroppedAndTheGameMakesANewOne) {
  // In turn: a terminal escape sequence, a zero-width space, an emoji, markup, a tab, and a UTF-8
  // lead byte with nothing after it.
  for (const char* name : {"\x1b[31mAda", "A\u200bda", "Ada\xF0\x9F\x98\x80", "<b>Ada</b>", "Ada\t", "Ad\xC3"}) {
    SCOPED_TRACE(name);
    TempFolder tmp;
    const std::string data = tmp.File("data");
    platform::CreateDirectories(data);
    // By default dump throws on invalid UTF-8. With replace, the broken last name is written with
    // U+FFFD, so the file is valid JSON and only the name is at fault.
    WriteBytes(data + "/prefs.json", nlohmann::json({{"version", 1}, {"values", {{"PlayerName", name}, {"COINS", 7}}}})
                                         .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    const ProcessResult run = Quizdown(Match(data));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"PlayerName\" holds the text"), std::string::npos) << run.output;
    FilePreferenceStore saved(data + "/prefs.json", quizdown::PrefKeys::Rules());
    // The made-up name begins with "Player", which none of the refused names does.
    EXPECT_EQ(saved.GetString("PlayerName").rfind("Player", 0), 0u) << saved.GetString("PlayerName");
    // Dropping the name must not cost the coins stored beside it.
    EXPECT_GE(saved.GetInt("COINS", 0), 7);
  }
}

}  // namespace
