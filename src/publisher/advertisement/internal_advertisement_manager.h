#pragma once
#include <memory>

#include "platform/services/clock.h"
#include "publisher/advertisement/advertisement_base.h"

namespace platform {
class Analytics;
}

namespace quizdown::Quorvel::Internal::Advertisement {

// Stands before the ad network: keeps interstitials at least InterstitialDelay seconds apart on the wall
// clock (a rewarded video restarts the spacing too), reports banner loads to analytics, and answers every
// request at once when no network is configured.
class AdvertisementManager : public AdvertisementBase {
 public:
  AdvertisementManager(std::unique_ptr<AdvertisementBase> advertisement, const GameInfos* configuration,
                       const QuorvelCustomConstants& constants, const platform::Clock& clock, platform::Analytics& analytics);

  void Initialize() override;
  bool IsInterstitialAvailable() override;
  void ShowInterstitial(std::function<void(bool)> onShown) override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo(std::function<void(bool)> onRewardedFinished) override;
  void ShowBanner(std::function<void()> onShown) override;
  void HideBanner(std::function<void()> onHidden) override;
  void ShowTestSuite() override;
  void RefreshUserConsent(bool result) override;
  bool IsSdkInitialized() const;

  // Seconds from a to b on the calendar (b later: positive).
  static double SecondsBetween(const platform::LocalDateTime& a, const platform::LocalDateTime& b);

 private:
  const std::unique_ptr<AdvertisementBase> _advertisement;
  platform::LocalDateTime _lastInterstitialShowed{1, 1, 1, 0, 0, 0};  // the earliest: the first is never held back
  const QuorvelCustomConstants& constants_;
  const platform::Clock& clock_;
  platform::Analytics& analytics_;
};

}  // namespace quizdown::Quorvel::Internal::Advertisement
