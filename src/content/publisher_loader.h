#pragma once
#include "content/content_error.h"
#include "publisher/configuration/game_infos.h"

namespace platform {
class ContentStore;
}

namespace quizdown {

struct GameInfosLoad {
  GameInfos infos;
  ContentErrors errors;
};

inline constexpr const char* kGameInfosFile = "publisher/game_infos.json";

// The publisher's configuration record. Fields left out, or the whole file, keep their defaults; a field of the wrong type is
// reported by its name only, since the values are keys that must never reach a log.
GameInfosLoad LoadGameInfos(const platform::ContentStore& content);

}  // namespace quizdown
