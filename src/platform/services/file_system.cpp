#include "platform/services/file_system.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

std::string Reason() { return std::strerror(errno); }

std::atomic<std::uint64_t> durableWrites{0};
std::atomic<std::uint64_t> syncs{0};

int Sync(int fd) {
  syncs.fetch_add(1, std::memory_order_relaxed);
  return ::fsync(fd);
}

constexpr int kMostLinksFollowed = 40;       // as the system does before it reports a loop
constexpr int kTemporaryNameAttempts = 100;  // names already taken are skipped

// Beside the target, named after it; a very long name is cut so that the process id and count still fit
// a file name.
std::string TemporaryPrefix(const std::string& target) {
  static constexpr size_t kMostNameKept = 200;
  const std::filesystem::path path(target);
  const std::string name = path.filename().string();
  if (name.size() <= kMostNameKept) return target + ".tmp-";
  return (path.parent_path() / name.substr(0, kMostNameKept)).string() + ".tmp-";
}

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
  const bool ok = Sync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  ::close(fd);
  return ok;
}

}  // namespace

FileRead ReadFile(const std::string& path, std::size_t maxBytes) {
  FileRead result;
  const auto fail = [&result](FileRead::Status status, std::string reason) {
    result.status = status;
    result.reason = std::move(reason);
    return result;
  };
  // O_NONBLOCK: opening a FIFO must not wait for a writer (a regular file ignores the flag).
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int e = errno;
    // ENOTDIR: a file stands where a folder of the path belongs, so nothing can be there.
    if (e == ENOENT || e == ENOTDIR) return fail(FileRead::Status::Missing, "there is no file " + path);
    if (e == ELOOP) return fail(FileRead::Status::NotAFile, "it is a loop of links, not a file");
    if (e == ENXIO) return fail(FileRead::Status::NotAFile, "it is a socket or device, not a file");
    return fail(FileRead::Status::Unreadable, "cannot open " + path + ": " + std::strerror(e));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(FileRead::Status::Unreadable, "cannot read " + path + ": " + Reason());
  if (S_ISDIR(info.st_mode)) return fail(FileRead::Status::NotAFile, "it is a folder, not a file");
  if (S_ISFIFO(info.st_mode)) return fail(FileRead::Status::NotAFile, "it is a FIFO, not a file");
  if (!S_ISREG(info.st_mode)) return fail(FileRead::Status::NotAFile, "it is a device or socket, not a file");
  const auto tooLarge = [&] {
    return fail(FileRead::Status::TooLarge, "it is larger than " + std::to_string(maxBytes) + " bytes");
  };
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge();
  result.text.reserve(static_cast<size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.text.clear();
      return fail(FileRead::Status::Unreadable, "cannot read " + path + ": " + Reason());
    }
    if (n == 0) break;
    // A file that grows while it is read stops at the limit too.
    if (result.text.size() + static_cast<size_t>(n) > maxBytes) {
      result.text.clear();
      return tooLarge();
    }
    result.text.append(buffer, static_cast<size_t>(n));
  }
  result.status = FileRead::Status::Read;
  return result;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error) {
  FileRead read = ReadFile(path);
  switch (read.status) {
    case FileRead::Status::Read:
      return std::move(read.text);
    case FileRead::Status::NotAFile:
    case FileRead::Status::TooLarge:
      SetError(error, path + ": " + read.reason);
      return std::nullopt;
    default:
      SetError(error, read.reason);
      return std::nullopt;
  }
}

std::uint64_t DurableWriteCount() { return durableWrites.load(std::memory_order_relaxed); }
std::uint64_t SyncCount() { return syncs.load(std::memory_order_relaxed); }

std::string WriteTarget(const std::string& path, std::string* error) {
  std::filesystem::path at(path);
  for (int hops = 0; hops < kMostLinksFollowed; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec))) return at.string();
    const std::filesystem::path next = std::filesystem::read_symlink(at, ec);
    if (ec) return at.string();  // the write itself then says what is wrong
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  SetError(error, path + " is a loop of links");
  return "";
}

bool IsOwnTemporaryName(const std::string& name) {
  return name.find(".tmp-" + std::to_string(::getpid()) + "-") != std::string::npos;
}

bool WriteWholeFileAtomic(const std::string& path, const std::string& contents, std::string* error,
                          Durability durability, const std::function<bool()>& mayReplace) {
  const bool synced = durability == Durability::Synced;
  if (synced) durableWrites.fetch_add(1, std::memory_order_relaxed);
  // Through a link: the file it names is replaced, so the link (to a synced folder, say) stays a link.
  std::string why;
  const std::string target = WriteTarget(path, &why);
  if (target.empty()) {
    SetError(error, "cannot replace " + path + ": " + why);
    return false;
  }
  // A name of this process's own, made afresh: nothing left at a fixed name (a folder, a stale file, the
  // temporary file of another process) can block or spoil the write.
  static std::atomic<unsigned> sequence{0};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
    temp = TemporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(sequence++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    SetError(error, "cannot create a file beside " + target + ": " + Reason());
    return false;
  }
  // The new file keeps the permissions the player gave the old one.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  if (!WriteAll(fd, contents) || (synced && Sync(fd) != 0)) {
    SetError(error, "cannot write " + target + ": " + Reason());
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (::close(fd) != 0) {  // some file systems report a failed write only here
    SetError(error, "cannot write " + target + ": " + Reason());
    ::unlink(temp.c_str());
    return false;
  }
  if (mayReplace && !mayReplace()) {
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    SetError(error, "cannot replace " + target + ": " + Reason());
    ::unlink(temp.c_str());
    return false;
  }
  if (synced && !SyncDirectoryOf(target)) {
    SetError(error, "cannot sync the folder of " + target + ": " + Reason());
    return false;
  }
  return true;
}

void RemoveStaleTemporaryFiles(const std::string& path) {
#if !defined(__EMSCRIPTEN__)  // one page, one process: nothing is left mid-write there
  const std::string target = WriteTarget(path);
  if (target.empty()) return;
  const std::filesystem::path file(TemporaryPrefix(target));
  const std::string prefix = file.filename().string();
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    // Only a plain file whose writer is gone: a live process may be about to rename its own.
    if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code typeError;
    if (it->symlink_status(typeError).type() == std::filesystem::file_type::regular) ::unlink(it->path().c_str());
  }
#else
  (void)path;
#endif
}

bool AppendToFile(const std::string& path, const std::string& contents, std::string* error) {
  // O_NONBLOCK: a FIFO without a reader is refused at once instead of holding the game.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    // ENXIO: a FIFO nobody reads, or a socket.
    SetError(error, "cannot open " + path + ": " + (errno == ENXIO ? "it is not a regular file" : Reason()));
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    SetError(error, "cannot append to " + path + ": it is not a regular file");
    ::close(fd);
    return false;
  }
  const bool ok = WriteAll(fd, contents);
  if (!ok) SetError(error, "cannot append to " + path + ": " + Reason());
  ::close(fd);
  return ok;
}

bool MayWrite(const std::string& path, std::string* error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return true;
  const bool allowed = ::geteuid() == 0 ? (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0
                                        : ::access(path.c_str(), W_OK) == 0;
  if (allowed) return true;
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
  SetError(error, path + " is not writable (mode " + mode + ")");
  return false;
}

std::FILE* OpenOutputFile(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    // ENXIO: a FIFO nobody reads, or a socket.
    SetError(error, "cannot write " + path + ": " + (errno == ENXIO ? "it is a FIFO or socket, not a file" : Reason()));
    return nullptr;
  }
  struct stat info {};
  const bool stated = ::fstat(fd, &info) == 0;
  const char* refused = !stated                  ? "it cannot be examined"
                        : S_ISFIFO(info.st_mode) ? "it is a FIFO, not a file"
                        : S_ISSOCK(info.st_mode) ? "it is a socket, not a file"
                        : S_ISDIR(info.st_mode)  ? "it is a folder, not a file"
                                                 : nullptr;
  // Emptied only once it is known to be a file: a FIFO is left as it was.
  if (!refused && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) != 0) refused = std::strerror(errno);
  // From here on writes may wait, as on any file or device.
  if (!refused && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) refused = std::strerror(errno);
  std::FILE* file = refused ? nullptr : ::fdopen(fd, "w");
  if (!file) {
    SetError(error, "cannot write " + path + ": " + (refused ? refused : Reason()));
    ::close(fd);
  }
  return file;
}

bool CloseOutputFile(std::FILE* file, const std::string& path, std::string* error) {
  // A failed write shows in the stream's error flag, a buffered one when the close flushes it; only the
  // close still knows why.
  const bool failedBefore = std::ferror(file) != 0;
  if (std::fclose(file) != 0) {
    SetError(error, "cannot write " + path + ": " + Reason());
    return false;
  }
  if (failedBefore) SetError(error, "cannot write " + path + ": part of what was written did not reach it");
  return !failedBefore;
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
  if (S_ISREG(mode)) return "a file";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a plain file";
}

}  // namespace

std::optional<std::string> NotAFolder(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0)
    return S_ISDIR(info.st_mode) ? std::nullopt : std::optional<std::string>(std::string(KindOf(info.st_mode)) + ", not a folder");
  if (errno == ELOOP) return std::string("a link that leads round in a loop");
  return std::nullopt;
}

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
