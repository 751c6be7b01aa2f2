#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Authored data files by relative path ("questions/multi_choice/science.json"): the copies embedded in
// the binary, or the files of a folder given with --content.
class ContentStore {
 public:
  static ContentStore Embedded();
  static ContentStore FromDirectory(std::string directory);

  std::optional<std::string> Read(const std::string& path) const;
  // Relative paths under a folder prefix, sorted.
  std::vector<std::string> List(const std::string& prefix) const;
  // "embedded content" or the folder, for messages.
  std::string Describe() const;

 private:
  std::string directory_;  // empty: embedded
};

}  // namespace platform
