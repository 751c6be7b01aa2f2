#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Whole-file access. Writes are durable and atomic: a temporary file beside the target is written and
// synced, renamed over the target, and the folder synced, so a crash leaves the old or the new file.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error = nullptr);
bool WriteWholeFileAtomic(const std::string& path, const std::string& contents, std::string* error = nullptr);
// How many durable writes this process has begun (each one a sync of the file and of its folder), so tests
// and figures can tell what a run costs the storage.
std::uint64_t DurableWriteCount();
bool AppendToFile(const std::string& path, const std::string& contents, std::string* error = nullptr);
bool CreateDirectories(const std::string& path, std::string* error = nullptr);
bool FileExists(const std::string& path);
// Renames a file aside; returns false with a reason when it cannot.
bool RenameFile(const std::string& from, const std::string& to, std::string* error = nullptr);
// The per-user data folder of the desktop game ($XDG_DATA_HOME/quizdown or ~/.local/share/quizdown).
std::string DefaultDataDirectory();

// Why `path` cannot be read as a plain file, following links ("a folder, not a file", "a FIFO, not a
// file", "a link that leads round in a loop", "a link that leads nowhere"); nothing when it is a plain
// file or there is nothing at all by that name. Asking never opens it, so a FIFO cannot hold the caller up.
std::optional<std::string> NotAPlainFile(const std::string& path);

}  // namespace platform
