// The layout rules on small drawn lists: each rule catches its breach and lets the sound case pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/layout_rules.h"

namespace {

using platform::Rect;
using platform::Vec2;
using render::DrawnElement;
using render::DrawnKind;
using render::DrawnList;

// A 540 x 960 CSS-pixel portrait screen: half a pixel a canvas unit.
DrawnList Portrait() {
  DrawnList list;
  list.canvas = {1080, 1920};
  list.safeArea = {Vec2(0), list.canvas};
  list.pixelsPerUnit = 0.5f;
  return list;
}

// The name is passed twice to the list's own Add. Callers finish setting fields through the
// returned reference before they add the next element, so none is held while the list grows.
DrawnElement& Add(DrawnList& list, DrawnKind kind, const char* name, Rect box) {
  DrawnElement& e = list.Add(kind, name, name);
  e.box = box;
  return e;
}

// The shared subject of most cases: a world label at depth 10, so a world element at depth 14 lies
// behind it and one at depth 6 in front. The default 60 units clear the 36 limit on the portrait
// canvas.
DrawnElement& Question(DrawnList& list, float size = 60) {
  DrawnElement& e = Add(list, DrawnKind::Label, "Question", {{200, 1200}, {880, 1300}});
  e.textSize = size;
  e.mustRead = true;
  e.inWorld = true;
  e.depth = 10;
  return e;
}

// Flattens each finding to "rule: what", with " / other" only when a second element is involved,
// so tests compare whole strings. A null before means there is no earlier frame to compare with.
std::vector<std::string> Rules(const DrawnList& list, const DrawnList* before = nullptr) {
  std::vector<std::string> rules;
  for (const auto& f : render::CheckLayout(list, before)) rules.push_back(f.rule + ": " + f.what + (f.other.empty() ? "" : " / " + f.other));
  return rules;
}

TEST(LayoutRules, ASoundFramePasses) {
  DrawnList list = Portrait();
  Question(list);
  // A character behind the question, a panel beside it, a big enough button inside the screen.
  DrawnElement& far = Add(list, DrawnKind::Character, "Flyer", {{300, 1100}, {500, 1350}});
  // The boxes overlap at x 300 to 500, y 1200 to 1300, so only the greater depth keeps this from
  // being a breach.
  far.inWorld = true;
  far.depth = 14;
  Add(list, DrawnKind::Panel, "Time Bar", {{200, 1600}, {880, 1700}});
  Add(list, DrawnKind::Button, "Answer A", {{100, 100}, {500, 300}});
  EXPECT_TRUE(Rules(list).empty());
}

TEST(LayoutRules, EachBreachIsNamedWithItsElements) {
  struct Case {
    const char* what;
    void (*make)(DrawnList&);
    // The one finding allowed: a second rule firing on the same list fails the case too.
    std::string expected;
  };
  const Case cases[] = {
      {"small text", [](DrawnList& l) { Question(l, 30); }, "must-read text smaller than 36 (30.0): label Question"},
      {"nearer character over the question",
       [](DrawnList& l) {
         Question(l);
         DrawnElement& c = Add(l, DrawnKind::Character, "Player Flyer / Blade", {{400, 1250}, {600, 1400}});
         c.inWorld = true;
         c.depth = 6;
       },
       "must-read text drawn over: label Question / character Player Flyer / Blade"},
      {"interface panel over a world label",
       [](DrawnList& l) {
         Question(l);
         Add(l, DrawnKind::Panel, "Scoreboard", {{0, 1000}, {1080, 1250}});
       },
       "must-read text drawn over: label Question / panel Scoreboard"},
      {"later interface text over interface text",
       [](DrawnList& l) {
         // The letter is added second and shares x 100 to 160, y 100 to 160 with the answer. Only
         // the answer is marked must-read, so only it is reported as covered.
         DrawnElement& answer = Add(l, DrawnKind::Text, "Answer", {{100, 100}, {600, 160}});
         answer.mustRead = true;
         answer.textSize = 60;
         Add(l, DrawnKind::Text, "Letter", {{90, 90}, {160, 170}});
       },
       "must-read text drawn over: text Answer / text Letter"},
      {"text across the safe area's top",
       [](DrawnList& l) {
         // Lowering the top to 1800 puts the edge inside the clock's 1780 to 1840. Its size of 46
         // keeps the text size rule quiet.
         l.safeArea.max.y = 1800;
         DrawnElement& clock = Add(l, DrawnKind::Text, "Clock", {{400, 1780}, {700, 1840}});
         clock.mustRead = true;
         clock.textSize = 46;
       },
       "must-read text outside the safe area: text Clock"},
      {"button off the screen's side", [](DrawnList& l) { Add(l, DrawnKind::Button, "Answer D", {{900, 100}, {1200, 300}}); },
       "tap target outside the safe area: button Answer D"},
      {"button 40 px tall", [](DrawnList& l) { Add(l, DrawnKind::Button, "Menu", {{100, 100}, {500, 180}}); },
       "tap target under 44 CSS px (40.0): button Menu"},
  };
  for (const Case& c : cases) {
    DrawnList list = Portrait();
    c.make(list);
    EXPECT_EQ(Rules(list), std::vector<std::string>{c.expected}) << c.what;
  }
}

TEST(LayoutRules, LandscapeTextMustKeepItsPortraitSize) {
  // 960 x 540: the canvas keeps its 1920 units of height, so 60 units are 17 px where a portrait phone of
  // the same short side shows 30.
  DrawnList list;
  list.pixelsPerUnit = 540.0f / 1920.0f;
  list.canvas = Vec2(960, 540) / list.pixelsPerUnit;
  list.safeArea = {Vec2(0), list.canvas};
  Question(list, 60);
  // 60 units at 0.28125 px each are 16.875 px. At the portrait scale of 0.5 px a unit that equals
  // 33.75 units, reported as 33.8.
  EXPECT_EQ(Rules(list), std::vector<std::string>{"must-read text smaller than 36 (33.8): label Question"});
}

TEST(LayoutRules, WhatIsStillPoppingInOrHiddenIsNotJudged) {
  DrawnList before = Portrait(), now = Portrait();
  // The scale rises from 0.4 to 0.6 between the frames, so the label still counts as growing and
  // its 30 units, under the limit of 36, go unreported.
  Question(before, 20).scale = 0.4f;
  Question(now, 30).scale = 0.6f;
  EXPECT_TRUE(Rules(now, &before).empty()) << "growing";
  // Assigning a new Portrait first empties the list, so it holds one question again. Now both
  // frames have scale 0.6, and the same small text is reported.
  Question(before = Portrait(), 30).scale = 0.6f;
  EXPECT_FALSE(Rules(now, &before).empty()) << "settled small";
  DrawnList folded = Portrait();
  Question(folded, 0).scale = 0;
  EXPECT_TRUE(Rules(folded).empty()) << "folded away";
  DrawnElement& faded = Question(folded = Portrait(), 20);
  faded.alpha = 0.3f;
  EXPECT_TRUE(Rules(folded).empty()) << "faded out";
}

}  // namespace
