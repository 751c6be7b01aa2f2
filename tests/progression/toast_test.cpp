/*
 * Follows toast cards from the call that raises them to their removal. Cards are found by
 * searching the world, and their age is read from scale and presence at chosen moments, so the
 * step lengths in each test add up to points on one timeline: grow, hold, shrink, disappear. A
 * small helper component raises toasts from different parts of the frame, to show that the
 * animation begins the same way from each.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "platform/world.h"
#include "progression/progression_scene.h"
#include "support/test_world.h"

using quizdown::Toast;
using quizdown::ToastManager;
using quizdown::ToastView;
using testing_support::TestWorld;
using testing_support::ToastCards;

namespace {

class Toasts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pool is shared between tests, so it is emptied before the scene loads; otherwise quests
    // set up by another test could be in play here.
    testing_support::QuestPoolDefs().clear();
    ASSERT_TRUE(w.LoadScene("Level"));
    w.Step();
  }
  // Looks at the first card only, so it suits tests that have a single card up.
  float CardScale() { return ToastCards(w.world()).at(0)->transform().localScale().x; }
  TestWorld w{testing_support::RegisterProgressionScenes};
};

TEST_F(Toasts, ACardShowsItsKindsIconAndExactlyItsTextsUnderTheParent) {
  const struct {
    Toast::ToastType type;
    const char* icon;
  } cases[] = {{Toast::ToastType::QUEST, "icons/quest"},
               {Toast::ToastType::SHOP, "icons/shop"},
               {Toast::ToastType::MISC, "icons/misc"}};
  // All three are raised without a step in between, and the checks below expect the cards in the
  // order they were raised. The bold tags must come through unchanged.
  for (const auto& c : cases) ToastManager::Instance->AddToast(c.type, "New item", "Hat <b>unlocked</b>");
  const auto cards = ToastCards(w.world());
  ASSERT_EQ(cards.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(cards[i]->iSprite->sprite, cases[i].icon);
    EXPECT_EQ(cards[i]->tTitle->text, "New item");
    EXPECT_EQ(cards[i]->tBody->text, "Hat <b>unlocked</b>");
    EXPECT_EQ(cards[i]->transform().parent(), &ToastManager::Instance->toastParent->transform());
  }
}

TEST_F(Toasts, GrowsHoldsShrinksAndGoesOnRealTimeWhateverTheTimeScale) {
  // At 0.6 speed, 3.35 real seconds are only 2.01 scaled ones. A card timed by scaled time would
  // still be held at the end, and the last check would fail.
  w->SetTimeScale(0.6f);
  ToastManager::Instance->AddToast(Toast::ToastType::SHOP, "t", "b");
  w.Step();
  EXPECT_LT(CardScale(), 0.1f);  // grows from nothing
  w.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(CardScale(), 1.0f);
  w.StepSeconds(1.8);  // 2.2 s: still held
  EXPECT_FLOAT_EQ(CardScale(), 1.0f);
  w.StepSeconds(1.0);  // 3.2 s: shrunk away but still there
  ASSERT_EQ(ToastCards(w.world()).size(), 1u);
  EXPECT_EQ(CardScale(), 0.0f);
  w.StepSeconds(0.1);  // 3.3 s
  EXPECT_EQ(ToastCards(w.world()).size(), 1u);
  w.StepSeconds(0.05);  // 3.35 s
  EXPECT_TRUE(ToastCards(w.world()).empty());
}

// Raises a toast from inside the frame loop, the way game code does.
class ToastRaiser : public platform::Component {
 public:
  enum class From { Update, DelayedCall, Routine } from = From::Update;
  // Reads from, which the test assigns after AddComponent returns, so the choice is made here and
  // not in a constructor.
  void Start() override {
    if (from == From::DelayedCall) Invoke("Raise", 0.1f, [] { Raise(); });
    if (from == From::Routine) StartRoutine(_RaiseSoon());
  }
  void Update() override {
    if (from == From::Update && !raised_) Raise();
    // Set on the first update in every mode, so the Update mode raises one card and not one per
    // frame.
    raised_ = true;
  }
  static void Raise() { ToastManager::Instance->AddToast(Toast::ToastType::QUEST, "Goal Completed!", "Win"); }

 private:
  platform::Routine _RaiseSoon() {
    co_await platform::WaitForSeconds(0.1f);
    Raise();
  }
  bool raised_ = false;
};

TEST_F(Toasts, ARaiseFromAnyPartOfTheFrameGrowsInFromNothing) {
  for (auto from : {ToastRaiser::From::Update, ToastRaiser::From::DelayedCall, ToastRaiser::From::Routine}) {
    SCOPED_TRACE(static_cast<int>(from));
    // Loading the scene again clears the last round's card, which would otherwise end the wait
    // below at once.
    ASSERT_TRUE(w.LoadScene("Level"));
    w->CreateObject("Raiser").AddComponent<ToastRaiser>().from = from;
    ASSERT_TRUE(w.StepUntil([&] { return !ToastCards(w.world()).empty(); }, 30));
    w.Step();
    EXPECT_LT(CardScale(), 0.1f);
    w.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(CardScale(), 1.0f);
  }
}

TEST_F(Toasts, CardsRaisedTogetherAreOnScreenTogether) {
  ToastManager::Instance->AddToast(Toast::ToastType::QUEST, "a", "1");
  w.StepSeconds(1.0);
  ToastManager::Instance->AddToast(Toast::ToastType::QUEST, "b", "2");
  w.StepSeconds(1.0);
  EXPECT_EQ(ToastCards(w.world()).size(), 2u);
  // At 3.4 s the first card is past its end, while the second, raised at 1.0 s, is 2.4 s old and
  // still up.
  w.StepSeconds(1.4);
  EXPECT_EQ(ToastCards(w.world()).size(), 1u);
}

TEST_F(Toasts, AnUnknownTemplateRaisesNoCard) {
  // Points the manager at a template name that does not exist; the call must log that name as an
  // error and add nothing.
  ToastManager::Instance->toastPrefab = {"Missing"};
  ToastManager::Instance->AddToast(Toast::ToastType::MISC, "t", "b");
  EXPECT_TRUE(ToastCards(w.world()).empty());
  EXPECT_TRUE(w.log().ContainsSubstring(platform::LogLevel::Error, "Missing"));
}

}  // namespace
