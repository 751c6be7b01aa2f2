#pragma once
#include <string>

namespace platform {

// One process at a time keeps its game in a data folder: two writing the same files would lose each
// other's changes. The lock is an advisory lock on <folder>/.lock, held while this object lives and
// dropped by the system when the process ends, however it ends.
class DataFolderLock {
 public:
  enum class State {
    Held,           // this process may save
    HeldElsewhere,  // another process has the folder: play without saving
    Unavailable,    // the lock file cannot be made (an unwritable folder, say); saving then fails on its own
  };
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // The other process's id as it wrote it into the lock file (0 when not known), for the message.
  long holder() const { return holder_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
  State state_ = State::Unavailable;
  long holder_ = 0;
};

}  // namespace platform
