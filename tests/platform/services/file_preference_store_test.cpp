/*
 * Checks that whole numbers and text kept in a JSON preferences file outlive the store that set
 * them, and that a damaged, missing or unwritable file is survived with a warning where one is
 * due. The usual path is to set values, end the frame so that the changes go to the writer, wait
 * for the writes, then open another store on the same path and compare what it loads. Where a
 * store goes out of scope instead, its end has to finish the writing. Tests of warnings raised
 * while loading create the LogCapture before the store, since the constructor does the loading.
 */
#include "platform/services/file_preference_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/services/file_system.h"
#include "platform/world.h"
#include "temp_folder.h"
#include "support/log_capture.h"
#include "support/test_world.h"

namespace {

using platform::FilePreferenceStore;
using platform::LogLevel;
using platform::PreferenceValue;
using testing_support::LogCapture;
using testing_support::TempFolder;
using testing_support::CountNamed;
using testing_support::ReadBytes;
using testing_support::TypeAt;
using testing_support::WriteBytes;
using Values = std::map<std::string, PreferenceValue>;

// Builds the whole warning, so tests using it pin the exact wording as well as the reason and the
// number n given to the moved file.
std::string MovedWarning(const std::string& path, const std::string& reason, int n) {
  return "Preferences file " + path + " is damaged (" + reason + "); moved it to " + path + ".damaged-" +
         std::to_string(n) + " and starting from defaults.";
}

TEST(Prefs, SurviveARestartOfTheTestWorld) {
  testing_support::TestWorld w;
  w->prefs().SetInt("best", 7);
  w->prefs().SetString("name", "Ana");
  w.Restart();
  EXPECT_EQ(w->prefs().GetInt("best"), 7);
  EXPECT_EQ(w->prefs().GetString("name"), "Ana");
}

// The inner scope ends the first store before the second one loads. No frame is ended and no write
// is waited for, so the values reach the file through the store's going away.
TEST(FilePreferenceStore, ValuesSurviveANewStoreOnTheSamePath) {
  TempFolder tmp;
  LogCapture log;
  const std::string path = tmp.File("prefs.json");
  {
    FilePreferenceStore first(path);
    EXPECT_TRUE(first.values().empty());
    first.SetInt("coins", 12);
    // A later value for the same key wins, so 40 is expected below.
    first.SetInt("coins", 40);
    first.SetInt("lowest", INT_MIN);
    first.SetInt("highest", INT_MAX);
    // Mixes a two-byte UTF-8 letter with quotes, a line break and a backslash, which JSON has to
    // escape and restore.
    first.SetString("name", "Zo\xc3\xab \"the\" quick\n\\fox");
    first.SetString("empty", "");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    // True although no frame has ended: saved() turns false after a failed write, while pending()
    // tells of changes still waiting.
    EXPECT_TRUE(first.saved());
  }
  FilePreferenceStore second(path);
  const Values expected = {{"coins", 40},        {"lowest", INT_MIN}, {"highest", INT_MAX},
                           {"name", std::string("Zo\xc3\xab \"the\" quick\n\\fox")}, {"empty", std::string()}};
  // Comparing the whole map also shows that "gone" stayed deleted and that the empty text is kept
  // as a value.
  EXPECT_EQ(second.values(), expected);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_EQ(CountNamed(tmp.path(), ".tmp"), 0);  // no temporary file left beside it
}

TEST(FilePreferenceStore, WorldRestartedOverTheSameFileKeepsPrefs) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  // The world and its store end with each pass, so the second pass can find the value only in the
  // file. No Step is made, which leaves the writing to the world's end.
  for (int run = 0; run < 2; ++run) {
    platform::Services services;
    services.prefs = std::make_unique<FilePreferenceStore>(path);
    platform::World world(std::move(services));
    if (run == 0) {
      world.prefs().SetInt("best", 7);
    } else {
      EXPECT_EQ(world.prefs().GetInt("best"), 7);
    }
  }
}

TEST(FilePreferenceStore, FileHoldsVersionAndTypedValues) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  FilePreferenceStore store(path);
  store.SetInt("key", 12);
  store.SetString("other", "text");
  store.SetString("digits", "12");  // text that looks like a number stays text
  // The store is still alive when the file is read, so its end cannot do the writing: the frame
  // has to be ended and the write waited for.
  store.EndFrame();
  store.WaitForWrites();

  const auto data = nlohmann::json::parse(ReadBytes(path), nullptr, false);
  const auto expected =
      nlohmann::json::parse(R"({"version": 1, "values": {"key": 12, "other": "text", "digits": "12"}})");
  EXPECT_EQ(data, expected) << ReadBytes(path);
  // The JSON library treats 12 and 12.0 as equal, so the comparison above would not notice a
  // number stored as a float.
  EXPECT_TRUE(data["values"]["key"].is_number_integer());
}

TEST(FilePreferenceStore, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
  TempFolder tmp;
  LogCapture log;
  const std::string path = tmp.File("prefs.json");
  {
    FilePreferenceStore store(path);
    // The literal is split because a hex escape takes in all hex digits that follow, and B is one
    // of them.
    store.SetString("name", "A\xff" "B");
    EXPECT_TRUE(store.saved());
  }
  FilePreferenceStore reloaded(path);
  // One bad byte becomes the three bytes of U+FFFD, and the letters on both sides stay.
  EXPECT_EQ(reloaded.GetString("name"), "A\xef\xbf\xbd" "B");
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(FilePreferenceStore, DamagedFileIsMovedAsideWithOneWarning) {
  struct Case {
    const char* name;
    std::string bytes;
    // The text expected between the brackets of the warning.
    std::string reason;
  };
  // The cases fail at different stages: reading the JSON, finding an object, finding a known
  // version number, finding the "values" object. The first one gives its length because its
  // leading zero byte would otherwise end the text at once.
  const Case cases[] = {
      {"garbage bytes", std::string("\x00\xff\xfe garbage \x01\x02", 15), "not valid JSON"},
      {"truncated JSON", R"({"version": 1, "values": {"coins": 1)", "not valid JSON"},
      {"empty file", "", "the file is empty"},
      {"array", "[1, 2]", "not a JSON object"},
      {"no version", R"({"values": {}})", "no version number"},
      {"version as text", R"({"version": "1", "values": {}})", "no version number"},
      {"newer version", R"({"version": 2, "values": {}})", "unknown version 2"},
      {"no values", R"({"version": 1})", "no \"values\" object"},
      {"values as a list", R"({"version": 1, "values": [1]})", "no \"values\" object"},
  };
  TempFolder tmp;
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own file name, so the number 1 is free for the moved file in every pass.
    const std::string path = tmp.File("prefs" + std::to_string(index++) + ".json");
    WriteBytes(path, c.bytes);
    LogCapture log;
    FilePreferenceStore store(path);

    EXPECT_TRUE(store.values().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, MovedWarning(path, c.reason, 1)))
        << (log.lines().empty() ? "no log line" : log.lines().front().message);
    // The damaged bytes are kept exactly as they were, so nothing is lost by starting from
    // defaults.
    EXPECT_EQ(ReadBytes(path + ".damaged-1"), c.bytes);
    // The move leaves the path empty, and loading alone does not write a new file there.
    EXPECT_EQ(TypeAt(path), std::filesystem::file_type::not_found);

    store.SetInt("fresh", 1);
    store.EndFrame();
    store.WaitForWrites();
    // Drops the warning about the damage, so that the count below covers the second load alone.
    log.Clear();
    FilePreferenceStore reloaded(path);
    EXPECT_EQ(reloaded.values(), (Values{{"fresh", 1}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  }
}

TEST(FilePreferenceStore, FolderInPlaceOfTheFileIsMovedAside) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  std::filesystem::create_directory(path);
  // A file inside shows that the folder is moved with its contents and not emptied or deleted.
  WriteBytes(path + "/inside.txt", "kept");
  LogCapture log;
  FilePreferenceStore store(path);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, MovedWarning(path, "it is a folder, not a file", 1)));
  EXPECT_EQ(ReadBytes(path + ".damaged-1/inside.txt"), "kept");
  store.SetInt("coins", 3);
  store.EndFrame();
  store.WaitForWrites();
  EXPECT_TRUE(store.saved());
  // The temporary store loads from disk, so this checks the file and not the values held in
  // memory.
  EXPECT_EQ(FilePreferenceStore(path).GetInt("coins"), 3);
}

// Without a rule for its key, a value is dropped only when it is of no kind the store holds.
TEST(FilePreferenceStore, AValueOfNoKindTheStoreHoldsIsDroppedAloneAndTheRestKept) {
  // The last two are whole numbers just one past INT_MAX and INT_MIN. They have to be dropped, not
  // wrapped or cut to fit.
  const char* const values[] = {"0.5", "true", "null", "{\"b\": 1}", "[1]", "2147483648", "-2147483649"};
  TempFolder tmp;
  int index = 0;
  for (const char* value : values) {
    SCOPED_TRACE(value);
    const std::string path = tmp.File("prefs" + std::to_string(index++) + ".json");
    // The odd value sits between two good ones, so values both before and after it have to
    // survive.
    WriteBytes(path, std::string(R"({"version": 1, "values": {"coins": 3, "odd": )") + value + R"(, "name": "Ana"}})");
    LogCapture log;
    FilePreferenceStore store(path);
    EXPECT_EQ(store.values(), (Values{{"coins", 3}, {"name", std::string("Ana")}}));
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    // Just the start and the end of the message are pinned; the words between them, which describe
    // the value found, are left open.
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "Preferences file " + path + ": \"odd\" holds "));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, ", not a whole number from -2147483648 to 2147483647 or text"));
  }
}

TEST(FilePreferenceStore, DamagedFileTakesTheFirstFreeNumber) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  WriteBytes(path + ".damaged-1", "older damage");
  // A check that follows the link would find nothing and take the name as free. The link itself
  // has to count, which makes 3 the first free number.
  std::filesystem::create_symlink(tmp.File("nowhere"), path + ".damaged-2");  // dangling, still taken
  WriteBytes(path, "{broken");
  LogCapture log;
  FilePreferenceStore store(path);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, MovedWarning(path, "not valid JSON", 3)));
  EXPECT_EQ(ReadBytes(path + ".damaged-1"), "older damage");
  EXPECT_EQ(ReadBytes(path + ".damaged-3"), "{broken");
}

TEST(FilePreferenceStore, DamagedFileThatCannotBeMovedStaysUntilTheFirstChange) {
  TempFolder tmp;
  // 251 characters: "<name>.tmp" still fits a file name, "<name>.damaged-1" is too long, so the rename fails.
  const std::string path = tmp.File(std::string(246, 'p') + ".json");
  WriteBytes(path, "{broken");
  LogCapture log;
  FilePreferenceStore store(path);

  EXPECT_TRUE(store.values().empty());
  ASSERT_EQ(log.Count(LogLevel::Warning), 1);
  const std::string& warning = log.lines().front().message;
  // The system's own error text comes between this start and the end below, so the two are
  // compared separately and that text is left open.
  const std::string start = "Preferences file " + path + " is damaged (not valid JSON) and could not be moved to " +
                            path + ".damaged-1 (";
  const std::string end = "); starting from defaults.";
  // Searching backwards from position 0 can match just there, which makes this a test for the
  // beginning of the text.
  EXPECT_EQ(warning.rfind(start, 0), 0u) << warning;
  EXPECT_TRUE(warning.size() > end.size() && warning.compare(warning.size() - end.size(), end.size(), end) == 0)
      << warning;
  // A file that could not be moved is left as it was by the load; the first write after a change
  // is what replaces it.
  EXPECT_EQ(ReadBytes(path), "{broken");

  store.SetInt("coins", 2);
  store.EndFrame();
  store.WaitForWrites();
  EXPECT_TRUE(store.saved());
  log.Clear();
  EXPECT_EQ(FilePreferenceStore(path).values(), (Values{{"coins", 2}}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(FilePreferenceStore, LeftoverTemporaryFileIsIgnored) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  {
    FilePreferenceStore store(path);
    store.SetInt("coins", 9);
  }
  // Half a document under the temporary name, as a write cut short would leave it. The good file
  // beside it must win.
  WriteBytes(path + ".tmp", R"({"version": 1, "values": {"coi)");
  LogCapture log;
  FilePreferenceStore store(path);
  EXPECT_EQ(store.values(), (Values{{"coins", 9}}));
  // A write has to work although the temporary name was already taken when the store started.
  store.SetInt("coins", 10);
  store.EndFrame();
  store.WaitForWrites();
  EXPECT_TRUE(store.saved());
  EXPECT_EQ(FilePreferenceStore(path).GetInt("coins"), 10);

  // With no file beside it, a leftover is not taken for one either.
  const std::string other = tmp.File("other.json");
  // This leftover is complete and would load well, so the empty result below shows that the name
  // decides and not the content.
  WriteBytes(other + ".tmp", R"({"version": 1, "values": {"coins": 5}})");
  EXPECT_TRUE(FilePreferenceStore(other).values().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  // A leftover is not treated as a damaged preferences file either, so nothing is moved aside.
  EXPECT_EQ(TypeAt(other + ".damaged-1"), std::filesystem::file_type::not_found);
}

TEST(FilePreferenceStore, MissingFolderIsCreated) {
  TempFolder tmp;
  // Neither of the two folders exists yet, so both levels have to be made.
  const std::string path = tmp.File("a/b/prefs.json");
  LogCapture log;
  FilePreferenceStore store(path);
  store.SetInt("coins", 4);
  store.EndFrame();
  store.WaitForWrites();
  EXPECT_TRUE(store.saved());
  EXPECT_EQ(FilePreferenceStore(path).GetInt("coins"), 4);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(FilePreferenceStore, FailedWriteWarnsOncePerReasonAndKeepsTheValuesInMemory) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  FilePreferenceStore store(path);
  // One good write comes first, so the failures below start from a store that was saving normally.
  store.SetInt("coins", 1);
  store.EndFrame();
  store.WaitForWrites();
  // A folder where the file goes makes every write fail, as a full disk would.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  // The file inside keeps the folder from being empty, so it cannot simply be replaced or removed
  // as an empty one.
  WriteBytes(path + "/inside", "x");
  LogCapture log;
  // Waiting in every pass makes each of the 50 changes a failed write of its own; otherwise a
  // newer version could replace one still queued. The last value set is 5 + 49 = 54.
  for (int frame = 0; frame < 50; ++frame) {
    store.SetInt("coins", 5 + frame);
    store.EndFrame();
    store.WaitForWrites();
  }
  EXPECT_FALSE(store.saved());
  EXPECT_EQ(store.GetInt("coins"), 54);
  ASSERT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Preferences not saved to " + path + " (cannot replace " + path + ": " +
                                                  std::strerror(EISDIR) +
                                                  "); changes are kept for this session only; told once while the "
                                                  "folder takes no writes."))
      << log.lines().front().message;
  EXPECT_EQ(CountNamed(tmp.path(), ".tmp"), 0);  // no temporary file left beside it

  // Another reason is told; so is the same one again once a write has got through in between.
  std::filesystem::remove_all(path);
  // The link points into a folder that does not exist, so the write now fails with ENOENT where it
  // failed with EISDIR before.
  std::filesystem::create_symlink(tmp.File("gone/prefs.json"), path);
  store.SetInt("coins", 60);
  store.EndFrame();
  store.WaitForWrites();
  ASSERT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_NE(log.lines().back().message.find(std::strerror(ENOENT)), std::string::npos) << log.lines().back().message;

  std::filesystem::remove(path);
  store.SetInt("gems", 2);
  store.EndFrame();
  store.WaitForWrites();
  EXPECT_TRUE(store.saved());
  // The value 60 was set while writes were failing. It is here because a later write carries all
  // values, not just the latest change.
  EXPECT_EQ(FilePreferenceStore(path).values(), (Values{{"coins", 60}, {"gems", 2}}));
  platform::Log::EndRound("the test");  // within one round the log itself writes a warning once
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  WriteBytes(path + "/inside", "x");
  store.SetInt("gems", 3);
  store.EndFrame();
  store.WaitForWrites();
  // The reason is the same as for the first warning, yet it is told again because a write
  // succeeded in between.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  std::filesystem::remove_all(path);
  store.Save();  // a failed write is tried again on a save, with no new change
  store.WaitForWrites();
  EXPECT_TRUE(store.saved());
  EXPECT_EQ(FilePreferenceStore(path).GetInt("gems"), 3);
}

// Changes wait for the end of their frame and go in one write; a frame without changes writes nothing.
TEST(FilePreferenceStore, AFrameOfChangesIsOneWriteAtItsEnd) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  platform::Services services;
  // The store is given the writer held by the same services, and this has to happen before they
  // are moved into the world.
  services.prefs = std::make_unique<FilePreferenceStore>(path, platform::PreferenceRules{}, true, services.diskWriter);
  platform::World world(std::move(services));
  // The cast is valid because the world's preferences are the FilePreferenceStore put there just
  // above.
  auto& store = static_cast<FilePreferenceStore&>(world.prefs());
  // Counted once the writer has done what it was given.
  const auto writes = [&store, start = platform::DurableWriteCount()]() {
    store.WaitForWrites();
    return platform::DurableWriteCount() - start;
  };

  world.prefs().SetInt("coins", 1);
  world.prefs().SetString("name", "Ana");
  world.prefs().SetInt("coins", 2);
  // The helper waits for the writer first, so 0 means that nothing was handed over, not that a
  // write is still under way.
  EXPECT_EQ(writes(), 0u);
  EXPECT_TRUE(store.pending());
  world.Step(1.0f / 60);
  // Three changes to two keys end up as one write, holding the last value of each key.
  EXPECT_EQ(writes(), 1u);
  EXPECT_EQ(FilePreferenceStore(path).values(), (Values{{"coins", 2}, {"name", std::string("Ana")}}));

  // This frame has no changes at all; the next one has calls that change nothing. Neither adds a
  // write.
  world.Step(1.0f / 60);
  world.prefs().SetInt("coins", 2);  // the value it has: no change
  world.prefs().SetString("name", "Ana");
  world.prefs().DeleteKey("missing");
  world.Step(1.0f / 60);
  EXPECT_EQ(writes(), 1u);

  world.prefs().SetInt("coins", 3);
  world.prefs().Save();  // an explicit save does not wait for the frame
  EXPECT_EQ(writes(), 2u);
  EXPECT_EQ(FilePreferenceStore(path).GetInt("coins"), 3);
  // The explicit save already took the change, so the end of the frame finds nothing left to
  // write.
  world.Step(1.0f / 60);
  EXPECT_EQ(writes(), 2u);
  world.prefs().Save();
  EXPECT_EQ(writes(), 2u) << "nothing left to save";
}

}  // namespace
