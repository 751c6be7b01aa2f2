/*
 * Defines how a toast card looks and sets up the objects that show such cards in a scene.
 * AddToastLayer makes sure the card template is registered, then creates a manager and a canvas
 * with an area for the cards. The manager is given the template's name and that area, which ties
 * the two halves together.
 */
#include "scenes/toast_layer.h"

#include "menu/menu_widgets.h"
#include "menu/toast_column.h"
#include "platform/game_object.h"
#include "platform/graphics/ui_style.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "progression/toast_manager.h"
#include "progression/toast_view.h"

namespace scenes {

using platform::GameObject;
using platform::TextAlignment;
using namespace quizdown;
using namespace quizdown::widgets;

namespace {
constexpr int kToastSortOrder = 10;  // above every other canvas of a scene
}  // namespace

void RegisterToastCard(platform::World& world) {
  // The builder captures nothing, so the registry can keep it after this call returns.
  world.registry().AddTemplate(kToastCardTemplate, [](GameObject& root) {
    auto& rect = root.AddComponent<platform::UiRect>();
    rect.sizeDelta = {900, 200};
    Panel(root, palette::white);
    auto& view = root.AddComponent<ToastView>();
    // The 140-unit disc leaves 30 above and below in the 200-unit card. It ends 170 from the left,
    // and the texts run from 200 to 870, 30 short of the right edge.
    GameObject& disc = Place(root, "Icon Disc", kLeft, {30, 0}, {140, 140});
    // A radius of 70, half the side, makes the square a circle.
    Panel(disc, palette::gold, 70, false);
    auto& icon = Place(disc, "Icon", kCenter, {0, 0}, {90, 90}).AddComponent<platform::Image>();
    icon.color = palette::white;
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    view.iSprite = &icon;
    view.spQuest = "builtin/tick";
    view.spShop = "builtin/coin";
    view.spMisc = "builtin/star";
    view.tTitle = &Caption(Place(root, "Title", kTopLeft, {200, -24}, {670, 80}), "", 56, palette::navy,
                           TextAlignment::MiddleLeft, CaptionStyle::OnPanel);
    view.tBody = &Caption(Place(root, "Body", kBottomLeft, {200, 24}, {670, 80}), "", 44, palette::navy,
                          TextAlignment::MiddleLeft, CaptionStyle::Body);
  });
}

// Each call creates another manager and canvas, so call it once per scene.
ToastManager& AddToastLayer(platform::World& w, float top) {
  // Brought by the first scene that shows toasts, so no scene family has to register it first.
  if (!w.registry().FindTemplate(kToastCardTemplate)) RegisterToastCard(w);
  auto& toasts = w.CreateObject("Toast Manager").AddComponent<ToastManager>();
  toasts.toastPrefab = {kToastCardTemplate};
  GameObject& overlay = w.CreateObject("Toast Canvas");
  overlay.AddComponent<platform::Canvas>().sortOrder = kToastSortOrder;
  // Up is positive, hence the minus to move down from the top edge. The area is as wide as a card,
  // and its 700 units hold three cards of 200 with 100 left for spacing.
  GameObject& toastArea = Place(overlay, "Toasts", kTop, {0, -top}, {900, 700});
  toastArea.AddComponent<ToastColumn>();
  toasts.toastParent = &toastArea;
  return toasts;
}

}  // namespace scenes
