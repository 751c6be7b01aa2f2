/*
 * Keeps fuzz inputs in a folder named after the process id, so fuzzers running side by side do not
 * overwrite one another's files.
 */
#include "fuzz_files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fuzzing {

const std::string& ScratchFolder() {
  static const std::string folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("quizdown-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return folder;
}

std::string WriteScratchFile(const std::string& relativePath, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = std::filesystem::path(ScratchFolder()) / relativePath;
  std::filesystem::create_directories(path.parent_path());
  // Truncating matters because inputs reuse the same path: a shorter one must not keep the tail of
  // a longer one.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path.string();
}

}  // namespace fuzzing
