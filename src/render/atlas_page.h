#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "render/atlas_packer.h"

namespace render {

// The one RGBA texture that pictures and letters share, so the interface and the world draw from a
// single texture: its pixels on the CPU, where items go, and which rows changed since the last upload.
class AtlasPage {
 public:
  static constexpr int kSize = 2048;

  AtlasPage() : pixels_(static_cast<size_t>(kSize) * kSize * 4, 0), packer_(kSize, kSize, 2) {}

  // Room for a w x h item; empty when the page is full.
  std::optional<AtlasPacker::Place> Reserve(int w, int h) { return packer_.Add(w, h); }
  std::uint8_t* Pixel(int x, int y) { return &pixels_[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4]; }
  void MarkRows(int first, int end);

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Rows changed since the last call, as [first, end); {0, 0} when none.
  std::pair<int, int> TakeDirtyRows();

 private:
  std::vector<std::uint8_t> pixels_;
  AtlasPacker packer_;
  int dirtyFirst_ = 0, dirtyEnd_ = 0;
};

}  // namespace render
