/*
 * Follows the leaderboard service's view request by polling it each frame and showing or hiding
 * the panel when the request and shown_ disagree. Each showing rebuilds the rows from the
 * service's entries, so scores that arrive while the view is open appear at the next opening.
 * Close ends the request as well as hiding the panel.
 */
#include "menu/leaderboard_view.h"

#include <algorithm>
#include <vector>

#include "menu/country_manager.h"
#include "menu/menu_widgets.h"
#include "platform/format.h"
#include "platform/game_object.h"
#include "platform/services/leaderboard.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace quizdown {

// Sets the group explicitly both ways: shown_ starts false, so Update alone would never hide a
// group that the scene left visible.
void LeaderboardView::Start() {
  if (world().leaderboard().IsViewRequested())
    Show();
  else
    Hide();
}

void LeaderboardView::Update() {
  const bool requested = world().leaderboard().IsViewRequested();
  if (requested && !shown_) Show();
  if (!requested && shown_) Hide();
}

void LeaderboardView::Close() {
  // The request must end too, or the next Update would find it still standing and show the view
  // again.
  world().leaderboard().CloseView();
  Hide();
}

platform::VisibilityGroup* LeaderboardView::Group() const {
  return gameObject().GetComponent<platform::VisibilityGroup>();
}

void LeaderboardView::Show() {
  shown_ = true;
  Fill();
  if (auto* group = Group()) group->Show();
}

void LeaderboardView::Hide() {
  shown_ = false;
  if (auto* group = Group()) group->Hide();
}

void LeaderboardView::Fill() {
  if (!rowParent) return;
  // Walks a copy of the child list, so destroying rows cannot disturb the loop.
  for (platform::Transform* child : std::vector<platform::Transform*>(rowParent->transform().children()))
    world().Destroy(child->gameObject());

  std::vector<platform::Leaderboard::Entry> entries = world().leaderboard().Entries(leaderboardId);
  // Highest score first, with ties left in the service's order. The cut to maxRows has to come
  // after the sort, or a high score late in the list could be lost.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  if (entries.size() > static_cast<size_t>(maxRows)) entries.resize(static_cast<size_t>(maxRows));
  if (tEmpty) tEmpty->gameObject().SetActive(entries.empty());

  using namespace widgets;
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    platform::GameObject& row =
        Row(*rowParent, "Row " + std::to_string(i + 1), static_cast<float>(i) * (rowHeight + rowGap), rowHeight);
    // A landscape screen has room for two columns of half the rows, not for the rows' height.
    const int rowsPerColumn = (maxRows + landscapeColumns - 1) / landscapeColumns;
    // With 6 rows in 2 columns each column holds 3. Row index 4 gets column 4 / 3 = 1, so it
    // starts at half the width, and 4 % 3 = 1 puts it one step, 166, down. The division must stay
    // in integers until the cast.
    const float column = static_cast<float>(static_cast<int>(i) / rowsPerColumn) / landscapeColumns;
    row.GetComponent<platform::UiRect>()->landscape = platform::UiPlacement{
        {column, 1}, {column + 1.0f / landscapeColumns, 1}, {0.5f, 1},
        {0, -static_cast<float>(static_cast<int>(i) % rowsPerColumn) * (rowHeight + rowGap)}, {-rowGap, rowHeight}};
    Panel(row, i % 2 == 0 ? palette::white : palette::paleBlue, 28, false);
    // The rank is the position in the list, so equal scores still get different numbers.
    Caption(Place(row, "Rank", kLeft, {24, 0}, {90, rowHeight}), std::to_string(i + 1), 56, palette::navy,
            platform::TextAlignment::MiddleCenter, CaptionStyle::OnPanel);
    auto& flag = Place(row, "Flag", kLeft, {130, 0}, {130, 88}).AddComponent<platform::Image>();
    flag.sprite = entry.countryId.empty() ? "" : CountryManager::GetFlagById(entry.countryId);
    flag.preserveAspect = true;
    // An entry without a country hides its flag, but the name keeps its place so the columns stay
    // aligned.
    flag.gameObject().SetActive(!entry.countryId.empty());
    // Names are typed by players: shown as typed, never as markup.
    Caption(Place(row, "Name", kLeft, {280, 0}, {410, rowHeight}), "", 48, palette::navy,
            platform::TextAlignment::MiddleLeft, CaptionStyle::Body)
        .SetPlainText(entry.playerName);
    Caption(Place(row, "Score", kRight, {-24, 0}, {170, rowHeight}), platform::FormatN0(static_cast<double>(entry.score)),
            56, palette::deepBlue, platform::TextAlignment::MiddleRight, CaptionStyle::OnPanel);
  }
}

}  // namespace quizdown
