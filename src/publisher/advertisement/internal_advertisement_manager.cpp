/*
 * Filters requests to the ad network it owns. A request first checks that a network exists, then
 * usually passes Consented, which reads the stored privacy answer and starts the network when
 * needed. Interstitials must also pass a spacing test against the time stamped when the last
 * interstitial or rewarded video reported back. Results return through callbacks wrapped here to
 * add that stamp or the analytics report.
 */
#include "publisher/advertisement/internal_advertisement_manager.h"

#include "platform/services/analytics.h"
#include "platform/services/log.h"
#include "platform/services/preference_store.h"
#include "state/dip.h"

namespace quizdown::Quorvel::Internal::Advertisement {

namespace {

constexpr const char* kNotPresent = "Advertisement configuration not present";
constexpr const char* kNoPresent = "Advertisement configuration no present";

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long y, long long m, long long d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the year's end.
  y -= m <= 2 ? 1 : 0;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days, and 719468 days lead from 0000-03-01 to 1970-01-01. For
  // 1970-01-01 itself: y is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 -
  // 719468 gives 0.
  return era * 146097 + doe - 719468;
}

// No time zone enters the sum, so the result serves for differences between two local times, not
// as a time stamp.
double SecondsOf(const platform::LocalDateTime& t) {
  const long long days = DaysFromCivil(t.year, t.month, t.day);
  return static_cast<double>(days) * 86400.0 + t.hour * 3600.0 + t.minute * 60.0 + t.second;
}

}  // namespace

AdvertisementManager::AdvertisementManager(std::unique_ptr<AdvertisementBase> advertisement, const GameInfos* configuration,
                                           const QuorvelCustomConstants& constants, const platform::Clock& clock,
                                           platform::Analytics& analytics, const platform::PreferenceStore& prefs)
    : AdvertisementBase(configuration),
      _advertisement(std::move(advertisement)),
      constants_(constants),
      clock_(clock),
      analytics_(analytics),
      prefs_(prefs) {}

bool AdvertisementManager::MayAskNetwork() { return !_advertisement || Consented(); }

// Needs a network: _advertisement is used here without a test, so callers check it first. True
// means the player agreed and a start was asked for, not that the network is ready.
bool AdvertisementManager::Consented() {
  // A missing answer reads as 0 and counts as no. The preference is read on each call, so a
  // changed answer holds from the next request.
  if (ReadPref(prefs_, PrefKeys::ppOptIn, 0) != 1) {
    platform::Log::Info(kNoConsent);
    return false;
  }
  // Started on the first request after the player agreed.
  if (!_advertisement->IsInitialized) _advertisement->Initialize();
  return true;
}

double AdvertisementManager::SecondsBetween(const platform::LocalDateTime& a, const platform::LocalDateTime& b) {
  return SecondsOf(b) - SecondsOf(a);
}

void AdvertisementManager::Initialize() {
  if (!_advertisement) {
    platform::Log::Info(kNotPresent);
    return;
  }
  Consented();
}

bool AdvertisementManager::IsInterstitialAvailable() {
  if (!_advertisement) {
    platform::Log::Info(kNotPresent);
    return false;
  }
  return Consented() && _advertisement->IsInterstitialAvailable();
}

bool AdvertisementManager::IsRewardedVideoAvailable() {
  if (!_advertisement) {
    platform::Log::Info(kNotPresent);
    return false;
  }
  return Consented() && _advertisement->IsRewardedVideoAvailable();
}

bool AdvertisementManager::IsSdkInitialized() const { return _advertisement && _advertisement->IsInitialized; }

void AdvertisementManager::ShowBanner(std::function<void()> onShown) {
  if (!_advertisement) {
    if (onShown) onShown();
    platform::Log::Info(kNotPresent);
    return;
  }
  // onShown has no argument to tell a refusal with, so it stays uncalled; calling it would make
  // the gateway mark a banner as displayed.
  if (!Consented()) return;
  _advertisement->ShowBanner([this, onShown = std::move(onShown)] {
    analytics_.BannerLoaded("");
    if (onShown) onShown();
  });
}

void AdvertisementManager::HideBanner(std::function<void()>) {
  // Hiding skips the consent test, so a banner can still be taken down after the answer has turned
  // to no.
  if (_advertisement) _advertisement->HideBanner({});
}

void AdvertisementManager::ShowInterstitial(std::function<void(bool)> onShown) {
  if (!_advertisement) {
    if (onShown) onShown(false);
    platform::Log::Info(kNotPresent);
    return;
  }
  // With a delay of 30, a request 29 seconds after the last stamp is refused and one at 30 goes
  // through. Consent is tested first, so even a request that comes too early can start the
  // network.
  if (!Consented() || SecondsBetween(_lastInterstitialShowed, clock_.Now()) < constants_.InterstitialDelay) {
    if (onShown) onShown(false);
    return;
  }
  _advertisement->ShowInterstitial([this, onShown = std::move(onShown)](bool shown) {
    if (onShown) onShown(shown);
    _lastInterstitialShowed = clock_.Now();
  });
}

void AdvertisementManager::ShowRewardedVideo(std::function<void(bool)> onRewardedFinished) {
  if (!_advertisement) {
    if (onRewardedFinished) onRewardedFinished(false);
    platform::Log::Info(kNoPresent);
    return;
  }
  if (!Consented()) {
    if (onRewardedFinished) onRewardedFinished(false);
    return;
  }
  _advertisement->ShowRewardedVideo([this, onRewardedFinished = std::move(onRewardedFinished)](bool rewarded) {
    if (onRewardedFinished) onRewardedFinished(rewarded);
    // Shares the interstitial's stamp, so the next interstitial is held back after a video whether
    // or not it was rewarded.
    _lastInterstitialShowed = clock_.Now();
  });
}

void AdvertisementManager::ShowTestSuite() {
  if (!_advertisement) {
    platform::Log::Info(kNoPresent);
    return;
  }
  if (Consented()) _advertisement->ShowTestSuite();
}

void AdvertisementManager::RefreshUserConsent(bool result) {
  if (_advertisement) _advertisement->RefreshUserConsent(result);
}

}  // namespace quizdown::Quorvel::Internal::Advertisement
