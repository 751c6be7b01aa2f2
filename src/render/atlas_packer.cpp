#include "render/atlas_packer.h"

namespace render {

std::optional<AtlasPacker::Place> AtlasPacker::Add(int w, int h) {
  if (w <= 0 || h <= 0 || w + gap_ > width_ || h + gap_ > height_) return std::nullopt;
  const int needW = w + gap_, needH = h + gap_;
  // The lowest shelf it fits, wasting the least height.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < needH || shelf.used + needW > width_) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  // A much taller shelf would waste most of its row: open a new one while there is room.
  if (best && best->height > needH * 2 && nextY_ + needH <= height_) best = nullptr;
  if (!best) {
    if (nextY_ + needH > height_) {
      // Full: take any shelf with room after all.
      for (Shelf& shelf : shelves_)
        if (shelf.height >= needH && shelf.used + needW <= width_) {
          best = &shelf;
          break;
        }
      if (!best) return std::nullopt;
    } else {
      shelves_.push_back({nextY_, needH, 0});
      nextY_ += needH;
      best = &shelves_.back();
    }
  }
  const Place place{best->used + gap_ / 2, best->y + gap_ / 2};
  best->used += needW;
  return place;
}

}  // namespace render
