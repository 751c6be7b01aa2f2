#include "platform/services/disk_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "temp_folder.h"

namespace {

using platform::DiskWriter;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// What the writer handed back, and whether it came on the thread that asked.
struct Told {
  std::vector<std::string> outcomes;
  bool elsewhere = false;
  DiskWriter::Done Note(const std::string& what) {
    return [this, what, asker = std::this_thread::get_id()](bool ok, const std::string& error) {
      outcomes.push_back(ok ? what : what + " failed: " + error);
      if (std::this_thread::get_id() != asker) elsewhere = true;
    };
  }
};

// The web build writes when asked, on the asking thread: nothing waits behind a write there.
#if !defined(__EMSCRIPTEN__)
// Holds the writer thread in its folder check until opened, so that writes pile up behind the one it holds.
class Gate {
 public:
  DiskWriter::FolderCheck Check() {
    return [this](platform::LogLine&) {
      std::unique_lock<std::mutex> lock(mutex_);
      ++asked_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
      return true;
    };
  }
  void WaitUntilAsked(int times) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return asked_ >= times; });
  }
  void Open() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      open_ = true;
    }
    changed_.notify_all();
  }
  int asked() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return asked_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int asked_ = 0;
  bool open_ = false;
};

TEST(DiskWriter, ANewerVersionReplacesOneStillWaitingAndWritesKeepTheirOrder) {
  TempFolder tmp;
  const std::string a = tmp.File("a.json"), b = tmp.File("b.json"), events = tmp.File("events.jsonl");
  Gate gate;
  Told told;
  DiskWriter writer;
  writer.SetFolderCheck(gate.Check());
  writer.Replace(a, "1", told.Note("a1"));
  gate.WaitUntilAsked(1);  // a1 is being written: what follows waits
  writer.Replace(a, "2", told.Note("a2"));
  writer.Append(events, "x\n", 1000, told.Note("x"));
  writer.Replace(b, "b", told.Note("b"));
  writer.Replace(a, "3", told.Note("a3"));
  writer.Append(events, "y\n", 1000, told.Note("y"));
  writer.DeliverFinished();
  EXPECT_TRUE(told.outcomes.empty()) << "nothing is done yet";
  gate.Open();
  writer.Flush();

  EXPECT_EQ(told.outcomes, (std::vector<std::string>{"a1", "a3", "x", "b", "y"}));
  EXPECT_FALSE(told.elsewhere) << "outcomes come back on the thread that asks for them";
  EXPECT_EQ(gate.asked(), 5) << "the version replaced while it waited is never written";
  EXPECT_EQ(ReadBytes(a), "3");
  EXPECT_EQ(ReadBytes(b), "b");
  EXPECT_EQ(ReadBytes(events), "x\ny\n");
}
#endif

TEST(DiskWriter, GoingAwayWritesWhatIsQueued) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  {
    DiskWriter writer;
    for (int i = 0; i < 200; ++i) writer.Replace(path, std::to_string(i));
  }
  EXPECT_EQ(ReadBytes(path), "199");
}

TEST(DiskWriter, AFailedWriteIsToldOnlyWhenTheOutcomesAreHandedBack) {
  TempFolder tmp;
  const std::string folder = tmp.File("prefs.json");
  std::filesystem::create_directory(folder);
  WriteBytes(folder + "/inside", "x");  // a folder where the file goes: every write fails, as on a full disk
  Told told;
  DiskWriter writer;
  writer.Replace(folder, "{}", told.Note("prefs"));
  EXPECT_TRUE(told.outcomes.empty());
  writer.Flush();
  ASSERT_EQ(told.outcomes.size(), 1u);
  EXPECT_EQ(told.outcomes[0], "prefs failed: cannot replace " + folder + ": " + std::strerror(EISDIR));
  EXPECT_FALSE(told.elsewhere);
}

// The folder is asked for last, once the new file is written: a save of another process that came in
// meanwhile is never written over. A refusal leaves the old file and nothing beside it.
TEST(DiskWriter, TheFolderIsAskedForRightBeforeTheReplaceAndARefusalLeavesTheOldFile) {
  TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  WriteBytes(path, "old");
  const auto files = [&] {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.path())) count += entry.is_regular_file() ? 1 : 0;
    return count;
  };
  int filesWhenAsked = 0;
  DiskWriter writer;
  writer.SetFolderCheck([&](platform::LogLine& told) {
    filesWhenAsked = files();
    told = {platform::LogLevel::Warning, "another process saves here now"};
    return false;
  });
  Told told;
  writer.Replace(path, "new", told.Note("prefs"));
  writer.Flush();
  EXPECT_EQ(filesWhenAsked, 2) << "the new file waits beside the old one when the folder is asked for";
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(files(), 1) << "no temporary file is left beside it";
  EXPECT_TRUE(told.outcomes.empty()) << "the check has said why";
}

// A scratch folder's writes still replace the file whole, through a temporary name, but never sync.
TEST(DiskWriter, SyncedWritesSyncTheFileAndItsFolderAndScratchWritesNothing) {
  const std::pair<platform::Durability, std::uint64_t> cases[] = {{platform::Durability::Synced, 2},
                                                                  {platform::Durability::RenamedOnly, 0}};
  for (const auto& [durability, syncs] : cases) {
    SCOPED_TRACE(syncs);
    TempFolder tmp;
    const std::string path = tmp.File("leaderboard.json");
    WriteBytes(path, "old");
    DiskWriter writer(durability);
    const std::uint64_t before = platform::SyncCount();
    writer.Replace(path, "new");
    writer.Flush();
    EXPECT_EQ(platform::SyncCount() - before, syncs);
    EXPECT_EQ(ReadBytes(path), "new");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.path())) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1) << "no temporary file is left beside it";
  }
}

}  // namespace
