/*
 * Gives each fuzzing process a temporary folder named after its process id, so that parallel runs
 * don't overwrite each other's files. WriteScratchFile gets the folder from ScratchFolder, whose
 * first call clears dead runs' folders, creates its own and registers the removal at exit.
 */
#include "fuzz_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzzing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "quizdown-fuzz-";

// Folders that runs killed before their end left behind.
void RemoveLeftovers(const fs::path& temp) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(temp, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(kPrefix, 0) != 0) continue;
    const long pid = std::strtol(name.c_str() + std::char_traits<char>::length(kPrefix), nullptr, 10);
    // Signal 0 only probes: ESRCH means no such process, while EPERM means a live one of another
    // user, whose folder stays. A name without digits parses as 0, and kill would take 0 or a
    // negative number as a process group.
    if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    fs::remove_all(it->path(), ignored);
  }
}

}  // namespace

const std::string& ScratchFolder() {
  // Never destroyed: the handler that removes the folder at exit still reads it.
  static const std::string* const folder = [] {
    const fs::path temp = fs::temp_directory_path();
    RemoveLeftovers(temp);
    const fs::path path = temp / (kPrefix + std::to_string(getpid()));
    fs::create_directories(path);
    return new std::string(path.string());
  }();
  static const bool removedAtExit = std::atexit([] {
                                      std::error_code ignored;
                                      fs::remove_all(*folder, ignored);
                                    }) == 0;
  (void)removedAtExit;
  return *folder;
}

std::string WriteScratchFile(const std::string& relativePath, const std::uint8_t* data, std::size_t size) {
  const fs::path path = fs::path(ScratchFolder()) / relativePath;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // The stream closes on return, so the bytes are flushed before the caller opens the path.
  return path.string();
}

}  // namespace fuzzing
