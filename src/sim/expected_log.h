#pragma once
#include <string>

#include "platform/services/log.h"

namespace quizdown {

// The log lines a match played by the bot may write: information the game gives as it goes (haptics,
// sign-in, score posting, quests, the absent ad configuration). Any warning or error, or an information
// line not in this set, means something went wrong.
bool IsExpectedLogLine(platform::LogLevel level, const std::string& message);

}  // namespace quizdown
