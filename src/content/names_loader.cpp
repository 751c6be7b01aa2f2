/*
 * Collects the non-empty strings of the names list, testing each item directly because JsonEntry
 * handles only objects.
 */
#include "content/names_loader.h"

#include "content/json_fields.h"
#include "platform/services/content_store.h"

namespace quizdown {

NamesLoad LoadNames(const platform::ContentStore& content) {
  NamesLoad load;
  const std::string path = kNamesFile;
  const std::optional<nlohmann::json> root = ReadJsonFile(content, path, load.errors);
  if (!root) return load;
  const nlohmann::json* names = TopLevelArray(*root, "names", path, load.errors);
  if (!names) return load;
  for (size_t i = 0; i < names->size(); ++i) {
    const nlohmann::json& value = (*names)[i];
    // The index is the place in the file, from 0; after a skipped item it no longer matches the
    // place in `load.names`.
    const std::string entry = "names[" + std::to_string(i) + "]";
    if (!value.is_string()) {
      load.errors.push_back({path, entry, "must be a string"});
    } else if (value.get_ref<const std::string&>().empty()) {
      load.errors.push_back({path, entry, "is empty"});
    } else {
      load.names.push_back(value.get_ref<const std::string&>());
    }
  }
  // Added on top of the reports for single items when none of them was usable.
  if (load.names.empty()) load.errors.push_back({path, "", "no names were loaded"});
  return load;
}

}  // namespace quizdown
