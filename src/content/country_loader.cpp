/*
 * Turns the country list into records in two stages: an entry with wrongly typed fields, an empty
 * id or a repeated id is dropped, while trouble with a flag's file leaves the country in. Problems
 * of both stages gather in the one list returned beside the records, so a caller gets a result
 * even when the file could not be read.
 */
#include "content/country_loader.h"

#include <set>

#include "content/json_fields.h"
#include "platform/image_decode.h"
#include "platform/services/content_store.h"

namespace quizdown {

CountryLoad LoadCountries(const platform::ContentStore& content) {
  CountryLoad load;
  const std::string path = kCountriesFile;
  const std::optional<nlohmann::json> root = ReadJsonFile(content, path, load.errors);
  if (!root) return load;
  const nlohmann::json* countries = TopLevelArray(*root, "countries", path, load.errors);
  if (!countries) return load;

  std::set<std::string> seen;
  for (size_t i = 0; i < countries->size(); ++i) {
    const nlohmann::json& value = (*countries)[i];
    // Built before any field is checked, so the id is added only if it is a string: countries[3]
    // "fr", or just countries[3].
    std::string name = "countries[" + std::to_string(i) + "]";
    if (value.is_object())
      if (const auto id = value.find("id"); id != value.end() && id->is_string())
        name += " \"" + id->get_ref<const std::string&>() + "\"";
    JsonEntry entry(value, path, name, load.errors);
    if (!entry.isObject()) continue;

    Country country;
    entry.String("id", country.id);
    entry.String("name", country.name, false);
    entry.String("flagSmall", country.flagSprite);
    entry.String("flagLarge", country.flagLarge, false);
    if (!entry.ok()) continue;
    // Ids are recorded only once the fields have the right types, so a mistyped entry does not
    // block a later good one with the same id.
    if (country.id.empty())
      entry.Fail("\"id\" is empty");
    else if (!seen.insert(country.id).second)
      entry.Fail("the id is used by an earlier country");
    if (!entry.ok()) continue;
    if (country.flagSprite.empty()) load.errors.push_back({path, name, "has no flag"});
    // A flag that cannot be shown at the sizes the game draws is left out (the country stays, flagless)
    // before anything asks to decode it.
    for (auto [flag, maxSide] : {std::pair{&country.flagSprite, kMaxFlagSide}, std::pair{&country.flagLarge, kMaxLargeFlagSide}}) {
      // An absent optional large flag ends here without a report.
      if (flag->empty()) continue;
      std::string why;
      const auto bytes = content.Read(*flag, &why);
      if (!bytes) {
        load.errors.push_back({path, name, "flag file \"" + *flag + "\" " + (why.empty() ? "not found" : "cannot be read: " + why)});
      } else if (!platform::ReadImageSize(*bytes, &why, maxSide)) {
        load.errors.push_back({path, name, "flag \"" + *flag + "\" is not shown: " + why});
        flag->clear();
      }
    }
    load.countries.push_back(std::move(country));
  }
  if (load.countries.empty()) load.errors.push_back({path, "", "no countries were loaded"});
  return load;
}

}  // namespace quizdown
