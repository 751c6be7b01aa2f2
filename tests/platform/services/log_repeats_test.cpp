#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/log.h"
#include "platform/world.h"
#include "support/log_capture.h"
#include "support/test_world.h"

namespace {

using platform::Log;
using platform::LogLevel;
using testing_support::LogCapture;

std::vector<std::string> Messages(const LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.lines()) out.push_back(line.message);
  return out;
}

// A warning is written the first time in a round and counted after that; the round's end writes the counts.
TEST(LogRepeats, AWarningIsWrittenOncePerRoundWithItsCountAtTheEnd) {
  LogCapture log;
  for (int i = 0; i < 51; ++i) Log::Warning("no opponent names");
  Log::Warning("the atlas is full");
  for (int i = 0; i < 3; ++i) Log::Warning("the atlas is full");
  Log::Warning("once only");
  EXPECT_EQ(Messages(log), (std::vector<std::string>{"no opponent names", "the atlas is full", "once only"}));
  Log::EndRound("scene 'Dash 4Q'");
  EXPECT_EQ(Messages(log), (std::vector<std::string>{
                               "no opponent names", "the atlas is full", "once only",
                               "the warning \"no opponent names\" came 51 times in scene 'Dash 4Q' (written once)",
                               "the warning \"the atlas is full\" came 4 times in scene 'Dash 4Q' (written once)",
                           }));
  // The next round tells it again, and ends with nothing to count when nothing repeated.
  log.Clear();
  Log::Warning("no opponent names");
  Log::EndRound("scene 'Gap Jump 3Q'");
  EXPECT_EQ(Messages(log), (std::vector<std::string>{"no opponent names"}));
}

// A round that goes on and on with new texts (a parser fed damaged files without end) keeps counting the
// first thousand and writes the rest every time rather than keeping them all.
TEST(LogRepeats, ARoundKeepsCountOfAThousandTextsAtMost) {
  LogCapture log;
  for (int i = 0; i < 1001; ++i) Log::Warning("damaged " + std::to_string(i));
  Log::Warning("damaged 0");
  Log::Warning("damaged 1000");
  ASSERT_EQ(log.lines().size(), 1002u);
  EXPECT_EQ(log.lines().back().message, "damaged 1000");
  Log::EndRound("the parser");
  EXPECT_EQ(log.lines().back().message, "the warning \"damaged 0\" came 2 times in the parser (written once)");
}

TEST(LogRepeats, ErrorsAndInformationAreNeverFolded) {
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    Log::Error("cannot draw");
    Log::Info("frame");
  }
  Log::EndRound("the test");
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_EQ(log.Count(LogLevel::Info), 3);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// In the game a round is a scene: loading the next one, or closing the world, ends it.
TEST(LogRepeats, LoadingASceneEndsTheRoundOfTheOneBefore) {
  testing_support::TestWorld w([](platform::World& world) {
    world.registry().AddScene("Noisy", [](platform::World&) {
      for (int i = 0; i < 5; ++i) Log::Warning("a fault in every frame");
    });
    world.registry().AddScene("Quiet", [](platform::World&) {});
  });
  ASSERT_TRUE(w.LoadScene("Noisy"));
  EXPECT_EQ(w.log().Count(LogLevel::Warning), 1);
  ASSERT_TRUE(w.LoadScene("Noisy"));
  ASSERT_TRUE(w.LoadScene("Quiet"));
  EXPECT_EQ(Messages(w.log()), (std::vector<std::string>{
                                   "a fault in every frame",
                                   "the warning \"a fault in every frame\" came 5 times in scene 'Noisy' (written once)",
                                   "a fault in every frame",
                                   "the warning \"a fault in every frame\" came 5 times in scene 'Noisy' (written once)",
                               }));
}

}  // namespace
