// What a save costs the frame that makes it. The preference store hands the frame's changes to the disk
// writer at the end of the frame; beside it, in the same run: the same save when the frame waits for the
// writer to have it on the disk (what every save cost before the writer thread), and a bare
// write-sync-rename of the same bytes. Each is timed for a player's folder (synced) and a scratch folder
// (renamed only). The files go to a fresh folder under the system's temporary folder; on these machines
// that is the same disk as the data folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/services/disk_writer.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/file_system.h"
#include "platform/services/preferences_document.h"

namespace {

using platform::Durability;

// A saved game of the size a few matches leave (some 1.6 KB): the counters, the quests and the questions
// asked.
void FillLikeASavedGame(platform::PreferenceStore& store) {
  for (int i = 0; i < 20; ++i) store.SetInt("Saved.Counter" + std::to_string(i), 1000 + i);
  store.SetString("PlayerName", "Player18958");
  store.SetString("QuestionManager.AskedQuestions", std::string(1200, 'Q'));
}

class Folder {
 public:
  Folder() : path_(std::filesystem::temp_directory_path() / ("quizdown-save-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

Durability DurabilityOf(const benchmark::State& state) {
  return state.range(0) == 0 ? Durability::Synced : Durability::RenamedOnly;
}

// Every iteration is one frame that changed a value: the frame thread's share of the save.
void BM_SaveHandedToTheWriter(benchmark::State& state) {
  Folder folder;
  const auto writer = std::make_shared<platform::DiskWriter>(DurabilityOf(state));
  platform::FilePreferenceStore store(folder.File("prefs.json"), {}, true, writer);
  FillLikeASavedGame(store);
  store.EndFrame();
  store.WaitForWrites();
  const std::uint64_t before = platform::DurableWriteCount();
  int frame = 0;
  for (auto _ : state) {
    store.SetInt("COINS", ++frame);
    store.EndFrame();
    writer->DeliverFinished();  // as the frame loop does
  }
  store.WaitForWrites();
  // A newer version replaces one still waiting, so the disk sees fewer writes than frames saved.
  state.counters["synced_writes_per_save"] =
      static_cast<double>(platform::DurableWriteCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveHandedToTheWriter)->ArgName("scratch")->Arg(0)->Arg(1)->UseRealTime();

// The same frame waiting until its save is on the disk.
void BM_SaveWaitedFor(benchmark::State& state) {
  Folder folder;
  const auto writer = std::make_shared<platform::DiskWriter>(DurabilityOf(state));
  platform::FilePreferenceStore store(folder.File("prefs.json"), {}, true, writer);
  FillLikeASavedGame(store);
  int frame = 0;
  for (auto _ : state) {
    store.SetInt("COINS", ++frame);
    store.EndFrame();
    store.WaitForWrites();
  }
}
BENCHMARK(BM_SaveWaitedFor)->ArgName("scratch")->Arg(0)->Arg(1)->UseRealTime();

// Write, sync, rename and sync of the folder of the same bytes, nothing else.
void BM_BareWriteSyncRename(benchmark::State& state) {
  Folder folder;
  platform::MemoryPreferenceStore values;
  FillLikeASavedGame(values);
  const std::string bytes = platform::PreferencesDocument::Serialize(values.values());
  const std::string path = folder.File("prefs.json");
  for (auto _ : state) benchmark::DoNotOptimize(platform::WriteWholeFileAtomic(path, bytes, nullptr, DurabilityOf(state)));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BareWriteSyncRename)->ArgName("scratch")->Arg(0)->Arg(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
