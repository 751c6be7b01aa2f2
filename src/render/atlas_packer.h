#pragma once
#include <optional>
#include <vector>

namespace render {

// Places rectangles in a fixed-size texture, shelf by shelf (rows as tall as their tallest item), with a
// gap between items so filtering never bleeds a neighbour in. Items are placed once and never move.
class AtlasPacker {
 public:
  struct Place {
    int x = 0, y = 0;
  };

  AtlasPacker(int width, int height, int gap = 2) : width_(width), height_(height), gap_(gap) {}

  // Where a w x h item goes; empty when it does not fit any more.
  std::optional<Place> Add(int w, int h);
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  int width_, height_, gap_;
  std::vector<Shelf> shelves_;
  int nextY_ = 0;
};

}  // namespace render
