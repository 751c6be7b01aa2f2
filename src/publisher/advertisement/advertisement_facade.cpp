/*
 * Forwards ad requests to the internal manager, looked up anew on each call; requests that carry a
 * result get false when there is none. A banner takes a longer path: a routine waits until the
 * network has started, asks for the banner and, once it is reported shown, switches on a
 * background spawned in Awake. The displayed flag and that background change together in
 * SetBannerDisplayed.
 */
#include "publisher/advertisement/advertisement_facade.h"

#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/world.h"
#include "publisher/advertisement/internal_advertisement_manager.h"
#include "publisher/quorvel.h"

namespace quizdown::Quorvel::OrrexSDK::Advertisement {

namespace {

Internal::Advertisement::AdvertisementManager* Internal() { return QuorvelInternal::Advertisement(); }

}  // namespace

void AdvertisementManager::Awake() {
  platform::GameObject* background = world().Spawn(bannerBackgroundTemplate);
  if (!background) return;
  // The background outlives scene changes, so OnDestroy has to remove it explicitly.
  world().DontDestroyOnLoad(*background);
  auto images = background->GetComponentsInChildren<platform::Image>(true);
  if (!images.empty()) {
    if (auto* rect = images.front()->gameObject().GetComponent<platform::UiRect>()) {
      const QuorvelCustomConstants* constants = QuorvelInternal::ConfigurationConstants();
      // Without constants the struct's own default height, 200, applies.
      rect->sizeDelta.y = static_cast<float>(constants ? constants->BannerHeight : QuorvelCustomConstants{}.BannerHeight);
    }
  }
  background->SetActive(false);
  bannerBackground_ = background;
}

void AdvertisementManager::OnDestroy() {
  if (bannerBackground_) world().Destroy(*bannerBackground_);
}

void AdvertisementManager::SetBannerDisplayed(bool displayed) {
  if (displayed == _bannerDisplayed) return;
  _bannerDisplayed = displayed;
  if (bannerBackground_) bannerBackground_->SetActive(displayed);
}

void AdvertisementManager::Initialize() {
  if (auto* internal = Internal()) internal->Initialize();
}

void AdvertisementManager::ShowBanner(std::function<void()> onDone) { StartRoutine(_ShowBannerWhenReady(std::move(onDone))); }

void AdvertisementManager::ShowBanner(platform::Color, std::function<void()> onDone) { ShowBanner(std::move(onDone)); }

// MayAskNetwork also starts a network the player has agreed to, which is what lets the wait below
// end. After a refusal the routine stops and onDone is never called.
platform::Routine AdvertisementManager::_ShowBannerWhenReady(std::function<void()> onDone) {
  // A refusal is told at once; a network that is starting is waited for.
  if (Internal() && !Internal()->MayAskNetwork()) co_return;
  co_await platform::WaitUntil([] { return Internal() && Internal()->IsSdkInitialized(); });
  // The network may answer after this component is gone, and onDone runs before the flag is set,
  // so the callback tests a Ref at that point instead of relying on this.
  platform::Ref<AdvertisementManager> self(this);
  Internal()->ShowBanner([self, onDone = std::move(onDone)] {
    if (onDone) onDone();
    if (self) self->SetBannerDisplayed(true);
  });
}

void AdvertisementManager::HideBanner() {
  if (auto* internal = Internal()) internal->HideBanner({});
  // Cleared at once, without waiting for the network to confirm.
  SetBannerDisplayed(false);
}

void AdvertisementManager::ShowInterstitial(std::function<void(bool)> onDone) {
  if (auto* internal = Internal())
    internal->ShowInterstitial(std::move(onDone));
  else if (onDone)
    onDone(false);
}

void AdvertisementManager::ShowRewardedVideo(std::function<void(bool)> rewardedFinished) {
  if (auto* internal = Internal())
    internal->ShowRewardedVideo(std::move(rewardedFinished));
  else if (rewardedFinished)
    rewardedFinished(false);
}

bool AdvertisementManager::IsInterstitialAvailable() { return Internal() && Internal()->IsInterstitialAvailable(); }

bool AdvertisementManager::IsRewardedVideoAvailable() { return Internal() && Internal()->IsRewardedVideoAvailable(); }

void AdvertisementManager::ShowTestSuite() {
  if (auto* internal = Internal()) internal->ShowTestSuite();
}

}  // namespace quizdown::Quorvel::OrrexSDK::Advertisement
