#pragma once
#include <functional>
#include <string>

namespace platform {

// A data folder that takes no writes (a full disk, a read-only or missing folder) fails every save of every
// store the same way. Each cause is told once per folder, whichever store meets it first, and again only
// after a write there has got through; so a match on such a folder warns once, not at every change.
// Ends each such warning: what follows the cause's first failure goes untold.
inline constexpr const char* kToldOnce = "; told once while the folder takes no writes.";

struct SaveFailureNotice {
  // Whether a failed write of `path` with this `error` (file_system's form: "..., <what the system said>")
  // is worth a warning: true the first time its folder meets that cause.
  static bool IsNew(const std::string& path, const std::string& error);
  // A write of `path` got through: its folder's causes may be told again.
  static void Saved(const std::string& path);
  // The outcome of a write of `path`, as the stores tell it: a success clears the folder's causes, a
  // failure with a new cause logs the warning `say` makes, ended with kToldOnce.
  static void Tell(const std::string& path, bool ok, const std::string& error, const std::function<std::string()>& say);
};

}  // namespace platform
