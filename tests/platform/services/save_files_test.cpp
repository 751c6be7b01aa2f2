// What the stores of the data folder (preferences, scores, analytics) do with what they find on disk in
// place of their files: never hang, never lose an intact save, never pile up leftovers.
// Files, links, FIFOs and processes: a desktop matter.
#if !defined(__EMSCRIPTEN__)

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/services/analytics.h"
#include "platform/services/data_folder_lock.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/file_system.h"
#include "platform/services/leaderboard.h"
#include "support/log_capture.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::FilePreferenceStore;
using platform::LocalLeaderboard;
using platform::LogLevel;
using platform::PreferenceValue;
using testing_support::LogCapture;
using testing_support::TempFolder;
using testing_support::CountNamed;
using testing_support::ReadBytes;
using testing_support::TypeAt;
using testing_support::WriteBytes;
using Values = std::map<std::string, PreferenceValue>;

// A sound leaderboard file. Its 4 is lower than the scores the tests report over it (6 and 9), so
// a write that went through would change the stored value.
constexpr const char* kScores = R"({"scores": {"victories": 4}})";

// Builds a valid preferences document on one line: ManyKeys(2) gives {"version": 1, "values":
// {"k0": 1, "k1": 1}}. Size is steered by the key count alone, at about 13 bytes for each key with
// a five-digit number.
std::string ManyKeys(int keys) {
  std::string text = R"({"version": 1, "values": {)";
  for (int i = 0; i < keys; ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 1";
  return text + "}}";
}

// Something strange where a saved file belongs, made at `path`, and what is then set aside for it.
struct Strange {
  const char* name;
  // Called twice for each case, once for the preferences path and once for the scores path, so it
  // may only create things named after the path it is given.
  std::function<void(const std::string& path)> make;
  // The text expected between the parentheses of the warning; both stores must give the same one.
  const char* reason;
  // The type of the moved entry itself, with links not followed: for a link it is symlink, since
  // the link is moved and not what it points to.
  fs::file_type asideType;
};

// The reason names what a link leads to, while the type set aside is the link's own. The last two
// cases are well-formed JSON, so only the size limit can turn them away: 2 << 20 is 2097152 bytes
// of padding against a limit of 1048576.
const Strange kStrange[] = {
    {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "it is a FIFO, not a file",
     fs::file_type::fifo},
    {"link to an endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
     "it is a device or socket, not a file", fs::file_type::symlink},
    {"link to a folder", [](const std::string& p) { fs::create_directory(p + "-folder"); fs::create_symlink(p + "-folder", p); },
     "it is a folder, not a file", fs::file_type::symlink},
    {"link to itself", [](const std::string& p) { fs::create_symlink(p, p); }, "it is a loop of links, not a file",
     fs::file_type::symlink},
    {"2 MB file", [](const std::string& p) { WriteBytes(p, R"({"version": 1, "values": {"pad": ")" + std::string(2 << 20, 'x') + "\"}}"); },
     "it is larger than 1048576 bytes", fs::file_type::regular},
    {"200,000 keys", [](const std::string& p) { WriteBytes(p, ManyKeys(200000)); }, "it is larger than 1048576 bytes",
     fs::file_type::regular},
};

// Opening a FIFO for reading normally waits for a writer, and reading /dev/zero does not end, so a
// store that opened its path without looking first would hang here instead of failing an
// expectation. Each case runs through both stores, from the warning to a fresh file that loads
// again.
TEST(StrangeSaveFiles, WhatIsNoPlainFileOfASaneSizeIsSetAsideAtOnceAndAFreshFileWritten) {
  TempFolder tmp;
  int index = 0;
  for (const Strange& c : kStrange) {
    SCOPED_TRACE(c.name);
    const std::string prefs = tmp.File("prefs" + std::to_string(index) + ".json");
    // The index moves on only here, so the two files of a case share a number. Fresh names for
    // each case also mean that the first file set aside is numbered 1.
    const std::string scores = tmp.File("scores" + std::to_string(index++) + ".json");
    c.make(prefs);
    c.make(scores);
    LogCapture log;
    {
      FilePreferenceStore store(prefs);
      EXPECT_TRUE(store.values().empty());
      // An assertion and not an expectation, because front() on an empty list of lines would be
      // undefined behaviour.
      ASSERT_EQ(log.Count(LogLevel::Warning), 1);
      EXPECT_EQ(log.lines().front().message, "Preferences file " + prefs + " is damaged (" + c.reason +
                                                 "); moved it to " + prefs + ".damaged-1 and starting from defaults.");
      EXPECT_EQ(TypeAt(prefs + ".damaged-1"), c.asideType);
      store.SetInt("coins", 3);
      // EndFrame passes the frame's changes on to be written and WaitForWrites waits for the disk,
      // so saved() is asked only once the outcome is known.
      store.EndFrame();
      store.WaitForWrites();
      EXPECT_TRUE(store.saved());
    }
    EXPECT_EQ(TypeAt(prefs), fs::file_type::regular);
    // Comparing the whole map shows that the new file holds the one key just set and nothing
    // carried over from what was set aside.
    EXPECT_EQ(FilePreferenceStore(prefs).values(), (Values{{"coins", 3}}));

    log.Clear();
    const auto writer = std::make_shared<platform::DiskWriter>();
    LocalLeaderboard board(scores, true, writer);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.lines().front().message, "Leaderboard file " + scores + " is damaged (" + c.reason +
                                               "); moved it to " + scores + ".damaged-1 and starting with no scores.");
    EXPECT_EQ(TypeAt(scores + ".damaged-1"), c.asideType);
    board.SignIn({});
    board.ReportScore(5, "victories", {});
    writer->Flush();
    EXPECT_EQ(LocalLeaderboard(scores).Entries("victories").at(0).score, 5);
  }
}

// Just under the limit, a file is kept, and writing it back (indented, as the store writes) must not take
// it over the limit that the next start applies.
TEST(StrangeSaveFiles, AFileJustUnderTheLimitStaysWholeAcrossWrites) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  // 70,000 keys come to 898,916 bytes, which leaves 149,660 below the limit of 1,048,576. Three
  // more bytes of line breaks and indentation for each key would add 210,000 and pass it, so the
  // written form has to stay compact enough at this size.
  WriteBytes(path, ManyKeys(70000));
  ASSERT_LT(ReadBytes(path).size(), platform::PreferencesDocument::kMostBytes);
  LogCapture log;
  {
    FilePreferenceStore store(path);
    ASSERT_EQ(store.values().size(), 70000u);
    store.SetInt("coins", 1);
    store.EndFrame();
    store.WaitForWrites();
    EXPECT_TRUE(store.saved());
  }
  // The 70,000 keys and "coins". Had the rewrite outgrown the limit, this start would have set the
  // file aside and found no values.
  EXPECT_EQ(FilePreferenceStore(path).values().size(), 70001u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// Other readers of outside files get a clear refusal too, never a read that waits or does not end.
TEST(StrangeSaveFiles, AFifoOrDeviceIsRefusedByEveryReaderAndWriter) {
  TempFolder tmp;
  const std::string fifo = tmp.File("events.jsonl");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::string error;
  EXPECT_FALSE(platform::ReadWholeFile(fifo, &error));
  EXPECT_EQ(error, fifo + ": it is a FIFO, not a file");
  EXPECT_FALSE(platform::ReadWholeFile("/dev/zero", &error));
  EXPECT_EQ(platform::ReadFile("/dev/zero").status, platform::FileRead::Status::NotAFile);

  LogCapture log;
  const auto writer = std::make_shared<platform::DiskWriter>();
  platform::Analytics analytics(fifo, platform::Analytics::kMaxFileBytes, writer);  // nothing reads the FIFO: a blocking open would wait for ever
  for (int i = 0; i < 20; ++i) analytics.GetLevel(i).Start();
  // The events are written by the disk writer, so the warnings can be counted only after it has
  // finished its queue.
  writer->Flush();
  EXPECT_EQ(analytics.events().size(), 20u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one warning for one reason, not one per event";
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "Analytics event not saved: cannot "));
}

// A file that is there but cannot be read may be a whole, good save: it is never moved or written over.
TEST(UnreadableSave, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsSaved) {
  struct Case {
    const char* name;
    std::string target;  // what the save links to; empty: the save itself, made unreadable
    // How the text in the warning's parentheses must begin; more may follow it.
    std::string reason;
  };
  // /proc/self/mem can be opened, but reading at offset 0 fails because nothing is mapped at that
  // address. This covers a failure after a successful open, where the other cases fail at the open
  // itself.
  std::vector<Case> cases = {{"read fails", "/proc/self/mem", "cannot read /proc/self/mem: Input/output error"}};
  if (fs::exists("/proc/sys/vm/compact_memory"))  // write-only, even for the superuser
    cases.push_back({"permission denied to all", "/proc/sys/vm/compact_memory",
                     "cannot open /proc/sys/vm/compact_memory: Permission denied"});
  // The superuser may read a file whatever its mode bits say, so taking the permissions away
  // proves something only for an ordinary user.
  if (::geteuid() != 0) cases.push_back({"permission denied", "", ""});

  TempFolder tmp;
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string prefs = tmp.File("prefs" + std::to_string(index) + ".json");
    const std::string scores = tmp.File("scores" + std::to_string(index++) + ".json");
    const std::string bytes = R"({"version": 1, "values": {"coins": 1}})";
    std::string reason = c.reason;
    if (c.target.empty()) {
      WriteBytes(prefs, bytes);
      WriteBytes(scores, kScores);
      ::chmod(prefs.c_str(), 0);
      ::chmod(scores.c_str(), 0);
    } else {
      fs::create_symlink(c.target, prefs);
      fs::create_symlink(c.target, scores);
    }
    LogCapture log;
    {
      FilePreferenceStore store(prefs);
      EXPECT_FALSE(store.saving());
      ASSERT_EQ(log.Count(LogLevel::Warning), 1);
      const std::string& warning = log.lines().front().message;
      // With a start position of 0, rfind can match only at the very beginning, so a result of 0
      // means "starts with". The rest of the sentence is looked for separately, because the reason
      // may be longer than the part given here.
      EXPECT_EQ(warning.rfind("Preferences file " + prefs + " cannot be read (" + reason, 0), 0u) << warning;
      EXPECT_NE(warning.find("); playing on from defaults without saving, and the file is left as it is."),
                std::string::npos) << warning;
      // Both ways of saving are tried, the end of a frame and a direct Save, and neither may touch
      // the file or add a warning.
      store.SetInt("coins", 9);
      store.EndFrame();
      store.Save();
      store.WaitForWrites();
    }
    LocalLeaderboard board(scores);
    EXPECT_FALSE(board.saving());
    board.SignIn({});
    board.ReportScore(9, "victories", {});
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "one more for the scores, none for the writes";
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "Leaderboard file " + scores + " cannot be read ("));

    // Nothing was set aside and no temporary file was begun, so the refusal to save came before
    // any work on the disk.
    EXPECT_EQ(CountNamed(tmp.path(), ".damaged-"), 0);
    EXPECT_EQ(CountNamed(tmp.path(), ".tmp-"), 0);
    // The modes have to be given back before the test itself can read the bytes. For a link it is
    // enough that it still points to the same target: a file moved over it would have replaced the
    // link.
    if (c.target.empty()) {
      ::chmod(prefs.c_str(), 0644);
      ::chmod(scores.c_str(), 0644);
      EXPECT_EQ(ReadBytes(prefs), bytes);
      EXPECT_EQ(ReadBytes(scores), kScores);
    } else {
      EXPECT_EQ(fs::read_symlink(prefs), c.target);
      EXPECT_EQ(fs::read_symlink(scores), c.target);
    }
  }
}

TEST(DataFolderLock, OneHolderAtATimeAndTheOthersAreToldWho) {
  TempFolder tmp;
  // Held by pointer so that the lock can be let go in the middle of the test, with reset(), while
  // the folder stays.
  auto first = std::make_unique<platform::DataFolderLock>(tmp.path());
  EXPECT_EQ(first->state(), platform::DataFolderLock::State::Held);
  {
    // Another open of the lock file, as another process makes: flock keeps them apart in one process too.
    platform::DataFolderLock second(tmp.path());
    EXPECT_EQ(second.state(), platform::DataFolderLock::State::HeldElsewhere);
    // The holder reported is the process that has the lock, and here that is this very process,
    // through `first`.
    EXPECT_EQ(second.holder(), static_cast<long>(::getpid()));
  }
  first.reset();
  // Taken again by a temporary that lets go at the end of the statement, which shows that
  // releasing the lock frees the folder for the next holder.
  EXPECT_EQ(platform::DataFolderLock(tmp.path()).state(), platform::DataFolderLock::State::Held);
  // No lock file can be made in a folder that is not there; saving then fails and says so by itself.
  EXPECT_EQ(platform::DataFolderLock(tmp.File("missing")).state(), platform::DataFolderLock::State::Unavailable);

  // A second holder's store reads the save and writes nothing, without a warning of its own.
  const std::string path = tmp.File("prefs.json");
  WriteBytes(path, R"({"version": 1, "values": {"coins": 7}})");
  LogCapture log;
  {
    // The last argument, false, opens the store without saving. The 8 set below lives only in this
    // store, and the file still says 7 when it is opened again.
    FilePreferenceStore store(path, {}, false);
    EXPECT_EQ(store.GetInt("coins"), 7);
    store.SetInt("coins", 8);
    store.EndFrame();
    store.WaitForWrites();
    store.Save();
    store.WaitForWrites();
  }
  EXPECT_EQ(FilePreferenceStore(path).GetInt("coins"), 7);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// A link is followed both ways: the player's link (to a synced folder, say) stays a link and its file
// holds the save.
TEST(SaveFileLinks, ALinkedSaveIsReadAndWrittenThroughItsLink) {
  TempFolder tmp;
  fs::create_directory(tmp.File("synced"));
  struct Case {
    const char* name;
    bool targetExists;
  };
  for (const Case c : {Case{"link to a save", true}, Case{"link to a save yet to be made", false}}) {
    SCOPED_TRACE(c.name);
    const std::string target = tmp.File(std::string("synced/") + (c.targetExists ? "a.json" : "b.json"));
    const std::string prefs = tmp.File(c.targetExists ? "a.json" : "b.json");
    const std::string scores = prefs + ".scores";
    if (c.targetExists) WriteBytes(target, R"({"version": 1, "values": {"coins": 4}})");
    // The scores file exists in both cases; only the preferences link may point to something not
    // yet made.
    WriteBytes(target + ".scores", kScores);
    // One link is relative and the other absolute. The relative one reads "synced/a.json" and
    // counts from the folder the link is in, so a store that resolved it against the working
    // directory would miss the save.
    fs::create_symlink(fs::relative(target, tmp.path()), prefs);
    fs::create_symlink(target + ".scores", scores);
    LogCapture log;
    {
      FilePreferenceStore store(prefs);
      // The default of -1 tells "no save behind the link" apart from any value the file could have
      // given here.
      EXPECT_EQ(store.GetInt("coins", -1), c.targetExists ? 4 : -1);
      store.SetInt("coins", 5);
      store.EndFrame();
      store.WaitForWrites();
      EXPECT_TRUE(store.saved());
      LocalLeaderboard board(scores);
      board.SignIn({});
      board.ReportScore(6, "victories", {});
    }
    // Moving a finished temporary file onto the link's own path would leave a regular file here
    // and the old save at the target, so the write has to go to the place the link leads to.
    EXPECT_EQ(TypeAt(prefs), fs::file_type::symlink);
    EXPECT_EQ(TypeAt(scores), fs::file_type::symlink);
    EXPECT_EQ(FilePreferenceStore(target).GetInt("coins"), 5);
    EXPECT_EQ(LocalLeaderboard(target + ".scores").Entries("victories").at(0).score, 6);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  }
}

TEST(SaveFileLeftovers, NothingAtATemporaryNameBlocksAWriteAndStaleOnesAreCleared) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  // The name an older build used, as a folder; and what a writer killed mid-write leaves behind.
  fs::create_directory(path + ".tmp");
  // A child that exits at once supplies a process number that was real and is free again after
  // waitpid. It leaves by _exit, so it does not run the exit handlers or flush the output buffers
  // copied from the test.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // now a process that no longer exists
  // Temporary names carry the writer's process number and then a counter: for process 4321 this is
  // prefs.json.tmp-4321-0. The number is what tells a leftover from a write in progress.
  const std::string dead = path + ".tmp-" + std::to_string(child) + "-0";
  const std::string deadFolder = path + ".tmp-" + std::to_string(child) + "-1";
  // The parent of the test process stands in for another running writer, so its file must survive
  // the clearing.
  const std::string live = path + ".tmp-" + std::to_string(::getppid()) + "-0";
  WriteBytes(dead, "half a file");
  fs::create_directory(deadFolder);
  WriteBytes(live, "another process, writing");
  LogCapture log;
  FilePreferenceStore store(path);
  // Checked before anything is set or saved: opening the store is what clears the leftovers.
  EXPECT_EQ(TypeAt(dead), fs::file_type::not_found);
  EXPECT_EQ(TypeAt(deadFolder), fs::file_type::directory) << "only plain files are cleared";
  EXPECT_EQ(ReadBytes(live), "another process, writing");
  for (int frame = 0; frame < 3; ++frame) {
    store.SetInt("coins", frame);
    store.EndFrame();
    store.WaitForWrites();
    EXPECT_TRUE(store.saved());
  }
  EXPECT_EQ(FilePreferenceStore(path).GetInt("coins"), 2);
  // The two are the dead writer's folder and the live writer's file. The older ".tmp" folder has
  // no dash after its name and is not counted.
  EXPECT_EQ(CountNamed(tmp.path(), ".tmp-"), 2) << "the writes leave no temporary file of their own";
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(SaveFileLeftovers, OnlyTheNewestDamagedFilesAreKept) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  // Numbers 1 to 5 stand for earlier damage, so the next file set aside must become number 6, and
  // the one after that 7.
  for (int n = 1; n <= 5; ++n) WriteBytes(path + ".damaged-" + std::to_string(n), "old " + std::to_string(n));
  fs::remove(path + ".damaged-2");
  fs::create_directory(path + ".damaged-2");  // a folder set aside is never emptied
  // Not ours either: numbers past any the game gives, which counting on from would overflow.
  for (const char* name : {".damaged-x", ".damaged-99999999999999999999", ".damaged-9223372036854775807"})
    WriteBytes(path + name, "not one of ours");
  // Each round puts a broken file at the path again and opens a store on it. Nothing is set in the
  // store, so no new preferences file appears and the path is free for the next round.
  for (int round = 6; round <= 7; ++round) {
    WriteBytes(path, "{broken " + std::to_string(round));
    LogCapture log;
    FilePreferenceStore store(path);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "moved it to " + path + ".damaged-" + std::to_string(round)));
  }
  std::map<std::string, fs::file_type> left;
  for (const auto& entry : fs::directory_iterator(tmp.path())) left[entry.path().filename().string()] = TypeAt(entry.path());
  // Of the numbered files the newest three remain, 5, 6 and 7, while 1, 3 and 4 are gone. The
  // folder at 2 and the three foreign names neither count towards those three nor get removed. The
  // whole listing is compared, so an unexpected extra file fails as well.
  const std::map<std::string, fs::file_type> expected = {{"prefs.json.damaged-2", fs::file_type::directory},
                                                         {"prefs.json.damaged-5", fs::file_type::regular},
                                                         {"prefs.json.damaged-6", fs::file_type::regular},
                                                         {"prefs.json.damaged-7", fs::file_type::regular},
                                                         {"prefs.json.damaged-x", fs::file_type::regular},
                                                         {"prefs.json.damaged-99999999999999999999", fs::file_type::regular},
                                                         {"prefs.json.damaged-9223372036854775807", fs::file_type::regular}};
  EXPECT_EQ(left, expected);
  EXPECT_EQ(ReadBytes(path + ".damaged-7"), "{broken 7");
}

TEST(DamagedLeaderboard, ADamagedFileIsSetAsideAndABadScoreDroppedAlone) {
  TempFolder tmp;
  struct Case {
    const char* name;
    std::string bytes;
    std::string warning;  // after "Leaderboard file <path>"
    // The scores that must survive the load. Empty means the whole file is unusable and is set
    // aside, which the checks below rely on to know where the original bytes should be.
    std::map<std::string, std::int64_t> kept;
  };
  // The first three cases spoil the file as a whole, the last two a single score.
  // 18446744073709551615 is 2^64 - 1: it fits an unsigned 64-bit number but not the signed one a
  // score is held in, which ends at 9223372036854775807. The -2 beside it shows that a negative
  // score is valid.
  const Case cases[] = {
      {"not JSON", R"({"scores": [1,)", " is damaged (not valid JSON); moved it to ", {}},
      {"empty", "", " is damaged (the file is empty); moved it to ", {}},
      {"no scores", R"({"best": 3})", " is damaged (no \"scores\" object); moved it to ", {}},
      {"a score as text", R"({"scores": {"victories": "7", "weekly": 3}})",
       ": the score of \"victories\" is text, not a whole number; it is dropped and the others are kept.",
       {{"weekly", 3}}},
      {"a score beyond 64 bits", R"({"scores": {"victories": 18446744073709551615, "weekly": -2}})",
       ": the score of \"victories\" is 18446744073709551615, not a whole number; it is dropped and the others are kept.",
       {{"weekly", -2}}},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = tmp.File("scores" + std::to_string(index++) + ".json");
    WriteBytes(path, c.bytes);
    LogCapture log;
    const auto writer = std::make_shared<platform::DiskWriter>();
    LocalLeaderboard board(path, true, writer);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.lines().front().message.rfind("Leaderboard file " + path + c.warning, 0), 0u)
        << log.lines().front().message;
    for (const auto& [id, score] : c.kept) EXPECT_EQ(board.Entries(id).at(0).score, score) << id;
    const bool setAside = c.kept.empty();
    // Dropping one bad score changes only what is in memory. The file keeps its bytes until the
    // next report is written, so loading alone does not destroy the entry.
    EXPECT_EQ(setAside ? ReadBytes(path + ".damaged-1") : ReadBytes(path), c.bytes) << "kept, not written over";
    board.SignIn({});
    board.ReportScore(1, "daily", {});
    writer->Flush();
    // After either kind of damage the board must still save, and the result must load in a new
    // board.
    EXPECT_EQ(LocalLeaderboard(path).Entries("daily").at(0).score, 1);
  }
}

}  // namespace

#endif
