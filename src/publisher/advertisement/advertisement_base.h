#pragma once
#include <functional>

#include "publisher/configuration/game_infos.h"

namespace quizdown {

// What every ad network offers, and what the internal manager that stands before one offers too. A
// network reports back through the callbacks, on the main loop.
class AdvertisementBase {
 public:
  explicit AdvertisementBase(const GameInfos* configuration) : Configuration(configuration) {}
  virtual ~AdvertisementBase() = default;

  ConfigType ConfigurationType = ConfigType::Android;
  const GameInfos* Configuration = nullptr;  // held for the networks; the gateway does not read it
  bool IsInitialized = false;

  virtual void Initialize() = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual void ShowInterstitial(std::function<void(bool shown)> onShown) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo(std::function<void(bool rewarded)> onRewardedFinished) = 0;
  virtual void ShowBanner(std::function<void()> onShown) = 0;
  virtual void HideBanner(std::function<void()> onHidden) = 0;
  virtual void ShowTestSuite() = 0;
  virtual void RefreshUserConsent(bool result) = 0;
};

// The gateway's own settings.
struct QuorvelCustomConstants {
  int InterstitialDelay = 30;  // seconds from the end of one interstitial or rewarded video to the next interstitial
  int BannerHeight = 200;      // of the banner's background, in interface units
  std::string AppsflyerCustomKey;
};

}  // namespace quizdown
