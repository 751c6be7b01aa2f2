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

std::optional<std::string> ContentStore::Read(const std::string& path) const {
  if (!directory_.empty()) return ReadWholeFile(directory_ + "/" + path);
  for (const EmbeddedFile* f = kEmbeddedFiles; f->path; ++f)
    if (path == f->path) return std::string(reinterpret_cast<const char*>(f->data), f->size);
  return std::nullopt;
}

std::vector<std::string> ContentStore::List(const std::string& prefix) const {
  std::vector<std::string> out;
  if (!directory_.empty()) {
    std::error_code ec;
    const std::filesystem::path root(directory_);
    for (auto it = std::filesystem::recursive_directory_iterator(root / prefix, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file(ec)) out.push_back(std::filesystem::relative(it->path(), root, ec).generic_string());
    }
  } else {
    for (const EmbeddedFile* f = kEmbeddedFiles; f->path; ++f)
      if (std::strncmp(f->path, prefix.c_str(), prefix.size()) == 0) out.emplace_back(f->path);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string ContentStore::Describe() const { return directory_.empty() ? "embedded content" : directory_; }

}  // namespace platform
