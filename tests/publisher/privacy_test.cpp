/*
 * Checks the privacy panel and the holder of the tracking text, ad ids and status callback. The
 * panel tests load the real menu and press its buttons, reading the stored answer from preferences
 * that last through a restart. The holder test builds its objects one at a time in an empty world.
 * IDFA keeps static defaults that outlive a test, so the tests that overwrite them by hand put
 * them back at the end.
 */
#include <gtest/gtest.h>

#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/visibility_group.h"
#include "publisher/privacy/example.h"
#include "publisher/privacy/idfa.h"
#include "publisher/privacy/privacy_helper.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "state/dip.h"
#include "support/test_world.h"

namespace {

using quizdown::IDFA;
using quizdown::PrivacyHelper;

// The real menu, on a first launch and the launches after it.
class PrivacyPanel : public ::testing::Test {
 protected:
  // Static, so without this the countries of an earlier menu load would still be there.
  void SetUp() override { quizdown::CountryManager::staticCountries.clear(); }
  PrivacyHelper& Open() {
    EXPECT_TRUE(w.LoadScene(scenes::kMenuScene));
    w.Step();
    return *w->FindObjectOfType<PrivacyHelper>();
  }
  void Press(PrivacyHelper& panel, const std::string& name) {
    for (platform::Button* button : panel.gameObject().GetComponentsInChildren<platform::Button>())
      if (button->gameObject().name() == name) button->Click();
  }
  testing_support::TestWorld w{scenes::RegisterAll};
};

// The text the tracking prompt shows is the panel's own from the first menu load on.
TEST_F(PrivacyPanel, TheTrackingTextIsThePanelsOwnFromTheFirstMenuLoad) {
  const std::string defaultText = IDFA::__idfaDesc;
  IDFA::__idfaDesc = "This identifier will be used to deliver personalized ads to you.";  // as a fresh process has it
  Open();
  ASSERT_TRUE(IDFA::instance);
  // The fresh default ends in "to you" and the panel's text does not, which is how the check tells
  // them apart.
  EXPECT_EQ(IDFA::idfaDesc(), "This identifier will be used to deliver personalized ads.");
  IDFA::__idfaDesc = defaultText;
}

TEST_F(PrivacyPanel, ShowsUntilAnsweredAndNeverAgainWhateverTheAnswer) {
  struct Case {
    const char* button;
    int stored;
  };
  for (const Case& c : {Case{"Opt Out", 0}, Case{"Opt In", 1}}) {
    SCOPED_TRACE(c.button);
    // Forgetting the answer before the restart turns the next launch into a first one again.
    w.prefs().DeleteKey("privacy.optIn");
    w.Restart();
    PrivacyHelper* panel = &Open();
    EXPECT_TRUE(panel->canvasGroup->alpha > 0.5f && panel->canvasGroup->blocksInput);
    Press(*panel, c.button);
    // The fallback of -1 keeps a missing answer apart from a stored 0.
    EXPECT_EQ(w.prefs().GetInt("privacy.optIn", -1), c.stored);
    EXPECT_FALSE(panel->canvasGroup->alpha > 0.5f || panel->canvasGroup->blocksInput);
    w.Restart();
    panel = &Open();
    EXPECT_FALSE(panel->canvasGroup->alpha > 0.5f) << "shown again after an answer of " << c.stored;
  }
}

TEST(Idfa, TheTextAndIdsGoToTheRegisteredHolderOrElseTheDefaults) {
  testing_support::TestWorld w;
  const std::string defaultText = IDFA::__idfaDesc;
  IDFA::idfaDesc() = "changed before any holder";
  EXPECT_EQ(IDFA::__idfaDesc, "changed before any holder");
  auto& holder = w->CreateObject("IDFA").AddComponent<IDFA>();
  w.Step();
  EXPECT_EQ(holder._idfaDesc, "changed before any holder");  // copied at creation
  w->CreateObject("Privacy").AddComponent<PrivacyHelper>();
  w.Step();
  EXPECT_EQ(holder._idfaDesc, "This identifier will be used to deliver personalized ads.");
  // Once a holder exists, the panel's text goes to it and the static default is left alone.
  EXPECT_EQ(IDFA::__idfaDesc, "changed before any holder");

  const size_t before = IDFA::__sdkAdIds.size();
  w->CreateObject("Example").AddComponent<quizdown::Example>();
  w.Step();
  ASSERT_EQ(IDFA::sdkAdIds().size(), before + 3);
  EXPECT_EQ(IDFA::sdkAdIds()[before], "n38lu8286q.skadnetwork");
  EXPECT_EQ(&IDFA::sdkAdIds(), &IDFA::__sdkAdIds);  // the holder's list is the defaults' own

  int first = 0, second = 0;
  IDFA::RequestPopup([&](IDFA::Status) { ++first; });
  IDFA::RequestPopup([&](IDFA::Status) { ++second; });
  // A later request takes the place of the earlier callback, so a single status reaches just the
  // second.
  IDFA::OnIDFAStatus(IDFA::Status::AUTHORIZED);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  IDFA::__idfaDesc = defaultText;
  // Cuts off the three ids the example added to the shared static list.
  IDFA::__sdkAdIds.resize(before);
}

}  // namespace
