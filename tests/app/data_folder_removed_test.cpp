// The data folder removed under a running game: the lock goes with it, so the game takes it again before
// it writes, and never saves beside another process.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/services/file_preference_store.h"
#include "platform/services/temp_folder.h"
#include "support/quizdown_process.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Occurrences;
using testing_support::ProcessResult;
using testing_support::Quizdown;
using testing_support::ReadBytes;

// The game playing many matches in the background, its output going to `log`.
pid_t StartLongRun(const std::string& data, const std::string& log) {
  const std::string command = "exec " + std::string(QUIZDOWN_BINARY) + " sim --matches 20 --bot-skill 1 --seed 4 --data-dir " +
                              data + " >" + log + " 2>&1";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

bool WaitFor(const std::string& path) {
  for (int i = 0; i < 500 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return fs::exists(path);
}

int MatchesPlayed(const std::string& data) {
  return platform::FilePreferenceStore(data + "/prefs.json", {}, false).GetInt("LevelManager.MatchesPlayed", -1);
}

// The game has saved once; then it is held still while its folder is removed.
pid_t StartAndRemoveItsFolder(const std::string& data, const std::string& log) {
  const pid_t pid = StartLongRun(data, log);
  EXPECT_TRUE(WaitFor(data + "/prefs.json"));
  ::kill(pid, SIGSTOP);
  // The signal is only sent: wait until the game has stopped, or it may still be writing into the folder.
  int status = 0;
  EXPECT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
  EXPECT_TRUE(WIFSTOPPED(status));
  fs::remove_all(data);
  return pid;
}

std::string Finish(pid_t pid, const std::string& log) {
  ::kill(pid, SIGCONT);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadBytes(log);
  return ReadBytes(log);
}

TEST(DataFolderRemoved, TheGameTakesItsLockAgainSoASecondProcessDoesNotSave) {
  testing_support::TempFolder tmp;
  const std::string data = tmp.File("data"), log = tmp.File("first.log");
  const pid_t first = StartAndRemoveItsFolder(data, log);
  ::kill(first, SIGCONT);
  ASSERT_TRUE(WaitFor(data + "/prefs.json")) << "the game makes its folder again at its next write";

  const ProcessResult second = Quizdown("sim --matches 1 --bot-skill 1 --seed 2 --data-dir " + data);
  EXPECT_EQ(Occurrences(second.output, "plays without saving"), 1u) << second.output;
  const std::string output = Finish(first, log);
  EXPECT_EQ(Occurrences(output, "saves nothing more"), 0u) << output;
  EXPECT_EQ(MatchesPlayed(data), 20);
}

TEST(DataFolderRemoved, AGameThatFindsAnotherSavedInItsPlaceStopsSavingWithOneWarning) {
  testing_support::TempFolder tmp;
  const std::string data = tmp.File("data"), log = tmp.File("first.log");
  const pid_t first = StartAndRemoveItsFolder(data, log);
  const ProcessResult second = Quizdown("sim --matches 1 --bot-skill 1 --seed 2 --data-dir " + data);
  EXPECT_EQ(second.exitCode, 0) << second.output;
  const std::string secondSave = ReadBytes(data + "/prefs.json");
  ASSERT_EQ(MatchesPlayed(data), 1);

  const std::string output = Finish(first, log);
  EXPECT_EQ(Occurrences(output, "another Quizdown saved there since; this one saves nothing more."), 1u) << output;
  EXPECT_EQ(ReadBytes(data + "/prefs.json"), secondSave);
}

}  // namespace
