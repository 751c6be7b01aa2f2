#include "platform/services/content_store.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/embedded_content.h"
#include "platform/services/file_system.h"

namespace platform {

ContentStore ContentStore::Embedded() { return ContentStore(); }

ContentStore ContentStore::FromDirectory(std::string directory) {
  ContentStore store;
  store.directory_ = std::move(directory);
  if (store.directory_.empty()) store.directory_ = ".";
  return store;
}

std::optional<std::string> ContentStore::Read(const std::string& path, std::string* error) const {
  if (!directory_.empty()) {
    const std::string full = directory_ + "/" + path;
    if (const auto why = NotAPlainFile(full)) {
      if (error) *error = *why;
      return std::nullopt;
    }
    std::string readError;
    auto bytes = ReadWholeFile(full, &readError);
    // Gone: a plain missing file (no reason given); anything else says what went wrong.
    if (!bytes && error) *error = FileExists(full) ? readError : std::string();
    return bytes;
  }
  for (const EmbeddedFile* f = kEmbeddedFiles; f->path; ++f)
    if (path == f->path) return std::string(reinterpret_cast<const char*>(f->data), f->size);
  return std::nullopt;
}

namespace {

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::vector<std::string> ContentStore::List(const std::string& prefix, const std::string& suffix,
                                            std::vector<Unreadable>* unreadable) const {
  std::vector<std::string> out;
  if (!directory_.empty()) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path root = fs::path(directory_).lexically_normal();
    if (!root.has_filename()) root = root.parent_path();  // "dir/" names "dir"
    auto it = fs::recursive_directory_iterator(root / prefix, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      // Lexically: resolving the path would fail on a link that loops and lose the entry.
      const std::string relative = it->path().lexically_relative(root).generic_string();
      if (!EndsWith(relative, suffix)) continue;
      std::error_code kindError;
      const bool folder = it->is_directory(kindError), link = it->is_symlink(kindError);
      // A real folder is walked into, and reported only when its name is that of a file looked for.
      if (folder && !link && suffix.empty()) continue;
      if (auto why = NotAPlainFile(it->path().string())) {
        if (folder) it.disable_recursion_pending();
        if (folder && link) why = "a link to a folder, which is not followed";
        if (unreadable) unreadable->push_back({relative, *why});
        continue;
      }
      out.push_back(relative);
    }
    // A folder that is not there lists nothing; one that cannot be walked says so.
    if (ec && ec != std::errc::no_such_file_or_directory && unreadable)
      unreadable->push_back({prefix, "cannot be listed: " + ec.message()});
  } else {
    for (const EmbeddedFile* f = kEmbeddedFiles; f->path; ++f)
      if (std::strncmp(f->path, prefix.c_str(), prefix.size()) == 0 && EndsWith(f->path, suffix)) out.emplace_back(f->path);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string ContentStore::Describe() const { return directory_.empty() ? "embedded content" : directory_; }

}  // namespace platform
