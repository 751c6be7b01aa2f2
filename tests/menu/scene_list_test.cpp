/*
 * Runs the built binary through a shell pipe and checks that listing the scenes exits cleanly and
 * prints the splash and the menu, each followed by its kind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

TEST(SceneList, TheCommandLineListsTheSplashAndTheMenuWithTheirKinds) {
  const std::string command = std::string(QUIZDOWN_BINARY) + " sim --list-scenes 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  // The newline put in front lets a match on the very first line count too, while whole lines are
  // still required.
  EXPECT_NE(("\n" + output).find("\nSplash SPLASH\n"), std::string::npos) << output;
  EXPECT_NE(("\n" + output).find("\nMenu MENU\n"), std::string::npos) << output;
}

}  // namespace
