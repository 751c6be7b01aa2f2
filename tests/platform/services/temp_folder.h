#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/services/file_system.h"

namespace testing_support {

// A fresh folder under the test binary's temporary folder, named after the running test, removed again
// at the end. Leftovers of an earlier, interrupted run are cleared first.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::path(QUIZDOWN_TEST_TMP) / (name + "." + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_, ec);
    EXPECT_FALSE(ec) << "cannot create " << path_ << ": " << ec.message();
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string path() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  return platform::ReadWholeFile(path).value_or("<unreadable>");
}

// What stands at `path`, a link not followed: not_found where nothing does.
inline std::filesystem::file_type TypeAt(const std::string& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type();
}

// How many entries of `folder` have `part` in their names (".tmp" for a write's leftovers, say).
inline int CountNamed(const std::string& folder, const std::string& part) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().find(part) != std::string::npos) ++n;
  return n;
}

}  // namespace testing_support
