#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/app_services.h"
#include "app/cli/commands.h"

namespace app {

// Loads every content file and checks that each JSON file parses.
int RunCheckContent(const AppOptions& options) {
  const platform::ContentStore content = options.contentDir.empty()
                                             ? platform::ContentStore::Embedded()
                                             : platform::ContentStore::FromDirectory(options.contentDir);
  int problems = 0, files = 0;
  for (const std::string& path : content.List("")) {
    ++files;
    const auto text = content.Read(path);
    if (!text) {
      std::printf("%s: cannot be read\n", path.c_str());
      ++problems;
      continue;
    }
    if (path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0 &&
        nlohmann::json::parse(*text, nullptr, false).is_discarded()) {
      std::printf("%s: not valid JSON\n", path.c_str());
      ++problems;
    }
  }
  std::printf("%d files from %s, %d problems\n", files, content.Describe().c_str(), problems);
  return problems == 0 ? 0 : 1;
}

}  // namespace app
