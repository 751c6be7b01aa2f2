/*
 * Turns collider tags into answer zones and keeps the zone the arrow tip is in. Trigger events
 * update the record as the tip enters and leaves zones, while ZoneUnderTip measures the overlap
 * afresh and overwrites that record.
 */
#include "levels/windup/wind_up_arrow_behavior.h"

#include <string>

#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_shape.h"
#include "platform/world.h"

namespace quizdown {

namespace {

constexpr const char* kZonePrefix = "Wind Up Answer ";
// The length of kZonePrefix with its trailing space; the two must change together.
constexpr size_t kZonePrefixLength = 15;

}  // namespace

int WindUpArrowBehavior::ZoneOfTag(const std::string& tag) {
  // Exactly one character may follow the prefix, so "Wind Up Answer 12" gives -1 rather than zone
  // 2.
  if (tag.size() != kZonePrefixLength + 1 || tag.compare(0, kZonePrefixLength, kZonePrefix) != 0) return -1;
  const char digit = tag.back();
  return digit >= '0' && digit <= '3' ? digit - '0' : -1;
}

void WindUpArrowBehavior::OnTriggerEnter(platform::BoxCollider& other) {
  const int zone = ZoneOfTag(other.gameObject().tag());
  if (zone >= 0) currentlyPointedAt = zone;
}

void WindUpArrowBehavior::OnTriggerExit(platform::BoxCollider& other) {
  // Leaving any zone means pointing at none: zones do not overlap.
  if (ZoneOfTag(other.gameObject().tag()) >= 0) currentlyPointedAt = -1;
}

int WindUpArrowBehavior::ZoneUnderTip() {
  const platform::BoxCollider* tip = gameObject().GetComponent<platform::BoxCollider>();
  // Without an enabled tip collider there is nothing to measure, so the last trigger record
  // stands.
  if (!tip || !tip->enabled()) return currentlyPointedAt;
  int zone = -1;
  world().ForEachObjectOfType<platform::BoxCollider>([&](const platform::BoxCollider* other) {
    if (zone >= 0 || other == tip || !other->enabled()) return;
    const int candidate = ZoneOfTag(other->gameObject().tag());
    if (candidate >= 0 && platform::BoxesOverlap(tip->worldBox(), other->worldBox(), 0)) zone = candidate;
  });
  currentlyPointedAt = zone;
  return zone;
}

}  // namespace quizdown
