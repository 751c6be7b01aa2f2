/*
 * Lays out the active children again every late update, in child order, so the column closes up
 * when a card goes away.
 */
#include "menu/toast_column.h"

#include "platform/game_object.h"
#include "platform/ui/ui_rect.h"

namespace quizdown {

void ToastColumn::LateUpdate() {
  float top = 0;
  for (platform::Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    auto* rect = child->gameObject().GetComponent<platform::UiRect>();
    if (!rect) continue;
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -top};
    // With a spacing of 24, a first card 100 high puts the second at -124.
    top += rect->sizeDelta.y + spacing;
  }
}

}  // namespace quizdown
