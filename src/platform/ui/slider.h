#pragma once
#include "platform/math.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

// A value in [minValue, maxValue]; pressing and dragging across its rect sets it from the pointer.
class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  UiEvent<float> onValueChanged;

  // Clamped to the current range (and rounded with wholeNumbers).
  float value() const { return Constrain(value_); }
  void SetValue(float value);  // onValueChanged when it changes
  void SetValueWithoutNotify(float value) { value_ = Constrain(value); }
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  bool isDragging() const { return dragging_; }

 private:
  friend class UiSystem;
  float Constrain(float value) const;
  // Sets the value from a drawn canvas point over the slider's rect.
  void SetFromCanvasPoint(Vec2 canvasPoint);

  float value_ = 0;
  bool dragging_ = false;
};

}  // namespace platform
