/*
 * Drives the advertisement code at two levels and checks which requests reach a network and what
 * the caller is told. The lower tests build the internal manager directly around a fake network, a
 * settable clock and a consenting preference store, so the spacing between ads can be stepped
 * through without waiting. The gateway tests start the publisher layer in a test world and work
 * through the manager it hands out, letting frames pass before they look at banners and debug
 * screens. There Start has to run before ads is used, because it fills that pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/game_object.h"
#include "platform/services/analytics.h"
#include "platform/services/preference_store.h"
#include "platform/ui/input_field.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "publisher/advertisement/advertisement_facade.h"
#include "publisher/advertisement/debug_ad_screen.h"
#include "publisher/advertisement/internal_advertisement_manager.h"
#include "publisher/publisher_setup.h"
#include "publisher/quorvel.h"
#include "scenes/scene_catalog.h"
#include "state/dip.h"
#include "support/test_world.h"

namespace {

using Internal = quizdown::Quorvel::Internal::Advertisement::AdvertisementManager;
using platform::LocalDateTime;

// A network that records what it was asked and reports back when the test says so.
class FakeNetwork : public quizdown::AdvertisementBase {
 public:
  FakeNetwork() : AdvertisementBase(nullptr) {}
  int interstitials = 0;
  // Each show call parks its callback here without calling it, so a test picks the moment of the
  // answer and can move the clock first. Calling one before a matching show would throw
  // std::bad_function_call.
  std::function<void(bool)> pendingInterstitial, pendingRewarded;
  std::function<void()> pendingBanner;
  void Initialize() override { IsInitialized = true; }
  bool IsInterstitialAvailable() override { return true; }
  void ShowInterstitial(std::function<void(bool)> done) override {
    ++interstitials;
    pendingInterstitial = std::move(done);
  }
  bool IsRewardedVideoAvailable() override { return true; }
  void ShowRewardedVideo(std::function<void(bool)> done) override { pendingRewarded = std::move(done); }
  void ShowBanner(std::function<void()> done) override { pendingBanner = std::move(done); }
  void HideBanner(std::function<void()>) override {}
  void ShowTestSuite() override {}
  void RefreshUserConsent(bool) override {}
};

// The preferences of a player who agreed to personalised advertising.
platform::MemoryPreferenceStore Consenting() {
  platform::MemoryPreferenceStore prefs;
  quizdown::WritePref(prefs, quizdown::PrefKeys::ppOptIn, 1);
  return prefs;
}

class Spacing : public ::testing::Test {
 protected:
  LocalDateTime At(int second) { return {2026, 12, 25, 10, 0, 0 + second}; }
  platform::FixedClock clock{At(0)};
  platform::Analytics analytics;
  quizdown::QuorvelCustomConstants constants;
  platform::MemoryPreferenceStore prefs = Consenting();
  // The manager owns the fake through the unique_ptr built on the next line; this raw pointer is
  // kept to inspect it and is valid as long as the manager lives. Members are initialised in order
  // of declaration, so everything handed to the manager has to stand above it.
  FakeNetwork* network = new FakeNetwork;
  Internal manager{std::unique_ptr<quizdown::AdvertisementBase>(network), nullptr, constants, clock, analytics, prefs};
  // Empty means no report yet, which a plain bool could not tell from a report of false.
  std::optional<bool> result;
  std::function<void(bool)> Record() {
    return [this](bool shown) { result = shown; };
  }
};

TEST_F(Spacing, AnInterstitialWaitsThirtySecondsAfterTheLastOneOrARewardedVideoReportedBack) {
  manager.ShowInterstitial(Record());  // the first is never held back
  ASSERT_EQ(network->interstitials, 1);
  network->pendingInterstitial(true);
  EXPECT_EQ(result, true);

  clock.Set(At(10));
  result.reset();
  manager.ShowInterstitial(Record());
  EXPECT_EQ(result, false);  // refused without asking the network
  EXPECT_EQ(network->interstitials, 1);

  // Exactly 30 seconds after the report at second 0, so the limit itself already lets an ad
  // through.
  clock.Set(At(30));
  manager.ShowInterstitial(Record());
  EXPECT_EQ(network->interstitials, 2);
  network->pendingInterstitial(false);  // a failed show restarts the spacing all the same

  // By second 80 the last interstitial is 50 seconds old, so only the rewarded video can be the
  // reason for the refusal. Its report came at 75, which makes 105 the first second that is 30
  // away from it.
  clock.Set(At(70));
  manager.ShowRewardedVideo([](bool) {});
  clock.Set(At(75));
  network->pendingRewarded(true);
  clock.Set(At(80));
  manager.ShowInterstitial(Record());
  EXPECT_EQ(network->interstitials, 2);  // the rewarded video five seconds ago holds it back
  clock.Set(At(105));
  manager.ShowInterstitial(Record());
  EXPECT_EQ(network->interstitials, 3);
}

TEST_F(Spacing, ASecondsCountRunsAcrossDaysAndYears) {
  EXPECT_DOUBLE_EQ(Internal::SecondsBetween({2026, 12, 31, 23, 59, 50}, {2027, 1, 1, 0, 0, 10}), 20);
  // 2024 is a leap year, so 29 February lies between the two dates and the distance is two days,
  // not one.
  EXPECT_DOUBLE_EQ(Internal::SecondsBetween({2024, 2, 28, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}), 2 * 86400);
  // About 2025 years of some 31.6 million seconds each come to roughly 6.4e10, far past what a
  // 32-bit integer holds.
  EXPECT_GT(Internal::SecondsBetween({1, 1, 1, 0, 0, 0}, At(0)), 6e10);
}

TEST_F(Spacing, ABannerShownByTheNetworkIsReportedToAnalyticsFirst) {
  bool shown = false;
  // The event count is read inside the callback, so shown becomes true only if the event was
  // recorded before the caller was told.
  manager.ShowBanner([&] { shown = analytics.events().size() == 1; });
  network->pendingBanner();
  EXPECT_TRUE(shown);
  EXPECT_EQ(analytics.events().at(0).name, "banner_loaded");
}

TEST(NoNetwork, EveryRequestIsAnsweredAtOnceWithItsLogLine) {
  testing_support::TestWorld w;
  platform::FixedClock clock({2026, 1, 1, 0, 0, 0});
  platform::Analytics analytics;
  quizdown::QuorvelCustomConstants constants;
  Internal manager(nullptr, nullptr, constants, clock, analytics, w->prefs());
  std::optional<bool> interstitial, rewarded;
  bool banner = false;
  manager.ShowInterstitial([&](bool shown) { interstitial = shown; });
  manager.ShowRewardedVideo([&](bool done) { rewarded = done; });
  manager.ShowBanner([&] { banner = true; });
  EXPECT_FALSE(manager.IsInterstitialAvailable());
  EXPECT_FALSE(manager.IsRewardedVideoAvailable());
  EXPECT_FALSE(manager.IsSdkInitialized());
  manager.ShowTestSuite();
  manager.HideBanner({});
  manager.RefreshUserConsent(true);
  EXPECT_EQ(interstitial, false);
  EXPECT_EQ(rewarded, false);
  EXPECT_TRUE(banner);
  // The two messages differ by a single letter, so whole lines are compared; each comparison adds
  // 1 when it holds and 0 otherwise.
  int notPresent = 0, noPresent = 0;
  for (const auto& line : w.log().lines()) {
    notPresent += line.message == "Advertisement configuration not present";
    noPresent += line.message == "Advertisement configuration no present";
  }
  EXPECT_EQ(notPresent, 4);  // interstitial, banner, and the two availability questions
  EXPECT_EQ(noPresent, 2);   // rewarded video and test suite
}

// The publisher layer as the game starts it, with the debug network plugged in or not.
class Gateway : public ::testing::Test {
 protected:
  // Consent and the network flag are written before the setup component is created, so that they
  // are in place when the step lets it start. The helper returns void because a fatal gtest
  // assertion can only be used in such a function.
  void Start(bool debugNetwork, bool consent = true) {
    if (consent) quizdown::WritePref(w.prefs(), quizdown::PrefKeys::ppOptIn, 1);
    w->services().debugAdNetwork = debugNetwork;
    w->CreateObject("Publisher").AddComponent<quizdown::PublisherSetup>();
    w.Step();
    ads = quizdown::QuorvelSDK::Advertisement();
    ASSERT_NE(ads, nullptr);
  }
  testing_support::TestWorld w{scenes::RegisterAll};
  quizdown::Quorvel::OrrexSDK::Advertisement::AdvertisementManager* ads = nullptr;
};

// The internal manager without a network calls the banner callback at once, but the gateway must
// not: done stays false even after two seconds of frames.
TEST_F(Gateway, WithoutANetworkABannerNeverShowsAndItsBackgroundStaysHidden) {
  Start(false);
  ASSERT_NE(ads->BannerBackground(), nullptr);
  bool done = false;
  ads->ShowBanner([&] { done = true; });
  w.StepSeconds(2);
  EXPECT_FALSE(done);
  EXPECT_FALSE(ads->BannerDisplayed());
  EXPECT_FALSE(ads->BannerBackground()->activeSelf());
}

TEST_F(Gateway, TheDebugNetworkShowsTheBannerBackgroundExactlyWhileABannerIsUp) {
  Start(true);
  platform::GameObject& background = *ads->BannerBackground();
  bool done = false;
  ads->ShowBanner([&] { done = true; });
  w.Step(2);
  EXPECT_TRUE(done);
  EXPECT_TRUE(ads->BannerDisplayed());
  EXPECT_TRUE(background.activeSelf());
  ASSERT_TRUE(w.LoadScene("Menu"));  // it stays across scene loads
  w.Step();
  EXPECT_TRUE(ads->BannerBackground() && ads->BannerBackground()->activeSelf());
  ads->HideBanner();
  EXPECT_FALSE(background.activeSelf());
}

TEST_F(Gateway, TheDebugInterstitialCountsDownThreeSecondsAndReportsItsHideButton) {
  Start(true);
  std::optional<bool> shown;
  ads->ShowInterstitial([&](bool s) { shown = s; });
  w.Step();
  auto screens = w->FindObjectsOfType<quizdown::DebugAdScreen>();
  ASSERT_EQ(screens.size(), 1u);
  quizdown::DebugAdScreen& screen = *screens.front();
  EXPECT_EQ(screen.tMessage->PlainText(), "This is an interstitial debug UI for Editor Preview Purpose\n Hide Timer : 3s");
  screen.bHide->Click();  // too early: nothing
  // This asks whether the optional holds a value, so it fails on a report of either true or false.
  EXPECT_FALSE(shown);
  w.StepSeconds(3.1);
  EXPECT_EQ(screen.tMessage->PlainText(), "This is an interstitial debug UI for Editor Preview Purpose\n Hide Timer : 0s");
  screen.bHide->Click();
  EXPECT_EQ(shown, true);
  w.Step();
  EXPECT_TRUE(w->FindObjectsOfType<quizdown::DebugAdScreen>().empty());
}

int Lines(testing_support::TestWorld& w, const std::string& message) {
  int n = 0;
  for (const auto& line : w.log().lines()) n += line.message == message;
  return n;
}

// Until the player says yes, a network is asked nothing: each request is refused with its own line, and
// the network is started only once the answer is yes.
TEST_F(Gateway, WithoutThePlayersYesEveryRequestIsRefused) {
  // -1 stands for no answer: nothing is written and the key stays unset. 0 writes a refusal, and
  // both must lead to the same result.
  for (const int answer : {-1, 0}) {
    SCOPED_TRACE(answer);
    if (answer >= 0) quizdown::WritePref(w.prefs(), quizdown::PrefKeys::ppOptIn, answer);
    Start(true, false);
    std::optional<bool> interstitial, rewarded;
    bool banner = false;
    ads->ShowBanner([&] { banner = true; });
    ads->ShowInterstitial([&](bool s) { interstitial = s; });
    ads->ShowRewardedVideo([&](bool r) { rewarded = r; });
    w.StepSeconds(1);
    EXPECT_FALSE(banner);
    EXPECT_FALSE(ads->BannerDisplayed());
    EXPECT_EQ(interstitial, false);
    EXPECT_EQ(rewarded, false);
    EXPECT_FALSE(quizdown::QuorvelInternal::Advertisement()->IsSdkInitialized());
    EXPECT_GE(Lines(w, Internal::kNoConsent), 3);
    EXPECT_TRUE(w->FindObjectsOfType<quizdown::DebugAdScreen>().empty());
    w.Restart();
  }
  // Yes, given later in the run: the next request goes through.
  Start(true, false);
  // The stored 0 of the last pass is still there when Start runs, so this write is what changes
  // the answer after the setup has begun.
  quizdown::WritePref(w.prefs(), quizdown::PrefKeys::ppOptIn, 1);
  ads->ShowBanner();
  w.Step(2);
  EXPECT_TRUE(ads->BannerDisplayed());
}

// The keys B, I and R of the debug network, read in the frame the text was typed; letters typed into a
// text field are the player's and try nothing.
TEST_F(Gateway, TheDebugKeysTryTheGatewayUnlessAFieldHasFocus) {
  Start(true);
  w.Type("b");
  w.Step(2);
  EXPECT_TRUE(ads->BannerDisplayed());
  // The same key hides a banner that is up, and its case makes no difference.
  w.Type("B");
  w.Step();
  EXPECT_FALSE(ads->BannerDisplayed());
  w.Type("i");
  w.Step(2);
  EXPECT_EQ(w->FindObjectsOfType<quizdown::DebugAdScreen>().size(), 1u);

  w.Restart();
  Start(true);
  auto& field = w->CreateObject("Field").AddComponent<platform::InputField>();
  w.Step();
  field.Select();
  w.Type("bir");
  w.Step(2);
  EXPECT_EQ(field.text(), "bir");
  EXPECT_FALSE(ads->BannerDisplayed());
  EXPECT_TRUE(w->FindObjectsOfType<quizdown::DebugAdScreen>().empty());
}

}  // namespace
