#pragma once
#include <string>

#include "platform/services/preference_store.h"

namespace platform {

// Preferences in a JSON file, written durably on every change. A damaged or unreadable file is renamed
// aside with a warning naming both paths, and the store starts empty.
class FilePreferenceStore : public MemoryPreferenceStore {
 public:
  explicit FilePreferenceStore(std::string path);
  const std::string& path() const { return path_; }

 protected:
  void Changed() override;

 private:
  void Load();
  std::string path_;
};

}  // namespace platform
