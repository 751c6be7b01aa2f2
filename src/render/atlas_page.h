#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "render/atlas_packer.h"

namespace render {

// One texture of the atlas: where items go on it, and the items drawn since the last upload, each a
// small block of its own. Nothing of the page is kept on the CPU once a block has been sent: the GPU's
// copy is the only one. Letters and the built-in icons are distance fields and take one channel;
// pictures take four (RGBA, premultiplied).
class AtlasPage {
 public:
  static constexpr int kGap = 2;  // the packer's gap: an item owns kGap / 2 pixels all round

  // A block to send: the item and the gap around it, zeros there, as filtering reads just past the
  // item's edge and the texture starts undefined.
  struct Block {
    int x = 0, y = 0, width = 0, height = 0;  // on the page, gap included
    std::vector<std::uint8_t> pixels;         // width x height x channels, rows from the top
  };

  AtlasPage(int width, int height, int channels) : packer_(width, height, kGap), channels_(channels) {}

  // Room for a w x h item; empty when the page is full.
  std::optional<AtlasPacker::Place> Reserve(int w, int h) { return packer_.Add(w, h); }
  // A zeroed w x h item at `place` (from Reserve), to be written through Pixel before the next upload.
  Block& Draw(AtlasPacker::Place place, int w, int h);
  // The pixel (x, y) of the item a block holds, x and y from its top left.
  std::uint8_t* Pixel(Block& block, int x, int y) const;
  // The blocks drawn since the last call, oldest first.
  std::vector<Block> TakeBlocks();

  int width() const { return packer_.width(); }
  int height() const { return packer_.height(); }
  int channels() const { return channels_; }

 private:
  AtlasPacker packer_;
  int channels_;
  std::vector<Block> blocks_;
};

}  // namespace render
