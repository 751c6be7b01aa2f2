/*
 * Plays the part of an ad network with spawned placeholder screens. Both full-screen requests go
 * through ShowScreen, which ties the screen's closing to the caller's callback and then removes
 * the screen. Banner calls draw nothing themselves: they switch the facade's banner state and
 * answer at once.
 */
#include "publisher/advertisement/debug_advertisement_manager.h"

#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/world.h"
#include "publisher/advertisement/advertisement_facade.h"
#include "publisher/quorvel.h"

namespace quizdown {

void DebugAdvertisementManager::Initialize() {
  // The facade's banner routine waits for this flag, so it would never ask for a banner if the
  // flag stayed false.
  IsInitialized = true;
  platform::Log::Info("Debug advertisement manager in use, nothing to initialize");
}

void DebugAdvertisementManager::ShowScreen(DebugAdScreen::Kind kind, float hideTimer, std::function<void(bool)> onClosed) {
  platform::GameObject* copy = world_.Spawn(DebugInterstitial);
  DebugAdScreen* screen = copy ? copy->GetComponent<DebugAdScreen>() : nullptr;
  if (!screen) {
    platform::Log::Error(std::string("The template ") + DebugInterstitial + " has no debug ad screen.");
    // The caller still gets an answer and is not left waiting for a screen that never opened.
    if (onClosed) onClosed(false);
    return;
  }
  // The screen has to survive a scene change, or the caller could go unanswered.
  world_.DontDestroyOnLoad(*copy);
  platform::Ref<platform::GameObject> shown(copy);
  screen->onClosed = [this, shown, onClosed = std::move(onClosed)](bool success) {
    if (onClosed) onClosed(success);
    // The caller's callback has run first and may have removed the screen, hence the test.
    if (shown) world_.Destroy(*shown);
  };
  screen->SetUp(kind, hideTimer);
}

void DebugAdvertisementManager::ShowInterstitial(std::function<void(bool)> onShown) {
  ShowScreen(DebugAdScreen::Kind::Interstitial, interstitialHideTimer, std::move(onShown));
}

void DebugAdvertisementManager::ShowRewardedVideo(std::function<void(bool)> onRewardedFinished) {
  ShowScreen(DebugAdScreen::Kind::RewardedVideo, rewardedVideoHideTimer, std::move(onRewardedFinished));
}

void DebugAdvertisementManager::ShowBanner(std::function<void()> onShown) {
  if (auto* facade = QuorvelSDK::Advertisement()) facade->SetBannerDisplayed(true);
  if (onShown) onShown();
}

void DebugAdvertisementManager::HideBanner(std::function<void()> onHidden) {
  if (auto* facade = QuorvelSDK::Advertisement()) facade->SetBannerDisplayed(false);
  if (onHidden) onHidden();
}

void DebugAdvertisementManager::ShowTestSuite() { platform::Log::Warning("Editor cannot show mediation test"); }

void DebugAdvertisementManager::RefreshUserConsent(bool) {
  platform::Log::Warning("Mediation GDPR updated, re-fetching Banners/Inters/Rewarded!");
}

}  // namespace quizdown
