#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/file_system.h"
#include "platform/services/log.h"

namespace platform {

// Writes the saved game's files away from the frame thread, so a frame never waits for the disk. One
// writer thread takes the writes in the order they were asked for and does each exactly as the file
// functions do (a replacement: temporary file, sync, rename, sync of the folder); a newer replacement of
// a file replaces one still waiting in the queue, so an older version is never written after a newer.
// Each write's outcome is handed back on the thread that calls DeliverFinished (the frame loop, once a
// frame) or Flush, never on the writer thread, so callers report failures as they always did; so is
// whatever the folder check has to say.
// The web build has no threads: there every write is done when asked (its files are memory that the
// page stores), and outcomes are handed back the same way.
class DiskWriter {
 public:
  using Done = std::function<void(bool ok, const std::string& error)>;
  // Asked on the writer thread right before each new file replaces its old one, and before each append
  // (DataFolderLock::Keep): false drops the write, as the folder is no longer this process's. What it has
  // to tell is logged on the frame thread.
  using FolderCheck = std::function<bool(LogLine& told)>;

  explicit DiskWriter(Durability durability = Durability::Synced) : durability_(durability) {}
  // Writes what is queued before it goes.
  ~DiskWriter();
  DiskWriter(const DiskWriter&) = delete;
  DiskWriter& operator=(const DiskWriter&) = delete;

  Durability durability() const { return durability_; }
  // Set before the first write.
  void SetFolderCheck(FolderCheck check) { folderCheck_ = std::move(check); }

  // Replaces the whole file at `path` (its folder made again if it was removed).
  void Replace(const std::string& path, std::string contents, Done done = {});
  // Appends to the file at `path`, after every write asked for before. When the file would pass
  // `keepUnder` bytes, it is first moved aside to <path>.1 (replacing the one before) and a new one begun.
  void Append(const std::string& path, std::string contents, std::uintmax_t keepUnder, Done done = {});

  // Waits until every write asked for so far is done, then hands back the outcomes (quitting, or a run
  // that reads the files back).
  void Flush();
  // Hands back the outcomes of the writes done since the last call.
  void DeliverFinished();

 private:
  struct Job {
    bool append = false;
    std::string path;
    std::string contents;
    std::uintmax_t keepUnder = 0;
    Done done;
  };
  void Queue(Job job);
  // Does the job and returns what is to be handed back on the frame thread.
  std::vector<std::function<void()>> Run(Job& job);
  bool Write(const Job& job, const std::function<bool()>& folderKept, std::string& error) const;
  void WriteQueued();

  const Durability durability_;
  FolderCheck folderCheck_;
  // Shared with the writer thread, all under `mutex_`.
  std::mutex mutex_;
  std::condition_variable changed_;  // a job queued, one finished, or stopping
  std::deque<Job> queue_;
  bool writing_ = false;  // a job taken off the queue is being written
  bool stopping_ = false;
  std::vector<std::function<void()>> finished_;  // outcomes and notices, in the order they came
  std::thread thread_;  // started with the first write
};

}  // namespace platform
