// A writer process killed at random moments never loses the changes of a frame that had ended, nor leaves a
// damaged file.
// Processes are a desktop matter: the web build has neither fork nor signals.
#if !defined(__EMSCRIPTEN__) && defined(QUIZDOWN_PREFS_WRITER)

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/file_preference_store.h"
#include "platform/services/random.h"
#include "support/log_capture.h"
#include "temp_folder.h"

extern char** environ;

namespace {

struct WriterRun {
  std::vector<int> reported;  // values the writer said were written, in order
  bool killed = false;        // false: it ended by itself first
  int exitCode = 0;
};

// Starts the writer with its standard output on a pipe and kills it `delay` after its start or, with
// `afterFirstReport`, after it reported its first write. The pipe keeps what was written before the
// kill, so the rest is read afterwards.
WriterRun RunAndKill(const std::string& path, std::chrono::microseconds delay, bool afterFirstReport) {
  WriterRun run;
  int fds[2];
  if (::pipe(fds) != 0) {
    ADD_FAILURE() << "pipe failed: " << errno;
    return run;
  }
  ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::string program = QUIZDOWN_PREFS_WRITER, file = path, count = "1000000";
  char* argv[] = {program.data(), file.data(), count.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program << ": " << spawned;
    ::close(fds[0]);
    return run;
  }

  std::string out;
  char buffer[4096];
  const auto readSome = [&] {
    for (;;) {
      const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) out.append(buffer, static_cast<size_t>(n));
      return n > 0;
    }
  };
  if (afterFirstReport) {
    while (out.find('\n') == std::string::npos && readSome()) {
    }
  }
  std::this_thread::sleep_for(delay);
  ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  while (readSome()) {
  }
  ::close(fds[0]);
  // Only whole lines count: a line cut short was never fully reported.
  size_t begin = 0;
  for (size_t end = out.find('\n'); end != std::string::npos; begin = end + 1, end = out.find('\n', begin))
    run.reported.push_back(std::stoi(out.substr(begin, end - begin)));
  return run;
}

// Half the kills count from the writer's start and land in its start-up, load or first writes; the other
// half count from its first report, so they land among writes however slowly the machine starts processes.
TEST(FilePreferenceStoreCrash, KilledWriterNeverLosesACompletedWrite) {
  static constexpr int kRuns = 200;
  static constexpr int kMaxDelayMicroseconds = 30000;
  testing_support::TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  platform::Random random(20260601);

  int stored = 0;  // the counter as the last check found it
  int runsWithWrites = 0;
  long long writes = 0;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const bool afterFirstReport = run % 2 == 1;
    const auto delay = std::chrono::microseconds(random.Range(0, kMaxDelayMicroseconds + 1));
    const WriterRun w = RunAndKill(path, delay, afterFirstReport);
    ASSERT_TRUE(w.killed) << "the writer ended by itself with code " << w.exitCode;
    if (afterFirstReport) ASSERT_FALSE(w.reported.empty()) << "the writer ended without reporting a write";

    testing_support::LogCapture log;
    platform::FilePreferenceStore store(path);
    ASSERT_EQ(log.Count(platform::LogLevel::Warning), 0) << log.lines().front().message;
    const int counter = store.GetInt("counter", 0);
    // What a write cut short left behind is cleared by the next start, so kills leave nothing to pile up.
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.path()))
      if (entry.path().filename().string().find(".tmp") != std::string::npos) ++leftovers;
    ASSERT_EQ(leftovers, 0);
    if (!w.reported.empty()) {
      ASSERT_EQ(w.reported.front(), stored + 1) << "the writer did not start from the stored counter";
      ++runsWithWrites;
      writes += static_cast<long long>(w.reported.size());
    }
    const int lastReported = w.reported.empty() ? stored : w.reported.back();
    ASSERT_GE(counter, lastReported) << "the change of a frame that had ended was lost";
    ASSERT_LE(counter, lastReported + 1) << "more than the one frame in flight at the kill landed";
    stored = counter;
  }
  std::printf("[ prefs crash ] %d runs, %d killed after writing, %lld reported writes, %d stored\n", kRuns,
              runsWithWrites, writes, stored);
}

}  // namespace

#endif
