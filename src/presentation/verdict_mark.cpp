/*
 * Show fills in the mark and word, reveals them through the object's visibility group and sets a
 * timer that hides them again.
 */
#include "presentation/verdict_mark.h"

#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"

namespace quizdown {

// Found or added on demand, so Show, Hide and shown work even before Awake has run.
platform::VisibilityGroup& VerdictMark::Group() {
  auto* group = gameObject().GetComponent<platform::VisibilityGroup>();
  if (!group) {
    group = &gameObject().AddComponent<platform::VisibilityGroup>();
    group->alpha = 0;
  }
  // It tells, never takes a press.
  group->interactable = false;
  group->blocksInput = false;
  return *group;
}

void VerdictMark::Awake() { Group(); }

void VerdictMark::Show(bool right) {
  const platform::Color colour = right ? cRight : cWrong;
  if (iMark) {
    iMark->sprite = right ? kTick : kCross;
    iMark->color = colour;
  }
  if (tWord) {
    tWord->SetPlainText(right ? rightWord : wrongWord);
    tWord->color = colour;
  }
  Group().alpha = 1;
  // Drops the timer of an earlier Show, which would otherwise hide this verdict before its own
  // time is up.
  CancelInvoke("HideVerdict");
  if (showSeconds > 0) Invoke("HideVerdict", showSeconds, [this] { Hide(); });
}

void VerdictMark::Hide() { Group().alpha = 0; }

bool VerdictMark::shown() { return Group().alpha > 0; }

}  // namespace quizdown
