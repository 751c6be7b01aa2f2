#pragma once
#include <string>

namespace platform {

// Damaged saved files are kept beside the file as <file>.damaged-<n>, each new one numbered one above the
// highest there, and only the newest few are kept, so a file damaged again and again cannot fill the disk.
struct DamagedFiles {
  static constexpr int kKept = 3;

  // Moves what is at `path` aside. On success `aside` names where it went; otherwise `error` says why.
  static bool MoveAside(const std::string& path, std::string& aside, std::string& error);
  // Writes `text` (the file as it was read) aside and leaves the file itself in place.
  static bool KeepCopy(const std::string& path, const std::string& text, std::string& aside, std::string& error);
};

}  // namespace platform
