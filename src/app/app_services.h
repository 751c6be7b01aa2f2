#pragma once
#include <string>

#include "app/app_options.h"
#include "platform/services/services.h"

namespace app {

// The real services of the desktop build: files in the data folder, content embedded or from a folder.
platform::Services MakeDesktopServices(const AppOptions& options, std::string* dataDirUsed = nullptr);

}  // namespace app
