#pragma once
#include <string>

#include "platform/math.h"

namespace render {

// A picture in the atlas: the texture coordinates of its bottom-left and top-right corners, and its
// size in pixels (for keeping proportions). A distance-field sprite holds, in its alpha, the distance
// to its outline as letters do (drawn the way text is, tinted, sharp at any size); others are colour.
struct SpriteInfo {
  bool found = false;
  bool distanceField = false;
  platform::Vec2 uvMin{0}, uvMax{0};
  platform::Vec2 pixelSize{1};
};

// Where geometry gets its pictures by content name.
class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  // Loaded on first use; not found (with one warning) when it cannot be.
  virtual SpriteInfo Sprite(const std::string& name) = 0;
  // A patch of plain white, for everything drawn in a plain colour.
  virtual SpriteInfo White() = 0;
};

}  // namespace render
