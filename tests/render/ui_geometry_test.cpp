#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fake_sources.h"
#include "platform/debug_overlay.h"
#include "platform/game_object.h"
#include "platform/graphics/ui_style.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/visibility_group.h"
#include "render/ui_geometry.h"
#include "support/test_world.h"

namespace {

using platform::Image;
using platform::Vec2;
using render::Quad;
using render::QuadMode;

// Interface elements on the default 1080 x 1920 screen (a canvas unit is a pixel), placed by their lower-left
// corner.
class UiGeometryTest : public ::testing::Test {
 protected:
  testing_support::TestWorld w;
  render_testing::FakeSprites sprites;
  render_testing::FakeGlyphs glyphs;
  render::UiGeometry geometry{sprites, glyphs};
  platform::GameObject& canvas = MakeCanvas();

  platform::GameObject& MakeCanvas() {
    auto& go = w->CreateObject("Canvas");
    go.AddComponent<platform::Canvas>();
    return go;
  }
  platform::GameObject& Element(Vec2 corner, Vec2 size, platform::GameObject* parent = nullptr) {
    auto& go = w->CreateObject("Element", &(parent ? *parent : canvas).transform());
    auto& rect = go.AddComponent<platform::UiRect>();
    rect.anchorMin = rect.anchorMax = Vec2(0);
    rect.pivot = Vec2(0);
    rect.anchoredPosition = corner;
    rect.sizeDelta = size;
    return go;
  }
  std::vector<Quad> Build(double seconds = 0, std::vector<Quad>* occluders = nullptr) {
    std::vector<Quad> quads;
    geometry.Build(w.world(), seconds, quads, occluders);
    return quads;
  }
  static std::vector<Quad> OfMode(const std::vector<Quad>& quads, QuadMode mode) {
    std::vector<Quad> out;
    for (const Quad& q : quads)
      if (static_cast<int>(q[0].mode) == static_cast<int>(mode)) out.push_back(q);
    return out;
  }
};

// Bottom-left and top-right corners of a quad, and of its texture.
Vec2 Low(const Quad& q) { return {q[0].x, q[0].y}; }
Vec2 High(const Quad& q) { return {q[2].x, q[2].y}; }
Vec2 UvLow(const Quad& q) { return {q[0].u, q[0].v}; }
Vec2 UvHigh(const Quad& q) { return {q[2].u, q[2].v}; }

TEST_F(UiGeometryTest, FillsCutTheRectAndItsPicture) {
  struct Case {
    Image::FillMethod method;
    float fill;
    Vec2 high, uvHigh;
    QuadMode mode;
  };
  // A 400 x 100 picture rect at (100, 100); the picture spans uv 0.25..0.75, its top at v = 0.25.
  const Case cases[] = {
      {Image::FillMethod::None, 0.3f, {500, 200}, {0.75f, 0.25f}, QuadMode::Shape},
      {Image::FillMethod::Horizontal, 0.25f, {200, 200}, {0.375f, 0.25f}, QuadMode::Shape},
      {Image::FillMethod::Vertical, 0.5f, {500, 150}, {0.75f, 0.5f}, QuadMode::Shape},
      {Image::FillMethod::Radial, 0.3f, {500, 200}, {0.75f, 0.25f}, QuadMode::Radial},
  };
  auto& go = Element({100, 100}, {400, 100});
  auto& image = go.AddComponent<Image>();
  image.sprite = "flag";
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method));
    image.fillMethod = c.method;
    image.fillAmount = c.fill;
    const auto quads = Build();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(Low(quads[0]), Vec2(100, 100));
    EXPECT_EQ(High(quads[0]), c.high);
    EXPECT_EQ(UvLow(quads[0]), Vec2(0.25f, 0.75f));
    EXPECT_EQ(UvHigh(quads[0]), c.uvHigh);
    EXPECT_EQ(static_cast<int>(quads[0][0].mode), static_cast<int>(c.mode));
  }
  // Nothing filled, nothing drawn.
  image.fillMethod = Image::FillMethod::Horizontal;
  image.fillAmount = 0;
  EXPECT_TRUE(Build().empty());
}

// The shader's pseudo-angle of a direction (x right, y up), clockwise from the top, 0..4.
float ShaderAngle(float right, float up) {
  const float t = right / (std::abs(up) + std::abs(right));
  if (up >= 0) return right >= 0 ? t : 4 + t;
  return 2 - t;
}

TEST_F(UiGeometryTest, RadialFillStopsWhereTheFillAmountPoints) {
  float previous = -2;
  for (float fill = 0.05f; fill < 1; fill += 0.05f) {
    SCOPED_TRACE(fill);
    const float param = render::RadialParam(fill);
    EXPECT_GT(param, previous);  // grows with the fill, so a larger fill shows more
    previous = param;
    const float a = fill * 6.2831853f;
    const float just = 0.01f;
    // A point just short of the fill's angle is inside, one just past it outside.
    EXPECT_LT(ShaderAngle(std::sin(a - just), std::cos(a - just)), param);
    EXPECT_GT(ShaderAngle(std::sin(a + just), std::cos(a + just)), param);
  }
}

TEST_F(UiGeometryTest, KeptProportionsFitThePictureInTheMiddle) {
  auto& image = Element({0, 0}, {300, 300}).AddComponent<Image>();
  image.sprite = "flag";  // 200 x 100
  image.preserveAspect = true;
  const auto quads = Build();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(Low(quads[0]), Vec2(0, 75));
  EXPECT_EQ(High(quads[0]), Vec2(300, 225));
}

TEST_F(UiGeometryTest, ScaleTurnAndGroupsApplyToWhatIsDrawn) {
  auto& group = Element({0, 0}, {1080, 1920});
  auto& fade = group.AddComponent<platform::VisibilityGroup>();
  fade.alpha = 0.5f;
  auto& go = Element({100, 100}, {200, 100}, &group);
  go.GetComponent<platform::UiRect>()->pivot = Vec2(0.5f);
  go.GetComponent<platform::UiRect>()->anchoredPosition = Vec2(200, 150);  // centre
  go.transform().SetLocalEulerAngles({0, 0, 90});
  go.transform().SetLocalScale({2, 1, 1});
  auto& image = go.AddComponent<Image>();
  image.color = platform::Color{1, 1, 1, 0.8f};
  image.sprite = "flag";  // a picture is drawn whole
  auto quads = Build();
  ASSERT_EQ(quads.size(), 1u);
  // Doubled across, then turned a quarter counter-clockwise about the centre: 100 wide, 400 tall.
  EXPECT_NEAR(quads[0][0].x, 250, 1e-3f);
  EXPECT_NEAR(quads[0][0].y, -50, 1e-3f);
  EXPECT_NEAR(quads[0][2].x, 150, 1e-3f);
  EXPECT_NEAR(quads[0][2].y, 350, 1e-3f);
  EXPECT_EQ(quads[0][0].color[3], 102);  // 0.8 x 0.5
  // The shape's own coordinates stay in its layout rect, for its rounding.
  EXPECT_FLOAT_EQ(quads[0][0].halfWidth, 100);
  EXPECT_FLOAT_EQ(quads[0][0].localX, -100);

  fade.Hide();
  EXPECT_TRUE(Build().empty());
  fade.Show();
  go.SetActive(false);
  EXPECT_TRUE(Build().empty());
}

TEST_F(UiGeometryTest, ButtonsDarkenWhilePressedAndFadeWhenDisabled) {
  auto& go = Element({0, 0}, {300, 150});
  go.AddComponent<Image>().color = platform::Color{1, 1, 1, 1};
  auto& button = go.AddComponent<platform::Button>();
  w.Step();
  const auto rest = Build();
  ASSERT_FALSE(rest.empty());
  EXPECT_EQ(rest[0][0].color[0], 255);

  w.PointerDown({150, 75});
  w.Step();
  ASSERT_TRUE(button.isPressed());
  const auto pressed = Build();
  EXPECT_LT(pressed[0][0].color[0], 230);
  EXPECT_EQ(pressed[0][0].color[3], 255);

  w.PointerUp({150, 75});
  w.Step();
  button.interactable = false;
  const auto disabled = Build();
  EXPECT_LT(disabled[0][0].color[3], 200);
  // A coloured button that cannot be pressed turns grey, so it does not read as one to press.
  go.GetComponent<Image>()->color = platform::Color::Rgb(0x2EB872);
  const auto greyed = Build();
  const auto& c = greyed[0][0].color;
  EXPECT_LT(std::abs(int{c[1]} - int{c[0]}), 30);
  EXPECT_LT(std::abs(int{c[1]} - int{c[2]}), 30);
}

TEST_F(UiGeometryTest, RoundedPanelsCastAShadowOnlyWhereItShows) {
  auto& go = Element({100, 100}, {600, 400});
  auto& image = go.AddComponent<Image>();
  auto& style = go.AddComponent<platform::UiStyle>();
  style.cornerRadius = 50;
  style.shadowBlur = 20;
  style.shadowOffset = Vec2(0, -10);
  std::vector<Quad> occluders;
  const auto quads = Build(0, &occluders);
  const auto shadows = OfMode(quads, QuadMode::Shadow);
  const auto shapes = OfMode(quads, QuadMode::Shape);
  ASSERT_FALSE(shapes.empty());
  EXPECT_FLOAT_EQ(shapes[0][0].radius, 50);
  // An opaque panel covers the middle of its shadow: the shadow is drawn as a frame round it, from the
  // blurred rect (offset, grown by the blur) less where the panel is its plain colour, none of it under
  // the panel's plain fill.
  const auto fills = OfMode(quads, QuadMode::Solid);
  ASSERT_FALSE(fills.empty());
  double area = 0, filled = 0;
  for (const Quad& f : fills) filled += (High(f).x - Low(f).x) * (High(f).y - Low(f).y);
  for (const Quad& q : shadows) {
    area += (High(q).x - Low(q).x) * (High(q).y - Low(q).y);
    for (const Quad& f : fills)
      EXPECT_TRUE(High(q).x <= Low(f).x || High(f).x <= Low(q).x || High(q).y <= Low(f).y || High(f).y <= Low(q).y);
    // Every piece measures its distances from the same blurred rect.
    const Vec2 centre = Vec2(q[0].x, q[0].y) - Vec2(q[0].localX, q[0].localY);
    EXPECT_NEAR(centre.x, 400, 1e-3f);
    EXPECT_NEAR(centre.y, 290, 1e-3f);
    EXPECT_FLOAT_EQ(q[0].halfWidth, 300);
    EXPECT_FLOAT_EQ(q[0].soft, 20);
  }
  EXPECT_NEAR(area, 640.0 * 440.0 - filled, 1);
  EXPECT_GT(filled, 500.0 * 300.0);  // more than the panel less its corners' squares
  // The panel hides the scene behind it, less a margin at its edge.
  ASSERT_EQ(occluders.size(), 1u);
  EXPECT_EQ(Low(occluders[0]), Vec2(150, 150));
  EXPECT_EQ(High(occluders[0]), Vec2(650, 450));

  // A shadow thrown further than it is blurred: only its own rect is drawn, less the panel's middle.
  style.shadowOffset = Vec2(0, -100);
  const auto thrown = Build();
  double thrownArea = 0, overlap = 0;
  for (const Quad& q : OfMode(thrown, QuadMode::Shadow)) {
    EXPECT_GE(Low(q).y, 100 - 100 - 20 - 1e-3f);
    EXPECT_LE(High(q).y, 500 - 100 + 20 + 1e-3f);
    thrownArea += (High(q).x - Low(q).x) * (High(q).y - Low(q).y);
  }
  for (const Quad& f : OfMode(thrown, QuadMode::Solid))
    overlap += (High(f).x - Low(f).x) * std::max(0.0f, std::min(High(f).y, 420.0f) - Low(f).y);
  EXPECT_NEAR(thrownArea, 640.0 * 440.0 - overlap, 1);
  style.shadowOffset = Vec2(0, -10);

  // A radius beyond half the shorter side is cut to it; with no straight middle left, one shadow quad.
  style.cornerRadius = 500;
  const auto round = Build();
  EXPECT_FLOAT_EQ(OfMode(round, QuadMode::Shape)[0][0].radius, 200);
  EXPECT_EQ(OfMode(round, QuadMode::Shadow).size(), 1u);

  // See-through panels: the whole shadow, and no occluder.
  style.cornerRadius = 30;
  image.color = platform::Color{1, 1, 1, 0.9f};
  occluders.clear();
  const auto clear = Build(0, &occluders);
  EXPECT_EQ(OfMode(clear, QuadMode::Shadow).size(), 1u);
  EXPECT_TRUE(occluders.empty());
}

// The shader's distance to a rounded rect's outline, negative inside.
float RoundBoxDistance(Vec2 p, Vec2 half, float r) {
  const Vec2 q = glm::abs(p) - half + r;
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

TEST_F(UiGeometryTest, PlainPanelsLeaveOnlyTheirEdgeToTheShapeProgram) {
  auto& go = Element({100, 100}, {600, 400});
  auto& image = go.AddComponent<Image>();
  image.color = platform::Color::Rgb(0x3366CC);
  auto& style = go.AddComponent<platform::UiStyle>();
  style.outlineWidth = 6;
  style.outlineColor = platform::Color::Rgb(0x000000);
  style.shade = 0.4f;
  struct Case {
    float radius;
    bool split;
  };
  // A radius that leaves no straight middle, nor room for the edge's smoothing, draws the panel whole.
  for (const Case c : {Case{0, true}, Case{50, true}, Case{195, false}}) {
    SCOPED_TRACE(c.radius);
    style.cornerRadius = c.radius;
    const auto quads = Build();
    const auto fills = OfMode(quads, QuadMode::Solid);
    ASSERT_EQ(fills.empty(), !c.split);
    // The pieces tile the panel: together its area, none over another.
    double area = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
      area += (High(quads[i]).x - Low(quads[i]).x) * (High(quads[i]).y - Low(quads[i]).y);
      for (size_t j = 0; j < i; ++j) {
        const bool apart = High(quads[i]).x <= Low(quads[j]).x || High(quads[j]).x <= Low(quads[i]).x ||
                           High(quads[i]).y <= Low(quads[j]).y || High(quads[j]).y <= Low(quads[i]).y;
        EXPECT_TRUE(apart) << i << " over " << j;
      }
    }
    EXPECT_NEAR(area, 600.0 * 400.0, 1);
    for (const Quad& q : quads) {
      // Every piece measures from the whole panel and carries its shade where it lies.
      EXPECT_FLOAT_EQ(q[0].halfWidth, 300);
      EXPECT_NEAR(q[0].x - q[0].localX, 400, 1e-3f);
      EXPECT_NEAR(q[0].y - q[0].localY, 300, 1e-3f);
      for (const render::QuadVertex& v : q) {
        const float up = (v.y - 100) / 400;
        EXPECT_NEAR(v.color[2], 0xCC * (0.6f + 0.4f * up), 1.0f);
      }
    }
    // A plain fill lies wholly where the shape program would give the panel's own colour: past the
    // border and more than the smoothing's reach inside the rounded outline.
    for (const Quad& q : fills)
      for (const render::QuadVertex& v : q)
        EXPECT_LE(RoundBoxDistance({v.localX, v.localY}, {300, 200}, c.radius), -(6 + render::UiGeometry::kEdgePixels) + 1e-3f);
  }

  // A picture needs the shape program everywhere: drawn whole.
  style.cornerRadius = 50;
  image.sprite = "flag";
  const auto pictured = Build();
  EXPECT_TRUE(OfMode(pictured, QuadMode::Solid).empty());
  EXPECT_EQ(OfMode(pictured, QuadMode::Shape).size(), 1u);
}

TEST_F(UiGeometryTest, WhatAnOpaquePanelDrawnLaterHidesWhollyIsLeftOut) {
  // Panels drawn in order of creation: grey ones that may hide, and coloured markers under or over them.
  auto panel = [&](Vec2 corner, Vec2 size, platform::Color color, float radius) -> platform::GameObject& {
    auto& go = Element(corner, size);
    go.AddComponent<Image>().color = color;
    go.AddComponent<platform::UiStyle>().cornerRadius = radius;
    return go;
  };
  const platform::Color grey = platform::Color::Rgb(0x808080);
  struct Case {
    const char* name;
    Vec2 corner, size;
    bool hidden;
  };
  const Case under[] = {
      {"wholly under the square panel", {200, 200}, {100, 100}, true},
      {"reaching past its edge", {150, 900}, {200, 200}, false},
      {"in a corner the rounded one leaves open", {1004, 104}, {12, 12}, false},
      {"wholly under a panel that also lies over another", {800, 300}, {100, 100}, true},
  };
  for (const Case& c : under) panel(c.corner, c.size, platform::Color::Rgb(0xFF0000), 0);
  panel({100, 100}, {800, 900}, grey, 0);                            // square, opaque
  panel({1000, 100}, {80, 900}, grey, 40);                           // rounded, opaque
  panel({700, 200}, {380, 600}, grey, 0);                            // opaque, over part of both
  panel({300, 1400}, {400, 400}, grey.WithAlpha(0.5f), 0);           // see-through: hides nothing
  panel({400, 1500}, {100, 100}, platform::Color::Rgb(0x00FF00), 0);  // over it, then hidden by nothing
  panel({500, 500}, {50, 50}, platform::Color::Rgb(0x0000FF), 0);      // over the square one, drawn after it
  const auto quads = Build();
  auto drawnOver = [&quads](Vec2 corner, Vec2 size) {
    return std::any_of(quads.begin(), quads.end(), [&](const Quad& q) {
      return Low(q).x >= corner.x - 1e-3f && Low(q).y >= corner.y - 1e-3f && High(q).x <= corner.x + size.x + 1e-3f &&
             High(q).y <= corner.y + size.y + 1e-3f && q[0].color[1] != 0x80;  // not a grey panel
    });
  };
  for (const Case& c : under) EXPECT_EQ(drawnOver(c.corner, c.size), !c.hidden) << c.name;
  // What is drawn over a see-through panel, or after an opaque one, and the covering panels themselves.
  EXPECT_TRUE(drawnOver({400, 1500}, {100, 100}));
  EXPECT_TRUE(drawnOver({500, 500}, {50, 50}));
  double area = 0;
  for (const Quad& q : quads)
    if (q[0].color[0] == 0x80 && q[0].color[3] == 255) area += (High(q).x - Low(q).x) * (High(q).y - Low(q).y);
  EXPECT_NEAR(area, 800.0 * 900 + 80.0 * 900 + 380.0 * 600, 1);  // the rounded one, drawn whole, is not under the third
}

TEST_F(UiGeometryTest, FocusedFieldShowsABlinkingCaretAfterItsText) {
  auto& fieldObject = Element({0, 0}, {600, 100});
  auto& field = fieldObject.AddComponent<platform::InputField>();
  auto& labelObject = Element({0, 0}, {600, 100}, &fieldObject);
  auto& label = labelObject.AddComponent<platform::Text>();
  label.fontSize = 40;  // letters 20 wide
  label.alignment = platform::TextAlignment::MiddleLeft;
  field.textComponent = &label;
  field.SetTextWithoutNotify("abc");
  w.Step();

  auto carets = [](const std::vector<Quad>& quads) {
    std::vector<Quad> out;
    for (const Quad& q : OfMode(quads, QuadMode::Shape))
      if (std::abs(High(q).x - Low(q).x - render::UiGeometry::kCaretWidth) < 1e-3f) out.push_back(q);
    return out;
  };
  EXPECT_TRUE(carets(Build(0)).empty());  // not focused

  field.Select();
  w.Step();
  ASSERT_TRUE(field.isFocused());
  const auto shown = carets(Build(10.0));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NEAR((Low(shown[0]).x + High(shown[0]).x) / 2, 60, 1e-3f);  // after three letters
  EXPECT_TRUE(carets(Build(10.6)).empty());
  EXPECT_EQ(carets(Build(11.1)).size(), 1u);
  // Typing keeps it on.
  w.Type("d");
  w.Step();
  const auto typed = carets(Build(11.7));
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_NEAR((Low(typed[0]).x + High(typed[0]).x) / 2, 80, 1e-3f);
}

TEST_F(UiGeometryTest, EmptyFieldsCaretStandsBeforeThePlaceholderNotInIt) {
  auto& fieldObject = Element({0, 0}, {600, 100});
  auto& field = fieldObject.AddComponent<platform::InputField>();
  auto& text = Element({0, 0}, {600, 100}, &fieldObject).AddComponent<platform::Text>();
  auto& placeholder = Element({0, 0}, {600, 100}, &fieldObject).AddComponent<platform::Text>();
  for (platform::Text* label : {&text, &placeholder}) {
    label->fontSize = 40;  // letters 20 wide
    label->alignment = platform::TextAlignment::MiddleCenter;
  }
  field.textComponent = &text;
  field.placeholderComponent = &placeholder;
  field.placeholder = "type here";  // 9 letters: 180 wide, from x = 210
  field.Select();
  w.Step();
  ASSERT_TRUE(field.isFocused());
  const auto quads = Build(10.0);
  std::vector<Quad> carets, letters;
  for (const Quad& q : quads)
    (std::abs(High(q).x - Low(q).x - render::UiGeometry::kCaretWidth) < 1e-3f ? carets : letters).push_back(q);
  ASSERT_EQ(carets.size(), 1u);
  ASSERT_FALSE(letters.empty());
  float firstLetter = 1e9f;
  for (const Quad& q : letters) firstLetter = std::min(firstLetter, Low(q).x);
  EXPECT_LT(High(carets[0]).x, firstLetter);

  // Once typed, the caret follows the text again.
  w.Type("ab");
  w.Step();
  const auto typed = Build(11.0);
  size_t caretCount = 0;
  for (const Quad& q : typed)
    if (std::abs(High(q).x - Low(q).x - render::UiGeometry::kCaretWidth) < 1e-3f) {
      ++caretCount;
      EXPECT_NEAR((Low(q).x + High(q).x) / 2, 320, 1e-3f);  // after "ab", centred
    }
  EXPECT_EQ(caretCount, 1u);
}

TEST_F(UiGeometryTest, TextPicksItsFaceAndCarriesItsOutline) {
  using Font = platform::UiStyle::Font;
  EXPECT_EQ(render::UiGeometry::FaceFor(nullptr, 60), render::FontFace::Display);
  EXPECT_EQ(render::UiGeometry::FaceFor(nullptr, 59), render::FontFace::Body);
  platform::UiStyle style;
  style.font = Font::Body;
  EXPECT_EQ(render::UiGeometry::FaceFor(&style, 200), render::FontFace::Body);

  auto& go = Element({0, 0}, {600, 100});
  auto& text = go.AddComponent<platform::Text>();
  text.text = "a b";
  text.fontSize = 100;
  auto& caption = go.AddComponent<platform::UiStyle>();
  caption.outlineWidth = 8;
  const auto letters = OfMode(Build(), QuadMode::Text);
  ASSERT_EQ(letters.size(), 2u);  // spaces draw nothing
  // 8 units at size 100 is 4 pixels of a field baked 50 pixels to the size.
  EXPECT_FLOAT_EQ(letters[0][0].param, 4);
  EXPECT_EQ(glyphs.lastFace, render::FontFace::Display);
}

TEST_F(UiGeometryTest, DistanceFieldIconsDrawAsLettersWithTheirRim) {
  auto& go = Element({0, 0}, {100, 50});  // half the fake picture's 100 pixels high
  auto& image = go.AddComponent<Image>();
  image.sprite = "field";
  auto draw = [&] {
    auto quads = Build();
    EXPECT_EQ(quads.size(), 1u);
    return quads.empty() ? Quad{} : quads[0];
  };
  Quad q = draw();
  EXPECT_EQ(static_cast<int>(q[0].mode), static_cast<int>(QuadMode::Text));
  EXPECT_EQ(q[0].param, 0);  // no outline unless the style asks
  EXPECT_EQ(q[0].soft, 0);

  // A rim of 3 canvas units over 50 units showing 100 field pixels is 6 field pixels; never past the field.
  auto& style = go.AddComponent<platform::UiStyle>();
  style.outlineWidth = 3;
  EXPECT_FLOAT_EQ(draw()[0].param, 6);
  style.outlineWidth = 30;
  EXPECT_FLOAT_EQ(draw()[0].param, 9);
  style.outlineWidth = 0;

  // A radial fill keeps its program and says the picture is a field.
  image.fillMethod = Image::FillMethod::Radial;
  image.fillAmount = 0.5f;
  q = draw();
  EXPECT_EQ(static_cast<int>(q[0].mode), static_cast<int>(QuadMode::Radial));
  EXPECT_EQ(q[0].soft, render::kRadialFieldMark);

  // A colour picture stays a picture.
  image.fillMethod = Image::FillMethod::None;
  image.sprite = "flag";
  EXPECT_EQ(static_cast<int>(draw()[0].mode), static_cast<int>(QuadMode::Shape));
}

TEST_F(UiGeometryTest, DebugOverlayLinesDrawOverEverythingFromTheTopLeftOnlyWhileShown) {
  auto& panel = Element({0, 0}, {1080, 1920});
  panel.AddComponent<Image>();
  platform::DebugOverlay& overlay = w->debugOverlay();
  overlay.shown = true;
  overlay.Label({0, 20}, {500, 20}, "ab");
  const auto quads = Build();
  const auto letters = OfMode(quads, QuadMode::Text);
  ASSERT_EQ(letters.size(), 2u);
  // After the panel, within the line's box 20 to 40 pixels down from the top, from the left edge.
  EXPECT_EQ(static_cast<int>(quads.back()[0].mode), static_cast<int>(QuadMode::Text));
  for (const Quad& q : letters) {
    // Letters' quads reach a little past their glyphs, for the rim.
    EXPECT_GE(Low(q).x, -2);
    EXPECT_LT(Low(q).x, 40);
    EXPECT_GE(Low(q).y, 1920 - 40 - 2);
    EXPECT_LE(High(q).y, 1920 - 20 + 2);
  }
  overlay.shown = false;
  EXPECT_TRUE(OfMode(Build(), QuadMode::Text).empty());
}

}  // namespace
