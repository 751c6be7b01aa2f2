#include "platform/services/data_folder_lock.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

DataFolderLock::DataFolderLock(const std::string& folder) : path_(folder + "/.lock") {
#if defined(__EMSCRIPTEN__)
  state_ = State::Held;  // a page is one process; its tabs share storage, not this folder
#else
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

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace platform
