/*
 * Copies the slider's normalized value into the image's fill on each LateUpdate, and does nothing
 * while either reference is unset.
 */
#include "match/progress_bar_fill.h"

#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace quizdown {

void ProgressBarFill::LateUpdate() {
  if (slider && fill) fill->fillAmount = slider->normalizedValue();
}

}  // namespace quizdown
