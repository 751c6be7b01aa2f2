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

  // The file's bytes, or nothing when there is no such file or it cannot be read as one; then `error`
  // says why ("a FIFO, not a file"), except for a plain missing file (it stays empty). A folder, a FIFO or a device where a
  // file belongs is refused, never opened in a way that could wait for a writer.
  std::optional<std::string> Read(const std::string& path, std::string* error = nullptr) const;

  // An entry of a listing that cannot be read as a file, and why.
  struct Unreadable {
    std::string path;
    std::string why;
  };
  // Relative paths of the files under a folder prefix whose names end with `suffix`, sorted. Entries
  // with that ending which are not readable files (a folder, a FIFO, a link that leads nowhere or round
  // in a loop) are left out and, when `unreadable` is given, reported there; with no suffix, folders
  // are only walked into.
  std::vector<std::string> List(const std::string& prefix, const std::string& suffix = "",
                                std::vector<Unreadable>* unreadable = nullptr) const;
  // "embedded content" or the folder, for messages.
  std::string Describe() const;
  bool embedded() const { return directory_.empty(); }

 private:
  std::string directory_;  // empty: embedded
};

}  // namespace platform
