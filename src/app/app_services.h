#pragma once
#include <functional>
#include <string>

#include "app/app_options.h"
#include "platform/services/services.h"

namespace app {

// The saved game's files in the data folder.
inline constexpr const char* kPrefsFile = "prefs.json";
inline constexpr const char* kLeaderboardFile = "leaderboard.json";
inline constexpr const char* kAnalyticsFile = "analytics.jsonl";  // appended to, event by event

// The real services of the desktop build: files in the data folder, content embedded or from a folder.
// `beforeLoading`, when given, runs once the folder is this process's to save in (its lock held) and
// before any saved file is read.
platform::Services MakeDesktopServices(const AppOptions& options, std::string* dataDirUsed = nullptr,
                                       const std::function<void(const std::string& dataDir)>& beforeLoading = {});

// What every backend shares: the random source seeded as asked, the leaderboard and analytics kept in the
// data folder (written only when `saving`), and the content. Preferences and haptics are the backend's own.
// The disk writer asks `folderCheck` before every write (DataFolderLock::Check); none: always write.
platform::Services MakeLocalServices(const AppOptions& options, const std::string& dataDir, bool saving = true,
                                     platform::DiskWriter::FolderCheck folderCheck = nullptr);

}  // namespace app
