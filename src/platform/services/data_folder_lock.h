#pragma once
#include <functional>
#include <string>

#include "platform/services/log.h"

namespace platform {

// One process at a time keeps its game in a data folder: two writing the same files would lose each
// other's changes. The lock is an advisory lock on <folder>/.lock, held while this object lives and
// dropped by the system when the process ends, however it ends. The lock belongs to the lock file, so the
// disk writer asks Keep() before each write: a folder removed while the game runs takes its lock with it.
// After its start only the writer thread uses it.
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
  // Whether this process may write the folder now. When the lock file is no longer the one held (the
  // folder was removed or replaced), the folder is made again and the lock taken anew; when another
  // process has it by then, false for good, with one warning. True when no lock can be taken at all: the
  // writes then fail, and are told, on their own. What happened is put in `told`, for the frame thread to log.
  bool Keep(LogLine& told);
  // Keep() as the disk writer takes it.
  std::function<bool(LogLine&)> Check() {
    return [this](LogLine& told) { return Keep(told); };
  }
  // The other process's id as it wrote it into the lock file (0 when not known), for the message.
  long holder() const { return holder_; }
  const std::string& path() const { return path_; }

 private:
  void Take();
  std::string folder_;
  std::string path_;
  int fd_ = -1;
  State state_ = State::Unavailable;
  long holder_ = 0;
};

}  // namespace platform
