#pragma once
#include <memory>

#include "platform/services/clock.h"
#include "publisher/advertisement/advertisement_base.h"

namespace platform {
class Analytics;
class PreferenceStore;
}

namespace quizdown::Quorvel::Internal::Advertisement {

// Stands before the ad network: keeps interstitials at least InterstitialDelay seconds apart on the wall
// clock (a rewarded video restarts the spacing too), reports banner loads to analytics, and answers every
// request at once when no network is configured. A network is asked nothing, not even to start, while the
// player's privacy answer is missing or no: each request is then refused with its own log line.
class AdvertisementManager : public AdvertisementBase {
 public:
  AdvertisementManager(std::unique_ptr<AdvertisementBase> advertisement, const GameInfos* configuration,
                       const QuorvelCustomConstants& constants, const platform::Clock& clock, platform::Analytics& analytics,
                       const platform::PreferenceStore& prefs);
  static constexpr const char* kNoConsent = "Advertisement refused: the player has not agreed to personalised advertising";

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
  // Whether the network may be asked: true when there is none to ask, or when the player said yes (the
  // network is then started, on the first yes); else false, with the refusal logged.
  bool MayAskNetwork();

 private:
  bool Consented();

  const std::unique_ptr<AdvertisementBase> _advertisement;
  platform::LocalDateTime _lastInterstitialShowed{1, 1, 1, 0, 0, 0};  // the earliest: the first is never held back
  const QuorvelCustomConstants& constants_;
  const platform::Clock& clock_;
  platform::Analytics& analytics_;
  const platform::PreferenceStore& prefs_;
};

}  // namespace quizdown::Quorvel::Internal::Advertisement
