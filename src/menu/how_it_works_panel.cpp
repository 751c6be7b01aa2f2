/*
 * Refreshes the page's text before showing its visibility group, so a reopened page has current
 * numbers; a missing label or group is skipped.
 */
#include "menu/how_it_works_panel.h"

#include "menu/how_it_works_text.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"

namespace quizdown {

platform::VisibilityGroup* HowItWorksPanel::Group() { return gameObject().GetComponent<platform::VisibilityGroup>(); }

void HowItWorksPanel::Show() {
  if (tBody) tBody->SetPlainText(HowItWorksText());
  if (auto* group = Group()) group->Show();
}

void HowItWorksPanel::Hide() {
  if (auto* group = Group()) group->Hide();
}

}  // namespace quizdown
