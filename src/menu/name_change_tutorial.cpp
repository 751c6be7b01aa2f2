/*
 * Decides from one stored count whether the name hint shows. Start shows it and adds one while the
 * count is below timesToShow; NameChanged lifts the count straight to that limit, which makes
 * later starts return early.
 */
#include "menu/name_change_tutorial.h"

#include "platform/game_object.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace quizdown {

void NameChangeTutorial::Start() {
  canvasGroup = gameObject().GetComponent<platform::VisibilityGroup>();
  const int shown = ReadPref(world().prefs(), ppNameChangeTutorial, 0);
  if (shown >= DIP::Tutorial::timesToShow) return;  // stays as laid out: hidden
  if (canvasGroup) canvasGroup->alpha = 1;
  WritePref(world().prefs(), ppNameChangeTutorial, shown + 1);
}

void NameChangeTutorial::HideForNow() {
  if (canvasGroup) canvasGroup->alpha = 0;
}

void NameChangeTutorial::NameChanged() {
  HideForNow();
  // A count already at or past the limit is left alone.
  if (ReadPref(world().prefs(), ppNameChangeTutorial, 0) < DIP::Tutorial::timesToShow)
    WritePref(world().prefs(), ppNameChangeTutorial, DIP::Tutorial::timesToShow);
}

}  // namespace quizdown
