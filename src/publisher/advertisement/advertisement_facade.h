#pragma once
#include <functional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class GameObject;
}

namespace quizdown::Quorvel::OrrexSDK::Advertisement {

// The one entry point for advertising: banner, interstitial and rewarded video, forwarded to the internal
// manager. Keeps the banner's background shown exactly while a banner is.
class AdvertisementManager : public platform::Component {
 public:
  static constexpr const char* bannerBackgroundTemplate = "BannerBackground";

  void Awake() override;
  void OnDestroy() override;

  bool BannerDisplayed() const { return _bannerDisplayed; }
  void SetBannerDisplayed(bool displayed);
  platform::GameObject* BannerBackground() const { return bannerBackground_.Get(); }

  void Initialize();
  // Once the network is ready: the banner, then onDone, then its background. Waits for ever without one.
  void ShowBanner(std::function<void()> onDone = {});
  void ShowBanner(platform::Color bannerColor, std::function<void()> onDone = {});
  void HideBanner();
  void ShowInterstitial(std::function<void(bool)> onDone);
  void ShowRewardedVideo(std::function<void(bool)> rewardedFinished);
  bool IsInterstitialAvailable();
  bool IsRewardedVideoAvailable();
  void ShowTestSuite();

 private:
  platform::Routine _ShowBannerWhenReady(std::function<void()> onDone);

  bool _bannerDisplayed = false;
  platform::Ref<platform::GameObject> bannerBackground_;
};

}  // namespace quizdown::Quorvel::OrrexSDK::Advertisement
