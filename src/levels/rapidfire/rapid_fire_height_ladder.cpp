/*
 * Redraws the gauge every late update in two passes. The first finds the top from all contestants,
 * and only then can the second place a marker, as its share of that top times the track's height.
 */
#include "levels/rapidfire/rapid_fire_height_ladder.h"

#include <algorithm>
#include <string>

#include "levels/rapidfire/rapid_fire_contestant.h"
#include "platform/transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace quizdown {

void RapidFireHeightLadder::LateUpdate() {
  if (!track) return;
  float top = minTop;
  for (const Lane& lane : lanes)
    if (lane.contestant) top = std::max(top, lane.contestant->transform().position().y * headroom);
  const float height = track->CanvasRect().height();
  for (const Lane& lane : lanes) {
    if (!lane.contestant || !lane.marker) continue;
    // With a headroom of 1.15, a leader at 40 makes the top 46 and its share about 0.87. A
    // contestant sunk below zero stays at the bottom.
    const float share = std::clamp(lane.contestant->transform().position().y / top, 0.0f, 1.0f);
    lane.marker->anchoredPosition.y = share * height;
    const std::string score = std::to_string(lane.contestant->levelScore);
    if (lane.score && lane.score->text != score) lane.score->SetPlainText(score);
  }
}

}  // namespace quizdown
