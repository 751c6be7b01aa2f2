#pragma once
#include <string>

namespace quizdown {

// The How-it-works page's text: that the opponents are computer players, how often they answer right at
// each difficulty in each level kind, how long they think, and how the players-left count is made. Every
// number is read from the tables the opponents and the match sequencer use, at the moment it is asked for.
std::string HowItWorksText();

}  // namespace quizdown
