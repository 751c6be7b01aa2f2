#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/box_shape.h"

namespace platform {

// BoxesOverlap for a pair of colliders, remembered with the boxes it was asked about. A body at rest
// (standing on a floor, waiting on a door) meets the same boxes, to the bit, step after step; the full
// separating-axis test of turned boxes is then answered from what was found before. Axis-aligned pairs
// are cheap to test and are not kept.
class BoxOverlapMemo {
 public:
  BoxOverlapMemo() : entries_(kEntries) {}

  // The same answer as BoxesOverlap(a, b, margin, contact); `serialA` and `serialB` name the two
  // colliders (numbers never given twice), in the order the boxes are passed.
  bool Overlap(uint32_t serialA, uint32_t serialB, const OrientedBox& a, const OrientedBox& b, float margin,
               BoxContact* contact);

 private:
  static constexpr size_t kEntries = 256;
  struct Entry {
    uint32_t serialA = 0, serialB = 0;  // 0: empty
    float margin = 0;
    OrientedBox a, b;
    bool overlap = false;
    BoxContact contact;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
