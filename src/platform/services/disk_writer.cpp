#include "platform/services/disk_writer.h"

#include <filesystem>

namespace platform {
namespace {

#if defined(__EMSCRIPTEN__)
constexpr bool kWritesOnAThread = false;  // a page has no threads; its files are memory until it stores them
#else
constexpr bool kWritesOnAThread = true;
#endif

bool AppendKeptUnder(const std::string& path, const std::string& contents, std::uintmax_t keepUnder, std::string& error) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path, missing);
  if (!missing && size > 0 && size + contents.size() > keepUnder && !RenameFile(path, path + ".1", &error)) return false;
  return AppendToFile(path, contents, &error);
}

}  // namespace

DiskWriter::~DiskWriter() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  DeliverFinished();
}

void DiskWriter::Replace(const std::string& path, std::string contents, Done done) {
  Queue({false, path, std::move(contents), 0, std::move(done)});
}

void DiskWriter::Append(const std::string& path, std::string contents, std::uintmax_t keepUnder, Done done) {
  Queue({true, path, std::move(contents), keepUnder, std::move(done)});
}

void DiskWriter::Queue(Job job) {
  if (!kWritesOnAThread) {
    for (auto& told : Run(job)) finished_.push_back(std::move(told));
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    bool replaced = false;
    if (!job.append) {
      // Latest wins: the waiting version of the file is never written. Its outcome would tell of a
      // version nobody keeps, so only the newer one is reported.
      for (Job& waiting : queue_)
        if (!waiting.append && waiting.path == job.path) {
          waiting = std::move(job);
          replaced = true;
          break;
        }
    }
    if (!replaced) queue_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { WriteQueued(); });
  }
  changed_.notify_all();
}

std::vector<std::function<void()>> DiskWriter::Run(Job& job) {
  std::vector<std::function<void()>> told;
  LogLine line;
  bool allowed = true;
  const auto folderKept = [&] {
    allowed = !folderCheck_ || folderCheck_(line);
    return allowed;
  };
  std::string error;
  const bool ok = Write(job, folderKept, error);
  if (!line.message.empty()) told.push_back([line] { Log::Write(line.level, line.message); });
  if (!allowed) return told;  // the check has said why
  if (job.done) told.push_back([done = std::move(job.done), ok, error] { done(ok, error); });
  return told;
}

bool DiskWriter::Write(const Job& job, const std::function<bool()>& folderKept, std::string& error) const {
  if (job.append) return folderKept() && AppendKeptUnder(job.path, job.contents, job.keepUnder, error);
  const std::string folder = std::filesystem::path(job.path).parent_path().string();
  if (!folder.empty()) CreateDirectories(folder);  // it may have been removed since the start
  // The folder is asked for last, right before the new file replaces the old: between the two no other
  // process's save can come in and be written over (a slow disk's sync lies before it).
  return WriteWholeFileAtomic(job.path, job.contents, &error, durability_, folderKept);
}

void DiskWriter::WriteQueued() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything asked for is written
    Job job = std::move(queue_.front());
    queue_.pop_front();
    writing_ = true;
    lock.unlock();
    auto told = Run(job);
    lock.lock();
    writing_ = false;
    for (auto& each : told) finished_.push_back(std::move(each));
    changed_.notify_all();
  }
}

void DiskWriter::Flush() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
  }
  DeliverFinished();
}

void DiskWriter::DeliverFinished() {
  std::vector<std::function<void()>> told;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    told.swap(finished_);
  }
  for (auto& each : told) each();
}

}  // namespace platform
