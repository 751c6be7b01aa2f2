/*
 * Declares an ad network that needs no real provider: it reports both full-screen formats as
 * available and opens the same template for each, with a longer count-down for the rewarded video.
 * The world is held by reference for spawning and destroying the screens, so it must outlive the
 * manager.
 */
#pragma once
#include "publisher/advertisement/advertisement_base.h"
#include "publisher/advertisement/debug_ad_screen.h"

namespace platform {
class World;
}

namespace quizdown {

// An ad network for trying the gateway: placeholder screens instead of advertisements, always available.
class DebugAdvertisementManager : public AdvertisementBase {
 public:
  static constexpr const char* DebugInterstitial = "Debug/DebugInterstitial";
  // Seconds before the hide button unlocks, handed to the screen through ShowScreen.
  static constexpr float interstitialHideTimer = 3;
  static constexpr float rewardedVideoHideTimer = 7;

  DebugAdvertisementManager(platform::World& world, const GameInfos* configuration)
      : AdvertisementBase(configuration), world_(world) {}

  void Initialize() override;
  bool IsInterstitialAvailable() override { return true; }
  void ShowInterstitial(std::function<void(bool)> onShown) override;
  bool IsRewardedVideoAvailable() override { return true; }
  void ShowRewardedVideo(std::function<void(bool)> onRewardedFinished) override;
  void ShowBanner(std::function<void()> onShown) override;
  void HideBanner(std::function<void()> onHidden) override;
  void ShowTestSuite() override;
  void RefreshUserConsent(bool result) override;

 private:
  void ShowScreen(DebugAdScreen::Kind kind, float hideTimer, std::function<void(bool)> onClosed);
  platform::World& world_;
};

}  // namespace quizdown
