/*
 * Keeps the debug text lines added while the overlay is shown.
 */
#include "platform/debug_overlay.h"

#include <utility>

namespace platform {

void DebugOverlay::Label(Vec2 position, Vec2 size, std::string text) {
  if (!shown) return;
  lines_.push_back({position, size, std::move(text)});
}

}  // namespace platform
