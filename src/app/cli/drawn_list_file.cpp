/*
 * Turns the list of what a frame drew into one JSON document and hands it to the atomic file
 * writer, whose result and error go back to the caller.
 */
#include "app/cli/drawn_list_file.h"

#include <nlohmann/json.hpp>

#include "platform/services/file_system.h"

namespace app {

bool WriteDrawnList(const std::string& path, const render::DrawnList& drawn, std::string* error) {
  // Made an array outright, so a frame that drew nothing gives [] and not null.
  nlohmann::json elements = nlohmann::json::array();
  for (const render::DrawnElement& e : drawn.elements)
    elements.push_back({{"kind", render::DrawnKindName(e.kind)},
                        {"name", e.name},
                        {"box", {e.box.min.x, e.box.min.y, e.box.max.x, e.box.max.y}},
                        {"textSize", e.textSize},
                        {"alpha", e.alpha},
                        {"mustRead", e.mustRead},
                        {"inWorld", e.inWorld}});
  const nlohmann::json document = {{"canvas", {drawn.canvas.x, drawn.canvas.y}},
                                   {"pixelsPerUnit", drawn.pixelsPerUnit},
                                   {"elements", std::move(elements)}};
  // Bytes in a name that are not valid UTF-8 become replacement characters; by default dump would
  // throw on them.
  return platform::WriteWholeFileAtomic(path, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace), error);
}

}  // namespace app
