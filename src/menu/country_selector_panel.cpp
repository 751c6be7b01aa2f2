/*
 * Pages a tall grid of country cells by sliding the grid past the top of its parent and switching
 * off the cells of other pages. Opening the panel, stepping a page and turning the screen all go
 * through ShowPage, which records the page and its row count. Update compares that row count with
 * the live screen to notice a turn.
 */
#include "menu/country_selector_panel.h"

#include <algorithm>
#include <string>

#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace quizdown {

std::vector<platform::GameObject*> CountrySelectorPanel::Cells() const {
  std::vector<platform::GameObject*> cells;
  if (!grid) return cells;
  for (platform::Transform* child : grid->transform().children()) cells.push_back(&child->gameObject());
  return cells;
}

int CountrySelectorPanel::RowsPerPage() const {
  return std::max(platform::IsLandscape(world()) ? landscapeRowsPerPage : rowsPerPage, 1);
}

int CountrySelectorPanel::pageCount() const {
  const int perPage = std::max(columns, 1) * RowsPerPage();
  const int cells = static_cast<int>(Cells().size());
  // Rounds up so a part-filled page counts: 50 cells at 4 columns by 6 rows give (50 + 23) / 24 =
  // 3. An empty grid still has one page, which keeps the clamp in ShowPage valid.
  return std::max(1, (cells + perPage - 1) / perPage);
}

void CountrySelectorPanel::OnEnable() {
  int index = 0;
  if (CountryManager::myCountry) {
    const auto& table = CountryManager::staticCountries;
    for (size_t i = 0; i < table.size(); ++i)
      if (table[i].id == CountryManager::myCountry->id) index = static_cast<int>(i);
  }
  // Cells follow the table's order, so a table index is also a cell index: country 30 with 24
  // cells a page opens page 1, shown as "2 / 3" when there are 50.
  ShowPage(index / (std::max(columns, 1) * RowsPerPage()));
}

void CountrySelectorPanel::ShowPage(int page) {
  const int pageRows = RowsPerPage();
  shownRowsPerPage_ = pageRows;
  page_ = std::clamp(page, 0, pageCount() - 1);
  const std::vector<platform::GameObject*> cells = Cells();
  const int perRow = std::max(columns, 1);
  const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
  if (grid) {
    // The grid spreads its rows over its own height: make that rowHeight a row and slide the page's rows
    // into the window at the top of the parent.
    grid->anchorMin = {0, 1};
    grid->anchorMax = {1, 1};
    grid->pivot = {0.5f, 1};
    grid->sizeDelta = {grid->sizeDelta.x, static_cast<float>(rows) * rowHeight};
    // Page 1 of 6 rows at height 220 moves the grid up by 1320, which brings row 6 to the top.
    grid->anchoredPosition = {grid->anchoredPosition.x, static_cast<float>(page_ * pageRows) * rowHeight};
  }
  const int firstRow = page_ * pageRows;
  for (size_t i = 0; i < cells.size(); ++i) {
    const int row = static_cast<int>(i) / perRow;
    cells[i]->SetActive(row >= firstRow && row < firstRow + pageRows);
  }
  if (tPage) tPage->SetPlainText(std::to_string(page_ + 1) + " / " + std::to_string(pageCount()));
  if (bPrevious) bPrevious->interactable = page_ > 0;
  if (bNext) bNext->interactable = page_ < pageCount() - 1;
}

void CountrySelectorPanel::Update() {
  // A turned screen shows another number of rows: keep the first row shown on the page.
  if (RowsPerPage() != shownRowsPerPage_) ShowPage(page_ * shownRowsPerPage_ / RowsPerPage());
  // Checked every frame, so the button comes alive as soon as a country is chosen.
  if (bClose) bClose->interactable = CountryManager::myCountry.has_value();
}

void CountrySelectorPanel::Close() {
  if (CountryManager::myCountry) gameObject().SetActive(false);
}

}  // namespace quizdown
