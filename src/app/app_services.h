#pragma once
#include <functional>
#include <string>

#include "app/app_options.h"
#include "platform/services/services.h"

namespace app {

// The real services of the desktop build: files in the data folder, content embedded or from a folder.
platform::Services MakeDesktopServices(const AppOptions& options, std::string* dataDirUsed = nullptr);

// What every backend shares: the random source seeded as asked, the leaderboard and analytics kept in the
// data folder (written only when `saving`), and the content. Preferences and haptics are the backend's own.
// `folderCheck` is asked before every write (DataFolderLock::Check); none: always write.
platform::Services MakeLocalServices(const AppOptions& options, const std::string& dataDir, bool saving = true,
                                     const std::function<bool()>& folderCheck = nullptr);

}  // namespace app
