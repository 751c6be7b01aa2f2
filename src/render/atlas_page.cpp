#include "render/atlas_page.h"

#include <algorithm>

namespace render {

void AtlasPage::MarkRows(int first, int end) {
  if (end <= first) return;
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
