// The menu and its panels on phone shapes in both orientations: nothing overlaps, everything is on
// screen, taps are big enough for a finger, and the shop and the toasts show pictures, not blanks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu/menu_scene_fixture.h"
#include "platform/camera/camera.h"
#include "platform/graphics/character_visual.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"
#include "platform/ui/visibility_group.h"
#include "progression/currency_manager.h"
#include "progression/toast_manager.h"
#include "progression/toast_view.h"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Vec2;

struct Shape {
  const char* name;
  Vec2 screen;  // window pixels, one CSS pixel each
};
const Shape kShapes[] = {{"540x960", {540, 960}},   {"540x1200", {540, 1200}}, {"390x844", {390, 844}},
                         {"960x540", {960, 540}},   {"844x390", {844, 390}}};
constexpr float kMinTapCssPixels = 44;

// Whether anything shows of `go`: a picture, words, or something of its own below it.
bool DrawsSomething(const GameObject& go) {
  if (go.GetComponent<platform::Image>() || go.GetComponent<platform::Text>()) return true;
  for (platform::Transform* t : go.transform().children())
    if (t->gameObject().activeSelf() && DrawsSomething(t->gameObject())) return true;
  return false;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a ending
// at x = 10 and b starting at 10, b.min.x < a.max.x is 10 < 10, false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class MenuLayout : public menu_test::MenuScene, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    // A stored country keeps the first-start selector from opening over the menu. It has to be
    // written before OpenMenu, as does the screen size, so that the menu starts out on the shape
    // under test.
    w.prefs().SetString("PlayerCountry", "FR");
    w->SetScreenSize(GetParam().screen);
    OpenMenu();
  }
  Rect RectOf(GameObject& go) { return go.GetComponent<platform::UiRect>()->CanvasRect(); }

  // The laid-out children of `parent`: each inside the canvas, none over another.
  void ExpectLaidOutApart(GameObject& parent) {
    const Rect canvas{Vec2(0), platform::CanvasSize(w.world())};
    std::vector<GameObject*> children;
    // Children that are inactive, have no UiRect or draw nothing are left out, so an invisible
    // container may lie over its neighbours without failing the test.
    for (platform::Transform* t : parent.transform().children())
      if (t->gameObject().activeSelf() && t->gameObject().GetComponent<platform::UiRect>() && DrawsSomething(t->gameObject()))
        children.push_back(&t->gameObject());
    for (size_t i = 0; i < children.size(); ++i) {
      const Rect a = RectOf(*children[i]);
      EXPECT_TRUE(canvas.Contains(a.min) && canvas.Contains(a.max)) << parent.name() << "/" << children[i]->name();
      // Starting at i + 1 compares each pair once and never a child with itself.
      for (size_t j = i + 1; j < children.size(); ++j)
        EXPECT_FALSE(Overlap(a, RectOf(*children[j]))) << parent.name() << ": " << children[i]->name() << " over "
                                                        << children[j]->name();
    }
  }
};

TEST_P(MenuLayout, NothingOverlapsAndEveryTapIsBigEnoughOnEveryScreen) {
  // The panels are measured without being opened: only the children's own active flags are looked
  // at, not those of the panel above them. The country selector is the exception, switched on and
  // given a frame before it is measured.
  ExpectLaidOutApart(Ui("Main Menu"));
  ExpectLaidOutApart(Ui("Quests Panel"));
  ExpectLaidOutApart(Ui("Shop Panel"));
  ExpectLaidOutApart(Ui("Shop Panel/Items"));
  ExpectLaidOutApart(Ui("Settings Panel/Card"));
  ExpectLaidOutApart(Ui("How It Works/Card"));
  ExpectLaidOutApart(Ui("Leaderboard/Card"));
  ExpectLaidOutApart(Ui("Privacy Panel/Card"));
  Ui("Country Selector").SetActive(true);
  w.Step();
  ExpectLaidOutApart(Ui("Country Selector"));

  // A finger's width at the screen's density, one CSS pixel a window pixel here.
  const float scale = platform::CanvasScale(w.world());
  int buttons = 0;
  // The parent of Main Menu is the canvas, so the controls of the panels beside it are measured
  // too.
  for (auto* selectable : Ui("Main Menu").transform().parent()->gameObject().GetComponentsInChildren<platform::Selectable>(true)) {
    const Rect r = RectOf(selectable->gameObject());
    EXPECT_GE(r.height() * scale, kMinTapCssPixels) << selectable->gameObject().name();
    EXPECT_GE(r.width() * scale, kMinTapCssPixels) << selectable->gameObject().name();
    ++buttons;
  }
  // Keeps the test from passing on an empty or nearly empty search, where the loop would check
  // little or nothing.
  EXPECT_GT(buttons, 20);
}

TEST_P(MenuLayout, TheDancersStandWholeInTheOpenBetweenTheControls) {
  auto* camera = platform::Camera::Main(w.world());
  ASSERT_TRUE(camera);
  const Rect canvas{Vec2(0), platform::CanvasSize(w.world())};
  std::vector<GameObject*> controls;
  for (const char* name : {"Player Card", "Name Hint", "Quests", "Shop", "Play", "Chest", "Coins", "Ranks", "Settings"})
    controls.push_back(&Ui(std::string("Main Menu/") + name));
  for (const auto* dancer : {Menu().smr0.Get(), Menu().smr1.Get()}) {
    const platform::Transform& t = dancer->gameObject().transform();
    // Tests two points of each dancer, the feet at height 0 and the top at its full height. Each
    // goes from world to screen to canvas space, where it can be compared with the controls'
    // rectangles.
    for (float height : {0.0f, dancer->height}) {
      const Vec2 p = platform::ScreenToCanvas(w.world(), camera->WorldToScreenPoint(t.position() + platform::Vec3(0, height, 0)));
      EXPECT_TRUE(canvas.Contains(p)) << dancer->gameObject().name() << " at height " << height;
      for (GameObject* control : controls)
        EXPECT_FALSE(RectOf(*control).Contains(p)) << dancer->gameObject().name() << " behind " << control->name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuLayout, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines a name takes in a box `width` wide, wrapped at spaces, letters about 0.45 of the text size wide
// (the body face's average), lines 1.05 of it apart.
int LinesFor(const std::string& name, float width, float size) {
  const float perLetter = 0.45f * size;
  int lines = 1;
  float used = 0;
  size_t start = 0;
  while (start <= name.size()) {
    // After the last word find gives npos, which min cuts to the name's size; start then passes
    // the size and the loop ends.
    const size_t end = std::min(name.find(' ', start), name.size());
    const float word = static_cast<float>(platform::Utf8Length(name.substr(start, end - start))) * perLetter;
    if (used > 0 && used + perLetter + word > width) {
      ++lines;
      used = word;
    } else {
      used += (used > 0 ? perLetter : 0) + word;
    }
    start = end + 1;
  }
  return lines;
}

class CountryCells : public menu_test::MenuScene {};

// No country is stored here, unlike in the other menu tests of this file, because the open
// selector is what gets measured. The height needed is the estimated line count times 1.05 of the
// font size, so two lines at size 20 need 42.
TEST_F(CountryCells, EveryCountrysNameFitsItsCell) {
  OpenMenu();  // first start: the selector is open
  int cells = 0;
  for (platform::Transform* cell : Ui("Country Selector/Flags/Grid").transform().children()) {
    GameObject* name = cell->gameObject().Find("Name");
    ASSERT_TRUE(name);
    const auto* label = name->GetComponent<platform::Text>();
    const Rect box = name->GetComponent<platform::UiRect>()->CanvasRect();
    const int lines = LinesFor(label->PlainText(), box.width(), label->fontSize);
    EXPECT_GE(box.height(), static_cast<float>(lines) * label->fontSize * 1.05f) << label->PlainText();
    ++cells;
  }
  EXPECT_GT(cells, 190);
}

// Starts each test with the shop already open. The stored country keeps the selector from covering
// the shop button that SetUp taps.
class MenuPictures : public menu_test::MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    w.prefs().SetString("PlayerCountry", "FR");
    OpenMenu();
    TapOn("Main Menu/Shop");
  }
  // The last toast raised.
  quizdown::ToastView& LastToast() {
    auto cards = w->FindObjectsOfType<quizdown::ToastView>(true);
    if (cards.empty()) ADD_FAILURE() << "no toast";
    return *cards.back();
  }
};

TEST_F(MenuPictures, EveryShopItemShowsItsPicture) {
  int items = 0;
  for (platform::Transform* cell : Ui("Shop Panel/Items").transform().children()) {
    GameObject* icon = cell->gameObject().Find("Picture/Icon");
    ASSERT_TRUE(icon) << cell->gameObject().name();
    // rfind with position 0 can match only at the start, so this is a prefix test: any hat picture
    // passes, an empty sprite does not.
    EXPECT_EQ(icon->GetComponent<platform::Image>()->sprite.rfind("builtin/hat-", 0), 0u) << cell->gameObject().name();
    ++items;
  }
  EXPECT_EQ(items, 8);
}

TEST_F(MenuPictures, ATapOnAnItemSaysWhatStandsBetweenThePlayerAndIt) {
  const struct {
    const char* item;
    int coins;
    const char* title;
    const char* body;
  } cases[] = {
      {"hat_beanie", 100, "Not enough coins", "Cosy Beanie costs 200: 100 more to go."},
      {"hat_viking", 100000, "Locked", "Viking Helmet unlocks at level 10."},
      {"hat_beanie", 250, "Coming soon", "Buying looks arrives soon: keep your coins!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // Coins are overwritten before every tap, since all the cases share one menu and the balance
    // would otherwise carry over.
    quizdown::CurrencyManager::Instance->coins = c.coins;
    TapOn(std::string("Shop Panel/Items/Item ") + c.item);
    quizdown::ToastView& toast = LastToast();
    EXPECT_EQ(toast.iSprite->sprite, toast.spShop);
    EXPECT_EQ(toast.tTitle->text, c.title);
    EXPECT_EQ(toast.tBody->text, c.body);
  }
}

TEST_F(MenuPictures, EveryKindOfToastHasItsIcon) {
  using Type = quizdown::Toast::ToastType;
  for (Type type : {Type::QUEST, Type::SHOP, Type::MISC}) {
    quizdown::ToastManager::Instance->AddToast(type, "Goal Completed!", "Win a match");
    const quizdown::ToastView& toast = LastToast();
    EXPECT_FALSE(toast.iSprite->sprite.empty()) << static_cast<int>(type);
  }
  // The loop ends with MISC, so the last toast must carry that kind's own sprite; changing the
  // order of the types would break this check.
  EXPECT_EQ(LastToast().iSprite->sprite, LastToast().spMisc);
}

}  // namespace
