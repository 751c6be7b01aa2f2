#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Button;
class GameObject;
class Text;
class UiRect;
}  // namespace platform

namespace quizdown {

// The country selector's screen: the flag grid is far taller than a phone, so it shows one page of rows
// at a time; it can be closed only once a country is chosen, since no match starts without one.
class CountrySelectorPanel : public platform::Component {
 public:
  // Scene data. The grid holds one cell per country, in the table's order, `columns` to a row.
  platform::Ref<platform::UiRect> grid;
  int columns = 4;
  int rowsPerPage = 6;
  int landscapeRowsPerPage = 3;  // on a landscape screen, whose window is lower
  float rowHeight = 220;
  platform::Ref<platform::Text> tPage;
  platform::Ref<platform::Button> bPrevious;
  platform::Ref<platform::Button> bNext;
  platform::Ref<platform::Button> bClose;

  // Opens on the page of the chosen country, or the first.
  void OnEnable() override;
  void Update() override;

  void NextPage() { ShowPage(page_ + 1); }
  void PreviousPage() { ShowPage(page_ - 1); }
  // Clamped to the pages there are.
  void ShowPage(int page);
  void Close();

  int page() const { return page_; }
  int pageCount() const;
  // The rows a page shows on the screen as it is now.
  int RowsPerPage() const;

 private:
  std::vector<platform::GameObject*> Cells() const;
  int page_ = 0;
  int shownRowsPerPage_ = 0;
};

}  // namespace quizdown
