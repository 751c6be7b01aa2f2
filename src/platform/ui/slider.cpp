/*
 * Turns pointer positions and set values into a constrained value: SetFromCanvasPoint finds the
 * fraction along the rect, SetNormalizedValue maps it to the range, and SetValue stores it and
 * notifies. The range fields are public and can change at any time, so value() constrains again on
 * each read.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "platform/game_object.h"
#include "platform/ui/ui_rect.h"

namespace platform {

float Slider::Constrain(float value) const {
  // Reversed limits are accepted, but std::clamp needs them in order.
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  float v = std::isnan(value) ? low : std::clamp(value, low, high);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float value) {
  const float before = this->value();
  value_ = Constrain(value);
  if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Also holds for reversed limits: from 10 to 0, value 8 gives -2 / -10 = 0.2.
  return (value() - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::SetFromCanvasPoint(Vec2 canvasPoint) {
  const UiRect* rect = gameObject().GetComponent<UiRect>();
  if (!rect) return;
  const glm::mat3 matrix = rect->CanvasMatrix();
  // A zero scale leaves no inverse, so the value stays.
  if (!(std::abs(glm::determinant(matrix)) > 1e-12f)) return;
  const Rect r = rect->CanvasRect();
  const Vec2 local = Vec2(glm::inverse(matrix) * Vec3(canvasPoint, 1));
  const Vec2 size = r.size();
  const Vec2 t = Vec2(size.x > 0 ? (local.x - r.min.x) / size.x : 0, size.y > 0 ? (local.y - r.min.y) / size.y : 0);
  switch (direction) {
    case Direction::LeftToRight: SetNormalizedValue(t.x); break;
    case Direction::RightToLeft: SetNormalizedValue(1 - t.x); break;
    case Direction::BottomToTop: SetNormalizedValue(t.y); break;
    case Direction::TopToBottom: SetNormalizedValue(1 - t.y); break;
  }
}

}  // namespace platform
