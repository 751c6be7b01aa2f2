#include "content/playable_content.h"

#include "content/country_loader.h"
#include "platform/services/content_store.h"

namespace quizdown {

std::optional<std::string> UnplayableContent(const platform::ContentStore& content) {
  // A new player must pick a country before the first match.
  if (LoadCountries(content).countries.empty())
    return std::string("no usable country in ") + kCountriesFile + " of " + content.Describe() +
           ": a new player could not start a match (see quizdown check-content)";
  return std::nullopt;
}

}  // namespace quizdown
