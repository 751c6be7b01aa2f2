#include "progression/toast_view.h"

#include "platform/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "progression/toast_manager.h"

namespace quizdown {

void ToastView::Start() { transform().SetLocalScale(platform::Vec3(0)); }

void ToastView::SetToast(const Toast& toast) {
  if (iSprite) {
    switch (toast.toastType) {
      case Toast::ToastType::MISC:
        iSprite->sprite = spMisc;
        break;
      case Toast::ToastType::SHOP:
        iSprite->sprite = spShop;
        break;
      case Toast::ToastType::QUEST:
        iSprite->sprite = spQuest;
        break;
    }
  }
  if (tTitle) tTitle->SetRichText(toast.title);
  if (tBody) tBody->SetRichText(toast.body);
  // Zero before the grow-in reads its start: a card raised from an update, a timed sequence or a delayed
  // call has its first frame (which zeroes it too) only after the tween has begun.
  transform().SetLocalScale(platform::Vec3(0));
  StartRoutine(_Display());
}

platform::Routine ToastView::_Display() {
  auto& tweens = world().tweens();
  // Real time throughout: the victory slow motion must not stretch the card.
  tweens.Sequence()
      ->Append(tweens.Scale(transform(), 1.0f, inDur)->SetEase(platform::Ease::InCirc))
      ->AppendInterval(holdDur)
      ->Append(tweens.Scale(transform(), 0.0f, outDur)->SetEase(platform::Ease::InCirc))
      ->SetUpdateRealtime(true);
  co_await platform::WaitForSecondsRealtime(lifeDur);
  if (ToastManager::Instance) ToastManager::Instance->OnToastExpired();
  world().Destroy(gameObject());
}

}  // namespace quizdown
