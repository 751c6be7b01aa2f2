/*
 * Answers overlap tests of turned boxes from a fixed table in which a newer question overwrites
 * the slot it lands on.
 */
#include "platform/physics/box_overlap_memo.h"

#include <cstddef>
#include <cstring>

namespace platform {

namespace {

// Everything the test reads, compared bit for bit: the fields up to and including the aligned flag.
constexpr size_t kCompared = offsetof(OrientedBox, axisAligned) + sizeof(bool);

bool SameBox(const OrientedBox& x, const OrientedBox& y) { return std::memcmp(&x, &y, kCompared) == 0; }

}  // namespace

bool BoxOverlapMemo::Overlap(uint32_t serialA, uint32_t serialB, const OrientedBox& a, const OrientedBox& b, float margin,
                             BoxContact* contact) {
  if (a.axisAligned && b.axisAligned) return BoxesOverlap(a, b, margin, contact);
  // Flipping the lowest bit for a positive margin gives one pair two slots, so the solver's test
  // at 0 and the later contact test do not evict each other.
  const size_t slot = (serialA * 2654435761u ^ serialB * 40503u ^ (margin > 0 ? 1u : 0u)) % kEntries;
  Entry& e = entries_[slot];
  if (e.serialA != serialA || e.serialB != serialB || std::memcmp(&e.margin, &margin, sizeof margin) != 0 || !SameBox(e.a, a) ||
      !SameBox(e.b, b)) {
    e.serialA = serialA;
    e.serialB = serialB;
    e.margin = margin;
    e.a = a;
    e.b = b;
    e.contact = BoxContact{};
    // The contact is worked out even when the caller passed null, as a later call may want it.
    e.overlap = BoxesOverlap(a, b, margin, &e.contact);
  }
  if (contact && e.overlap) *contact = e.contact;
  return e.overlap;
}

}  // namespace platform
