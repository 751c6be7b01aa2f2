/*
 * A new text gets the table's size before insertion as its id: 0, 1, 2.
 */
#include "platform/interned_name.h"

#include <unordered_map>

namespace platform {

NameId InternName(const std::string& text) {
  static std::unordered_map<std::string, NameId> ids;
  const auto [it, added] = ids.try_emplace(text, static_cast<NameId>(ids.size()));
  return it->second;
}

}  // namespace platform
