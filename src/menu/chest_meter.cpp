/*
 * Polls the shared chest on each LateUpdate and shows its progress as a clamped bar fill and a
 * whole percentage.
 */
#include "menu/chest_meter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/chest_manager.h"

namespace quizdown {

void ChestMeter::LateUpdate() {
  const ChestManager* chest = ChestManager::Instance.Get();
  // Keeps the division below from a zero maximum; the widgets then stay as they were.
  if (!chest || chest->maxProgression <= 0) return;
  const float fill = std::clamp(
      static_cast<float>(chest->currentProgression) / static_cast<float>(chest->maxProgression), 0.0f, 1.0f);
  if (iFill) iFill->fillAmount = fill;
  // Rounded down, so a nearly full chest does not read as full: 199 of 200 shows 99%.
  if (tPercent) tPercent->SetPlainText(std::to_string(static_cast<int>(std::floor(fill * 100))) + "%");
}

}  // namespace quizdown
