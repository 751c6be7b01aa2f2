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
  // Rounds over 240 game seconds are rare: 300 of them hold one (261 s with this seed).
  const ProcessResult run = Quizdown("sim --scene 'Gap Jump 4Q' --rounds 300 --bot-skill 0 --seed 5");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("round 300: eliminated"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("unsettled"), std::string::npos) << run.output;
  std::smatch longest;
  ASSERT_TRUE(std::regex_search(run.output, longest, std::regex(R"(summary: .* longest_s=([0-9.]+))"))) << run.output;
  EXPECT_GT(std::stod(longest[1]), 240.0) << run.output;
}

}  // namespace
