#pragma once
// Easing curves: progress 0..1 in, shaped progress out (0 at the start, exactly 1 at the end).
namespace platform {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InSine,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  InOutCirc,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// The eased value of progress t (clamped to 0..1). Back and elastic curves leave 0..1 in between.
float Eased(Ease ease, float t);

}  // namespace platform
