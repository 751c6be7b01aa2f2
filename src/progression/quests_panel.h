#pragma once
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Animator;
class Button;
class Image;
class ParticleEffect;
class Text;
class VisibilityGroup;
}  // namespace platform

namespace quizdown {

// The menu screen with the three quest cells and their claim buttons.
class QuestsPanel : public platform::Component {
 public:
  static platform::Ref<QuestsPanel> Instance;  // the panel of the loaded menu scene
  static constexpr float firstRefreshDelay = 0.3f;

  // Scene data. The claim buttons call ClaimPressed with their slot number.
  platform::Ref<platform::VisibilityGroup> cgMenu;
  platform::Ref<platform::Animator> animatorA, animatorB, animatorC;
  platform::Ref<platform::Text> tTitleA, tTitleB, tTitleC;
  platform::Ref<platform::Text> tCoinsA, tCoinsB, tCoinsC;
  platform::Ref<platform::Text> tProgressA, tProgressB, tProgressC;
  platform::Ref<platform::Image> iProgressA, iProgressB, iProgressC;
  platform::Ref<platform::Button> bClaimA, bClaimB, bClaimC;
  platform::Ref<platform::ParticleEffect> psClaimA, psClaimB, psClaimC;
  platform::Color cInProgress;
  platform::Color cComplete;

  // One cell's elements, for scene builders wiring slot 0, 1 or 2 (A, B, C) in a loop.
  struct SlotView {
    platform::Animator* animator;
    platform::Text* title;
    platform::Text* coins;
    platform::Text* progress;
    platform::Image* bar;
    platform::Button* claim;
    platform::ParticleEffect* burst;
  };
  void SetSlot(int slot, const SlotView& view);

  void Awake() override { Instance = this; }
  void Start() override;

  void UpdateQuests();
  void ClaimPressed(int index);
  void QuestsPressed() { Show(); }
  void BackPressed() { Hide(); }
  void Show();
  void Hide();
};

}  // namespace quizdown
