#pragma once
#include <vector>

#include "content/content_error.h"
#include "state/country.h"

namespace platform {
class ContentStore;
}

namespace quizdown {

struct CountryLoad {
  std::vector<Country> countries;  // in file order: the first is the fallback
  ContentErrors errors;
};

inline constexpr const char* kCountriesFile = "countries/countries.json";

// A faulty entry, or a second entry with an id already seen, is left out and reported. Flag paths are
// relative to the content folder; a flag file that is missing is reported but keeps its country, and one
// that is not a PNG or is larger than the game draws (kMaxFlagSide, kMaxLargeFlagSide) is reported and
// dropped from it, so it is never decoded.
CountryLoad LoadCountries(const platform::ContentStore& content);

}  // namespace quizdown
