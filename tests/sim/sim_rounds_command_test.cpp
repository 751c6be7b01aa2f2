#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/quizdown_process.h"

namespace {

using testing_support::ProcessResult;
using testing_support::Quizdown;

// A bot that never answers right makes the longest gap-jump rounds there are (this seed's first one runs
// past four minutes): the sim waits them out, and its summary says how long the longest took.
TEST(SimRoundsCommand, TheLongestRealRoundIsSettledAndReported) {
  const ProcessResult run = Quizdown("sim --scene 'Gap Jump 4Q' --rounds 1 --bot-skill 0 --seed 182");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("round 1: eliminated"), std::string::npos) << run.output;
  std::smatch longest;
  ASSERT_TRUE(std::regex_search(run.output, longest, std::regex(R"(summary: .* longest_s=([0-9.]+))"))) << run.output;
  EXPECT_GT(std::stod(longest[1]), 240.0) << run.output;
}

}  // namespace
