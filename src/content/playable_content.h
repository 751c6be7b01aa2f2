#pragma once
#include <optional>
#include <string>

namespace platform {
class ContentStore;
}

namespace quizdown {

// Why the game cannot be played on this content at all (a new player would be stuck at the menu), or
// nothing. Content that is only partly faulty plays on with its faults logged.
std::optional<std::string> UnplayableContent(const platform::ContentStore& content);

}  // namespace quizdown
