#include "render/atlas_page.h"

#include <algorithm>

namespace render {

void AtlasPage::MarkRows(int first, int end) {
  if (end <= first) return;
  // The gap rows around an item go too: the texture starts undefined, and filtering reads just past the edge.
  first = std::max(0, first - kEdgeRows);
  end = std::min(kSize, end + kEdgeRows);
  if (dirtyFirst_ == dirtyEnd_) {
    dirtyFirst_ = first;
    dirtyEnd_ = end;
  } else {
    dirtyFirst_ = std::min(dirtyFirst_, first);
    dirtyEnd_ = std::max(dirtyEnd_, end);
  }
}

std::pair<int, int> AtlasPage::TakeDirtyRows() {
  const auto rows = std::make_pair(dirtyFirst_, dirtyEnd_);
  dirtyFirst_ = dirtyEnd_ = 0;
  return rows;
}

}  // namespace render
