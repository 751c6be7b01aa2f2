#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// What reading a file found. Only regular files are read, and never with a call that can block: a FIFO,
// a device or a socket in place of a file is refused, not waited on or read without end.
struct FileRead {
  enum class Status {
    Read,        // `text` holds the whole file
    Missing,     // nothing at the path (a link to nothing counts as missing)
    Unreadable,  // it is there but cannot be read now (permission, an input/output error): leave it alone
    NotAFile,    // a folder, FIFO, device, socket or link loop where a file belongs
    TooLarge,    // more than the caller's limit
  };
  Status status = Status::Missing;
  std::string text;
  std::string reason;  // why, when not Read
};
FileRead ReadFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);

// How a replacing write reaches the disk. Synced: the file and its folder are synced, so a crash or a
// power cut leaves the old or the new file. Renamed only: still never a torn file (the rename is atomic),
// but nothing waits for the disk; for a scratch folder that is removed at the end of its run.
enum class Durability { Synced, RenamedOnly };

// Whole-file access. Writes are atomic: a temporary file of this process's own beside the target is
// written (and synced), renamed over the target, and the folder synced, so a crash leaves the old or the
// new file. A symbolic link at the path is followed: the file it names is replaced, the link stays.
// `mayReplace`, if given, is asked once the new file is written, right before it replaces the old one: a
// false leaves the old file as it is (and no error: the one who refused says why).
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error = nullptr);
bool WriteWholeFileAtomic(const std::string& path, const std::string& contents, std::string* error = nullptr,
                          Durability durability = Durability::Synced, const std::function<bool()>& mayReplace = {});
// Whether a file name is one of this process's writes on its way in (before its rename).
bool IsOwnTemporaryName(const std::string& name);
// Removes temporary files that writes of `path` left when their process died mid-write.
void RemoveStaleTemporaryFiles(const std::string& path);
// How many durable writes this process has begun (each one a sync of the file and of its folder), so tests
// and figures can tell what a run costs the storage.
std::uint64_t DurableWriteCount();
// How many syncs (of a file or a folder) writes of this process have asked the system for.
std::uint64_t SyncCount();
// Appends to a regular file (made when missing); anything else at the path is refused.
bool AppendToFile(const std::string& path, const std::string& contents, std::string* error = nullptr);
// False, with a reason, when the permissions of the file at `path` (links followed) keep this user from
// writing it; a replacing write would otherwise succeed through the folder's permissions alone. Nothing at
// the path may be written. Root honours a file that no one may write.
bool MayWrite(const std::string& path, std::string* error = nullptr);
// Output files a run writes from the start (a screenshot, a trace). Opening never waits: a FIFO or a
// socket is refused at once, since a reader that never comes would hold the run past any signal; a
// regular file (made, or emptied) or a device such as /dev/null is taken.
std::FILE* OpenOutputFile(const std::string& path, std::string* error = nullptr);
// Closes it; false, with the reason, when anything written to it did not reach the file.
bool CloseOutputFile(std::FILE* file, const std::string& path, std::string* error = nullptr);
bool CreateDirectories(const std::string& path, std::string* error = nullptr);
bool FileExists(const std::string& path);
// Renames a file aside; returns false with a reason when it cannot.
bool RenameFile(const std::string& from, const std::string& to, std::string* error = nullptr);
// The path a write of `path` lands on: symbolic links followed to the file they name, which need not exist.
// Empty, with a reason, for a link loop.
std::string WriteTarget(const std::string& path, std::string* error = nullptr);
// The per-user data folder of the desktop game ($XDG_DATA_HOME/quizdown or ~/.local/share/quizdown).
std::string DefaultDataDirectory();

// Why `path` cannot be read as a plain file, following links ("a folder, not a file", "a FIFO, not a
// file", "a link that leads round in a loop", "a link that leads nowhere"); nothing when it is a plain
// file or there is nothing at all by that name. Asking never opens it, so a FIFO cannot hold the caller up.
std::optional<std::string> NotAPlainFile(const std::string& path);
// The same for a folder: "a file, not a folder" and the like; nothing for a folder or for nothing at all.
std::optional<std::string> NotAFolder(const std::string& path);

}  // namespace platform
