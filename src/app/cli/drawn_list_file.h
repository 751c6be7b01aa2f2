#pragma once
#include <string>

#include "render/drawn_list.h"

namespace app {

// Writes what a frame drew as JSON, for tests and tools that look at a screenshot beside it: the canvas
// (units, origin bottom left), the screen pixels a unit spans, and each element's kind, name and box.
bool WriteDrawnList(const std::string& path, const render::DrawnList& drawn, std::string* error);

}  // namespace app
