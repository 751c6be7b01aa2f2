#include "platform/services/save_failure_notice.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "platform/services/log.h"

namespace platform {
namespace {

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// The system's own words end file_system's messages; the file named before them (a fresh temporary name
// at every try) is no part of the cause.
std::string CauseOf(const std::string& error) {
  const size_t colon = error.rfind(": ");
  return colon == std::string::npos ? error : error.substr(colon + 2);
}

struct Told {
  std::mutex mutex;
  std::map<std::string, std::set<std::string>> causes;  // by folder
};

Told& told() {
  static Told instance;
  return instance;
}

}  // namespace

bool SaveFailureNotice::IsNew(const std::string& path, const std::string& error) {
  Told& t = told();
  const std::lock_guard<std::mutex> lock(t.mutex);
  return t.causes[FolderOf(path)].insert(CauseOf(error)).second;
}

void SaveFailureNotice::Saved(const std::string& path) {
  Told& t = told();
  const std::lock_guard<std::mutex> lock(t.mutex);
  t.causes.erase(FolderOf(path));
}

void SaveFailureNotice::Tell(const std::string& path, bool ok, const std::string& error,
                             const std::function<std::string()>& say) {
  if (ok)
    Saved(path);
  else if (IsNew(path, error))
    Log::Warning(say() + kToldOnce);
}

}  // namespace platform
