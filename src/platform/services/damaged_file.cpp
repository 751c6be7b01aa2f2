#include "platform/services/damaged_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/services/file_system.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Aside {
  long number;
  fs::path path;
};

// The files set aside for `path` so far, newest (highest number) first.
std::vector<Aside> ListAside(const std::string& path) {
  const fs::path file(path);
  const std::string prefix = file.filename().string() + ".damaged-";
  std::vector<Aside> found;
  std::error_code ec;
  for (auto it = fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec);
       !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    // Numbers beyond any this game gives are someone else's files: left alone, and never counted on from.
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const long number = std::strtol(digits.c_str(), nullptr, 10);
    if (number <= 0) continue;
    found.push_back({number, it->path()});
  }
  std::sort(found.begin(), found.end(), [](const Aside& a, const Aside& b) { return a.number > b.number; });
  return found;
}

// One above the highest number there. Anything at a name, a dangling link included, keeps it taken.
std::string NextName(const std::string& path) {
  const std::vector<Aside> taken = ListAside(path);
  for (long n = taken.empty() ? 1 : taken.front().number + 1;; ++n) {
    std::string name = path + ".damaged-" + std::to_string(n);
    std::error_code ec;
    const auto type = fs::symlink_status(name, ec).type();
    if (type == fs::file_type::not_found || type == fs::file_type::none) return name;
  }
}

// Older files beyond the newest few go; a folder set aside is never emptied, only files and links removed.
void Prune(const std::string& path) {
  const std::vector<Aside> all = ListAside(path);
  for (size_t i = DamagedFiles::kKept; i < all.size(); ++i) {
    std::error_code ec;
    const auto type = fs::symlink_status(all[i].path, ec).type();
    if (type == fs::file_type::regular || type == fs::file_type::symlink) fs::remove(all[i].path, ec);
  }
}

}  // namespace

bool DamagedFiles::MoveAside(const std::string& path, std::string& aside, std::string& error) {
  aside = NextName(path);
  if (!RenameFile(path, aside, &error)) return false;
  Prune(path);
  return true;
}

bool DamagedFiles::KeepCopy(const std::string& path, const std::string& text, std::string& aside, std::string& error) {
  aside = NextName(path);
  if (!WriteWholeFileAtomic(aside, text, &error)) return false;
  Prune(path);
  return true;
}

}  // namespace platform
