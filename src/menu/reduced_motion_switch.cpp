/*
 * Resolves the reduced motion setting, hands it to the world and mirrors it in the button's tint
 * and caption. Start and Pressed both end in UpdateUI, which reads the world's value back.
 */
#include "menu/reduced_motion_switch.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace quizdown {

void ReducedMotionSwitch::Apply(platform::World& world) {
  bool reduced = DIP::Motion::reducedByDefault;
  if (HasPref(world.prefs(), ppReducedMotion)) reduced = ReadPref(world.prefs(), ppReducedMotion, 0) == 1;
  if (DIP::Motion::reducedForRun) reduced = *DIP::Motion::reducedForRun;
  world.SetReducedMotion(reduced);
}

void ReducedMotionSwitch::Start() {
  Apply(world());
  UpdateUI();
}

void ReducedMotionSwitch::Pressed() {
  // Flips the setting in force, not the stored one: if a run's flag turned it on over a stored 0,
  // a press turns it off.
  const bool reduced = !world().reducedMotion();
  WritePref(world().prefs(), ppReducedMotion, reduced ? 1 : 0);
  // The player's own choice now: it outlasts a flag given for this run.
  DIP::Motion::reducedForRun.reset();
  world().SetReducedMotion(reduced);
  UpdateUI();
}

void ReducedMotionSwitch::UpdateUI() {
  const bool reduced = world().reducedMotion();
  if (iButton) iButton->color = reduced ? cOn : cOff;
  if (tCaption) tCaption->SetPlainText(reduced ? "REDUCED MOTION ON" : "REDUCED MOTION OFF");
}

}  // namespace quizdown
