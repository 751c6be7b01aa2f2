/*
 * Turns typed letters into requests to the ad gateway and logs how the full-screen ones ended.
 * Nothing happens while there is no gateway or a text field has focus.
 */
#include "publisher/advertisement/debug_ad_keys.h"

#include "platform/input.h"
#include "platform/services/log.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "publisher/advertisement/advertisement_facade.h"
#include "publisher/quorvel.h"

namespace quizdown {

void DebugAdKeys::Update() {
  auto* ads = QuorvelSDK::Advertisement();
  if (!ads || world().ui().focusedField()) return;
  // Each character typed in the frame is handled in turn, so two keys in one frame make two
  // requests.
  for (const char key : world().input().textThisFrame()) {
    switch (key) {
      case 'b':
      case 'B':
        if (ads->BannerDisplayed())
          ads->HideBanner();
        else
          ads->ShowBanner();
        break;
      case 'i':
      case 'I':
        ads->ShowInterstitial([](bool shown) { platform::Log::Info(std::string("Debug ads: interstitial ") + (shown ? "shown" : "refused")); });
        break;
      case 'r':
      case 'R':
        ads->ShowRewardedVideo(
            [](bool rewarded) { platform::Log::Info(std::string("Debug ads: rewarded video ") + (rewarded ? "watched" : "refused")); });
        break;
      default:
        break;
    }
  }
}

}  // namespace quizdown
