#include "platform/services/file_system.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

std::string Reason() { return std::strerror(errno); }

std::atomic<std::uint64_t> durableWrites{0};

bool WriteAll(int fd, const std::string& contents) {
  size_t written = 0;
  while (written < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

bool SyncDirectoryOf(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  if (dir.empty()) dir = ".";
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  ::close(fd);
  return ok;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error) {
  // Plain POSIX reads: a stream would read a folder as an empty file and hide read errors.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, "cannot open " + path + ": " + Reason());
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    SetError(error, "cannot read " + path + ": " + Reason());
    ::close(fd);
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    SetError(error, path + " is a folder, not a file");
    ::close(fd);
    return std::nullopt;
  }
  std::string contents;
  if (S_ISREG(info.st_mode) && info.st_size > 0) contents.reserve(static_cast<size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, "cannot read " + path + ": " + Reason());
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    contents.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return contents;
}

std::uint64_t DurableWriteCount() { return durableWrites.load(std::memory_order_relaxed); }

bool WriteWholeFileAtomic(const std::string& path, const std::string& contents, std::string* error) {
  durableWrites.fetch_add(1, std::memory_order_relaxed);
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "cannot create " + temp + ": " + Reason());
    return false;
  }
  if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
    SetError(error, "cannot write " + temp + ": " + Reason());
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (::close(fd) != 0) {  // some file systems report a failed write only here
    SetError(error, "cannot write " + temp + ": " + Reason());
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    SetError(error, "cannot replace " + path + ": " + Reason());
    ::unlink(temp.c_str());
    return false;
  }
  if (!SyncDirectoryOf(path)) {
    SetError(error, "cannot sync the folder of " + path + ": " + Reason());
    return false;
  }
  return true;
}

bool AppendToFile(const std::string& path, const std::string& contents, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "cannot open " + path + ": " + Reason());
    return false;
  }
  const bool ok = WriteAll(fd, contents);
  if (!ok) SetError(error, "cannot append to " + path + ": " + Reason());
  ::close(fd);
  return ok;
}

bool CreateDirectories(const std::string& path, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) {
    SetError(error, "cannot create " + path + ": " + ec.message());
    return false;
  }
  return true;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool RenameFile(const std::string& from, const std::string& to, std::string* error) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    SetError(error, "cannot rename " + from + " to " + to + ": " + Reason());
    return false;
  }
  return true;
}

std::string DefaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quizdown";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/quizdown";
  return ".quizdown";
}

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a plain file";
}

}  // namespace

std::optional<std::string> NotAPlainFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISREG(info.st_mode)) return std::nullopt;
    return std::string(KindOf(info.st_mode)) + ", not a file";
  }
  const int why = errno;
  if (why == ELOOP) return std::string("a link that leads round in a loop");
  if (why == ENOENT || why == ENOTDIR) {
    if (::lstat(path.c_str(), &info) == 0) return std::string("a link that leads nowhere");
    return std::nullopt;
  }
  return std::string(std::strerror(why));
}

}  // namespace platform
