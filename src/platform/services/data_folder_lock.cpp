#include "platform/services/data_folder_lock.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/services/file_system.h"

namespace platform {
#if !defined(__EMSCRIPTEN__)
namespace {

bool HoldsMoreThanTheLock(const std::string& folder) {
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    if (const std::string name = it->path().filename().string(); name != ".lock" && !IsOwnTemporaryName(name))
      return true;  // this process's own file waiting to replace its old one does not count
  return false;
}

}  // namespace
#endif

DataFolderLock::DataFolderLock(const std::string& folder) : folder_(folder), path_(folder + "/.lock") { Take(); }

void DataFolderLock::Take() {
#if defined(__EMSCRIPTEN__)
  state_ = State::Held;  // a page is one process; its tabs share storage, not this folder
#else
  state_ = State::Unavailable;
  // O_NONBLOCK and O_NOFOLLOW: a FIFO or a link put in the lock file's place cannot hold the game.
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY, 0644);
  if (fd_ < 0) return;
  // flock, not fcntl: its lock belongs to the open file, so two stores in one process exclude each other too.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      state_ = State::HeldElsewhere;
      char text[32] = {};
      const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
      if (n > 0) holder_ = std::strtol(text, nullptr, 10);
    }
    ::close(fd_);
    fd_ = -1;
    return;
  }
  state_ = State::Held;
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd_, 0) == 0) {
    const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
    (void)written;  // only a help for the other process's message
  }
#endif
}

bool DataFolderLock::Keep(LogLine& told) {
#if !defined(__EMSCRIPTEN__)
  if (state_ == State::HeldElsewhere) return false;
  struct stat held {}, there {};
  if (state_ == State::Held && ::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &there) == 0 &&
      held.st_dev == there.st_dev && held.st_ino == there.st_ino)
    return true;
  const bool wasHeld = state_ == State::Held;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  CreateDirectories(folder_);
  Take();
  if (state_ == State::HeldElsewhere) {
    const std::string who = holder_ > 0 ? " (process " + std::to_string(holder_) + ")" : "";
    told = {LogLevel::Warning, "The data folder " + folder_ + " was removed while the game ran and another Quizdown" +
                                   who + " uses it now; this one saves nothing more."};
    return false;
  }
  if (wasHeld && state_ == State::Held && HoldsMoreThanTheLock(folder_)) {
    // Another process saved there while it was free: writing this one's state over it would lose that.
    ::close(fd_);
    fd_ = -1;
    state_ = State::HeldElsewhere;
    told = {LogLevel::Warning, "The data folder " + folder_ +
                                   " was removed while the game ran and another Quizdown saved there since; this "
                                   "one saves nothing more."};
    return false;
  }
  if (wasHeld && state_ == State::Held)
    told = {LogLevel::Info, "The data folder " + folder_ + " was removed while the game ran; made it again and took it anew."};
#else
  (void)told;
#endif
  return true;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace platform
