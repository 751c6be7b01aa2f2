#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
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
  static constexpr int kEdgeRows = 2;  // the packer's gap

  // The pixels start as zeros that take no memory until something is drawn there: most of the page
  // stays empty in a run, and a page of 16 MB touched whole would cost that much at once.
  AtlasPage() : pixels_(Zeros()), packer_(kSize, kSize, 2) {}

  // Room for a w x h item; empty when the page is full.
  std::optional<AtlasPacker::Place> Reserve(int w, int h) { return packer_.Add(w, h); }
  std::uint8_t* Pixel(int x, int y) { return &pixels_.get()[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4]; }
  void MarkRows(int first, int end);

  // kSize x kSize RGBA, rows from the top.
  const std::uint8_t* pixels() const { return pixels_.get(); }
  // Rows changed since the last call, as [first, end); {0, 0} when none.
  std::pair<int, int> TakeDirtyRows();

 private:
  struct Free {
    void operator()(std::uint8_t* p) const { std::free(p); }
  };
  static std::unique_ptr<std::uint8_t, Free> Zeros() {
    // calloc: large zeroed blocks come straight from the system, mapped only as they are written.
    auto* p = static_cast<std::uint8_t*>(std::calloc(static_cast<size_t>(kSize) * kSize, 4));
    if (!p) throw std::bad_alloc();
    return std::unique_ptr<std::uint8_t, Free>(p);
  }
  std::unique_ptr<std::uint8_t, Free> pixels_;
  AtlasPacker packer_;
  int dirtyFirst_ = 0, dirtyEnd_ = 0;
};

}  // namespace render
