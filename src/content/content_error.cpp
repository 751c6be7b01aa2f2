#include "content/content_error.h"

#include "platform/services/log.h"

namespace quizdown {

std::string ContentError::Message() const {
  return file + (entry.empty() ? std::string() : ", " + entry) + ": " + problem;
}

void LogContentErrors(const ContentErrors& errors) {
  for (const ContentError& error : errors) platform::Log::Error(error.Message());
}

}  // namespace quizdown
