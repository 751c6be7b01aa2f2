/*
 * Gives the running test a folder named after its suite and name, fills it through Write and
 * removes it at the end.
 */
#pragma once
// A content folder written by a test, read through the same store the game uses.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/content_store.h"

namespace testing_support {

class TempContent {
 public:
  TempContent() {
    // Null when no test is running, so a TempContent must be created inside a test, not as a
    // global.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::path(QUIZDOWN_TEST_TMP) / "content" /
            (std::string(info->test_suite_name()) + "." + info->name());
    // Clears what an interrupted earlier run may have left.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempContent() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Write(const std::string& relative, const std::string& text) const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::filesystem::path Path(const std::string& relative) const { return root_ / relative; }
  platform::ContentStore Store() const { return platform::ContentStore::FromDirectory(root_.string()); }

 private:
  std::filesystem::path root_;
};

}  // namespace testing_support
