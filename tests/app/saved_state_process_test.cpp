// The saved game as whole program runs see it: a second process on one data folder plays without saving,
// and content from a folder never damages the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/data_folder_lock.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/file_system.h"
#include "platform/services/temp_folder.h"
#include "state/dip.h"
#include "support/log_capture.h"
#include "support/quizdown_process.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

using testing_support::ProcessResult;
using testing_support::Occurrences;
using testing_support::Quizdown;

// A returning player's save: every key the game has, all good.
const nlohmann::json kSave = {{"version", 1},
                              {"values",
                               {{"COINS", 420},
                                {"CHEST", 20},
                                {"PlayerName", "Ada"},
                                {"PlayerCountry", "FR"},
                                {"privacy.optIn", 1},
                                {"Settings.MuteHaptic", 0},
                                {"LevelManager.MatchesPlayed", 9},
                                {"LevelManager.TotalMatchVictories", 3},
                                {"quest.a.index", 0},
                                {"quest.a.progress", 0},
                                {"quest.b.index", 20},
                                {"quest.b.progress", 2},
                                {"quest.c.index", 21},
                                {"quest.c.progress", 1},
                                {"quest.completedCount", 6},
                                {"Tutorial.NameChange", 3}}}};

// The same round is run twice on one folder, first while this test holds the lock and then after
// it is released, so the lock is the only thing that differs between the two.
TEST(DataFolderLockProcess, ASecondProcessPlaysWithoutSavingAndSaysSoOnce) {
  testing_support::TempFolder tmp;
  const std::string data = tmp.File("data");
  fs::create_directories(data);
  WriteBytes(data + "/prefs.json", kSave.dump());
  const std::string round = "sim --scene 'Dash 3Q' --rounds 1 --bot-skill 1 --seed 2 --data-dir " + data;
  {
    // Held until the end of this block; the run further down needs it released.
    platform::DataFolderLock first(data);  // this test stands for the game already running
    ASSERT_EQ(first.state(), platform::DataFolderLock::State::Held);
    const ProcessResult second = Quizdown(round);
    EXPECT_EQ(second.exitCode, 0) << second.output;
    // The message names the process that holds the lock, which here is the test itself, hence
    // getpid().
    EXPECT_EQ(Occurrences(second.output, "Another Quizdown (process " + std::to_string(::getpid()) +
                                             ") is using the data folder " + data + "; this one plays without saving."),
              1u)
        << second.output;
    // The one notice is enough: the run must not also complain of saves it never meant to make.
    EXPECT_EQ(Occurrences(second.output, "not saved"), 0u) << second.output;
    // Byte for byte what the test wrote, so the second process did not even write the same values
    // in another layout.
    EXPECT_EQ(ReadBytes(data + "/prefs.json"), kSave.dump());
    for (const char* file : {"/leaderboard.json", "/analytics.jsonl"})
      EXPECT_FALSE(platform::FileExists(data + file)) << file;
  }
  // Once the folder is free, the next run saves as ever.
  const ProcessResult alone = Quizdown(round);
  EXPECT_EQ(alone.exitCode, 0) << alone.output;
  EXPECT_EQ(Occurrences(alone.output, "Another Quizdown"), 0u) << alone.output;
  // A changed file is the proof that this run did save, and so that the lock was what held the
  // other back.
  EXPECT_NE(ReadBytes(data + "/prefs.json"), kSave.dump());
}

// Each case plays on an altered copy of the content, then opens the save with the game's own
// rules. What belongs to the player must survive even when the content no longer has a match for
// it.
TEST(ContentFolderSave, PlayingOtherContentLeavesTheSaveWhole) {
  struct Case {
    const char* name;
    // Alters the copied content folder before the program starts.
    std::function<void(const std::string& content)> change;
    bool questSlotsKept;  // a pool that cannot hold the stored slots gives them new, valid quests
  };
  const Case cases[] = {
      {"no quests", [](const std::string& c) { fs::remove_all(c + "/quests"); }, true},
      {"four quests", [](const std::string& c) {
         // Four quests leave the indices 0 to 3, so the stored 20 and 21 of slots b and c point
         // past the end and cannot be kept.
         nlohmann::json quests = nlohmann::json::parse(ReadBytes(c + "/quests/quests.json"));
         quests["quests"].erase(quests["quests"].begin() + 4, quests["quests"].end());
         WriteBytes(c + "/quests/quests.json", quests.dump());
       }, false},
      {"no country of the player's", [](const std::string& c) {
         // Keeps the first country only. The stored "FR" is still expected afterwards, not
         // replaced by the one that is left.
         nlohmann::json countries = nlohmann::json::parse(ReadBytes(c + "/countries/countries.json"));
         countries["countries"].erase(countries["countries"].begin() + 1, countries["countries"].end());
         WriteBytes(c + "/countries/countries.json", countries.dump());
       }, true},
  };
  testing_support::TempFolder tmp;
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string content = tmp.File("content" + std::to_string(index));
    // The increment comes with the second use, so content0 goes with data0, content1 with data1,
    // and no case sees the files of another.
    const std::string data = tmp.File("data" + std::to_string(index++));
    // Work on a copy, as the changes delete and rewrite files that would otherwise be those of the
    // source tree.
    fs::copy(std::string(QUIZDOWN_SOURCE_DIR) + "/content", content, fs::copy_options::recursive);
    c.change(content);
    fs::create_directories(data);
    WriteBytes(data + "/prefs.json", kSave.dump());

    const ProcessResult run = Quizdown("sim --matches 2 --bot-skill 1 --seed 3 --content " + content + " --data-dir " + data);
    EXPECT_EQ(run.exitCode, 0) << run.output;

    // Set up before the store is opened, because its warnings come while it loads.
    testing_support::LogCapture log;
    platform::FilePreferenceStore saved(data + "/prefs.json", quizdown::PrefKeys::Rules());
    // The rules check each value on loading, so silence here means the run wrote nothing they
    // would reject.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0) << "a value out of its range was written";
    for (const char* key : {"PlayerName", "PlayerCountry"})
      EXPECT_EQ(saved.GetString(key), kSave["values"][key].get<std::string>()) << key;
    // Two matches give no reason to change these. The default of -1 differs from every stored
    // value, so a lost key fails too, even where the stored value is 0.
    for (const char* key : {"privacy.optIn", "Settings.MuteHaptic", "Tutorial.NameChange", "quest.completedCount"})
      EXPECT_EQ(saved.GetInt(key, -1), kSave["values"][key].get<int>()) << key;
    // Matches may pay out coins, so only a loss is wrong.
    EXPECT_GE(saved.GetInt("COINS", -1), 420);
    // 9 stored and 2 played: the count went on from the save and did not start again at 0.
    EXPECT_EQ(saved.GetInt("LevelManager.MatchesPlayed", -1), 11);
    // Slot a is left out, since its stored index 0 would not show whether the slot was kept or
    // reset to the start.
    if (c.questSlotsKept)
      for (const char* key : {"quest.b.index", "quest.c.index"})
        EXPECT_EQ(saved.GetInt(key, -1), kSave["values"][key].get<int>()) << key;
  }
}

}  // namespace
