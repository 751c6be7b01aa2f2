/*
 * Collects the items drawn for one texture as pixel blocks with a border, until they are taken for
 * upload.
 */
#include "render/atlas_page.h"

#include <utility>

namespace render {

AtlasPage::Block& AtlasPage::Draw(AtlasPacker::Place place, int w, int h) {
  constexpr int edge = kGap / 2;
  // The reference handed back holds only until the next Draw or TakeBlocks, as the vector may move
  // its blocks.
  Block& b = blocks_.emplace_back();
  // A 10 x 8 item at (5, 5) becomes a 12 x 10 block at (4, 4).
  b.x = place.x - edge;
  b.y = place.y - edge;
  b.width = w + 2 * edge;
  b.height = h + 2 * edge;
  b.pixels.assign(static_cast<size_t>(b.width) * static_cast<size_t>(b.height) * static_cast<size_t>(channels_), 0);
  return b;
}

std::uint8_t* AtlasPage::Pixel(Block& block, int x, int y) const {
  constexpr int edge = kGap / 2;
  const size_t at = static_cast<size_t>(y + edge) * static_cast<size_t>(block.width) + static_cast<size_t>(x + edge);
  return &block.pixels[at * static_cast<size_t>(channels_)];
}

std::vector<AtlasPage::Block> AtlasPage::TakeBlocks() { return std::exchange(blocks_, {}); }

}  // namespace render
