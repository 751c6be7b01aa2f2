#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

using platform::Key;
using platform::Vec2;

class UiButtons : public ui_test::UiFixture {};

TEST_F(UiButtons, ClickOnlyOnReleaseOverThePressedButton) {
  std::vector<int> calls;
  int clicks = 0;
  platform::Button& button = MakeButton("Play", {540, 960}, {300, 120}, clicks);
  button.AddListener([&calls] { calls.push_back(2); });
  button.onClick.AddListener([&calls] { calls.push_back(3); });

  w.PointerDown({540, 960});
  w.Step();
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(clicks, 0);
  w.PointerUp({600, 1000});
  w.Step();
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(calls, (std::vector<int>{2, 3}));

  // Dragged off before release.
  w.PointerDown({540, 960});
  w.Step();
  w.PointerMove({540, 1300});
  w.PointerUp({540, 1300});
  w.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.isPressed());

  // Pressed elsewhere and released over it.
  w.PointerDown({540, 1300});
  w.Step();
  w.PointerUp({540, 960});
  w.Step();
  EXPECT_EQ(clicks, 1);

  // Not interactable: neither pressed nor clicked, from a tap or from code.
  button.interactable = false;
  w.Tap({540, 960});
  button.Click();
  EXPECT_EQ(clicks, 1);
  button.interactable = true;
  button.Click();
  EXPECT_EQ(clicks, 2);

  button.RemoveAllListeners();
  w.Tap({540, 960});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiButtons, PressesReachTheButtonThroughItsIconButNotThroughACover) {
  int clicks = 0, coverClicks = 0;
  platform::Button& button = MakeButton("Button", {540, 960}, {300, 120}, clicks);
  Element("Icon", {50, 60}, {60, 60}, &button.gameObject()).AddComponent<platform::Image>();
  auto& label = Element("Label", {150, 60}, {300, 120}, &button.gameObject()).AddComponent<platform::Text>();
  label.text = "Play";

  w.Tap({440, 960});  // on the icon
  w.Tap({540, 960});  // on the label, which lets presses through
  EXPECT_EQ(clicks, 2);

  // A later sibling drawn over the button takes the press, even when the cover's own button is off.
  platform::Button& cover = MakeButton("Cover", {540, 960}, {1080, 400}, coverClicks);
  cover.interactable = false;
  w.Tap({540, 960});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(coverClicks, 0);
  EXPECT_TRUE(w->ui().pointerOverInterface());

  // A button that appears over the pressed one between press and release stops the click.
  cover.gameObject().SetActive(false);
  w.PointerDown({540, 960});
  w.Step();
  EXPECT_TRUE(button.isPressed());
  cover.gameObject().SetActive(true);
  w.PointerUp({540, 960});
  w.Step();
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(button.isPressed());
}

TEST_F(UiButtons, VisibilityGroupsGateHitsAndBlocking) {
  int below = 0, inGroup = 0;
  MakeButton("Below", {540, 960}, {300, 120}, below);
  platform::GameObject& popup = Element("Popup", {540, 960}, {800, 800});
  auto& group = popup.AddComponent<platform::VisibilityGroup>();
  popup.AddComponent<platform::Image>();
  platform::GameObject& inner = Element("Inner", {400, 100}, {300, 120}, &popup);
  platform::Button& ok = MakeButton("Ok", {150, 60}, {300, 120}, inGroup, &inner);

  // Shown: the popup covers the button below; its own button works.
  w.Tap({540, 960});
  EXPECT_EQ(below, 0);
  w.Tap({540, 660});
  EXPECT_EQ(inGroup, 1);

  // Hidden: nothing in it is hit or blocks, so the press goes through to what is below.
  group.Hide();
  w.Tap({540, 660});
  EXPECT_EQ(inGroup, 1);
  EXPECT_FALSE(w->ui().pointerOverInterface());
  EXPECT_EQ(w->ui().HitTest({540, 660}), nullptr);
  w.Tap({540, 960});
  EXPECT_EQ(below, 1);

  // Blocking but not interactable (a popup fading in): presses stop at it and do nothing.
  group.Show();
  group.interactable = false;
  EXPECT_FALSE(ok.IsInteractable());
  w.Tap({540, 660});
  w.Tap({540, 960});
  EXPECT_EQ(inGroup, 1);
  EXPECT_EQ(below, 1);
  EXPECT_TRUE(w->ui().pointerOverInterface());

  // A nested group: alpha multiplies, flags hold only where every group above agrees.
  group.Show();
  group.alpha = 0.5f;
  auto& innerGroup = inner.AddComponent<platform::VisibilityGroup>();
  innerGroup.alpha = 0.5f;
  EXPECT_FLOAT_EQ(platform::VisibilityGroup::EffectiveAlpha(ok.gameObject()), 0.25f);
  group.blocksInput = false;
  EXPECT_FALSE(platform::VisibilityGroup::EffectiveBlocksInput(ok.gameObject()));
  w.Tap({540, 660});
  EXPECT_EQ(inGroup, 1);
  bool sawOk = false;
  for (const auto& item : w->ui().DrawList())
    if (item.object == &ok.gameObject()) {
      sawOk = true;
      EXPECT_FLOAT_EQ(item.alpha, 0.25f);
      EXPECT_FALSE(item.blocksInput);
    }
  EXPECT_TRUE(sawOk);
}

class UiInputField : public ui_test::UiFixture {
 protected:
  platform::InputField& MakeField(const std::string& name, Vec2 center) {
    platform::GameObject& go = Element(name, center, {600, 100});
    return go.AddComponent<platform::InputField>();
  }
  // Records every event of a field as "name:event:text".
  void Record(platform::InputField& field, const std::string& name) {
    field.onSelect.AddListener([this, name](const std::string& t) { events.push_back(name + ":select:" + t); });
    field.onEndEdit.AddListener([this, name](const std::string& t) { events.push_back(name + ":endEdit:" + t); });
    field.onDeselect.AddListener([this, name](const std::string& t) { events.push_back(name + ":deselect:" + t); });
    field.onSubmit.AddListener([this, name](const std::string& t) { events.push_back(name + ":submit:" + t); });
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  // A field still focused when the world goes would report into `events` after it is gone.
  void TearDown() override { w->ui().SetSelected(nullptr); }
  std::vector<std::string> events;
};

TEST_F(UiInputField, FilterAndLimitCountCharactersNotBytes) {
  platform::InputField& field = MakeField("Name", {540, 960});
  field.characterLimit = 3;
  std::vector<std::string> seen;
  field.characterFilter = [&seen](const std::u32string& text, size_t position, char32_t c) -> char32_t {
    seen.push_back(std::to_string(text.size()) + "@" + std::to_string(position));
    if (c >= U'0' && c <= U'9') return 0;
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    return c;
  };
  std::vector<std::string> values;
  field.onValueChanged.AddListener([&values](const std::string& t) { values.push_back(t); });

  w.Tap({540, 960});
  ASSERT_TRUE(field.isFocused());
  w.Type("Üb1cd\n");
  w.Step();
  EXPECT_EQ(field.text(), "ÜBC");
  EXPECT_EQ(field.length(), 3u);
  EXPECT_EQ(field.text().size(), 4u);
  EXPECT_EQ(field.caretPosition(), 3u);
  EXPECT_EQ(values, (std::vector<std::string>{"Ü", "ÜB", "ÜBC"}));
  // The full field asks the filter nothing more.
  EXPECT_EQ(seen, (std::vector<std::string>{"0@0", "1@1", "2@2", "2@2"}));

  // Text set by code is cut to the limit too, on a character boundary.
  field.SetText("ÄÖÜß");
  EXPECT_EQ(field.text(), "ÄÖÜ");
  field.SetTextWithoutNotify("xy");
  EXPECT_EQ(values.back(), "ÄÖÜ");
}

TEST_F(UiInputField, FocusAndDeselectEventsInOrder) {
  platform::InputField& a = MakeField("A", {540, 1400});
  platform::InputField& b = MakeField("B", {540, 1200});
  int clicks = 0;
  MakeButton("Go", {540, 400}, {300, 120}, clicks);
  Record(a, "A");
  Record(b, "B");

  w.Tap({540, 1400});
  EXPECT_EQ(w->ui().selected(), &a.gameObject());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"A:select:"}));
  w.Type("hi");
  w.Step();

  w.Tap({540, 1200});
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"A:endEdit:hi", "A:deselect:hi", "B:select:"}));
  EXPECT_FALSE(a.isFocused());
  EXPECT_TRUE(b.isFocused());
  EXPECT_EQ(w->ui().focusedField(), &b);

  // Pressing the focused field again changes nothing.
  w.Tap({540, 1200});
  EXPECT_TRUE(TakeEvents().empty());

  // A press on empty canvas clears the selection; typing then goes nowhere.
  w.Tap({540, 1700});
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"B:endEdit:", "B:deselect:"}));
  EXPECT_EQ(w->ui().selected(), nullptr);
  w.Type("x");
  w.Step();
  EXPECT_EQ(a.text(), "hi");
  EXPECT_EQ(b.text(), "");

  // A press on a button deselects as well, and the button still clicks.
  a.Select();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"A:select:hi"}));
  w.Tap({540, 400});
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"A:endEdit:hi", "A:deselect:hi"}));
  EXPECT_EQ(clicks, 1);

  // Deactivating keeps the selection; deselecting afterwards still reports it.
  a.ActivateInputField();
  a.DeactivateInputField();
  EXPECT_EQ(w->ui().selected(), &a.gameObject());
  w->ui().SetSelected(nullptr);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"A:select:hi", "A:endEdit:hi", "A:deselect:hi"}));

  // A field that goes away while focused ends its edit.
  b.Select();
  b.gameObject().SetActive(false);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"B:select:", "B:endEdit:", "B:deselect:"}));
  EXPECT_EQ(w->ui().selected(), nullptr);
}

TEST_F(UiInputField, BackspaceEnterAndCaret) {
  platform::InputField& field = MakeField("Name", {540, 960});
  Record(field, "F");
  field.Select();
  w.Type("abÜ");
  Key(Key::Backspace);  // the same frame: the text goes in first
  w.Step();
  EXPECT_EQ(field.text(), "ab");

  Key(Key::Left);
  w.Step();
  w.Type("Ü");
  w.Step();
  EXPECT_EQ(field.text(), "aÜb");
  Key(Key::Backspace);
  w.Step();
  EXPECT_EQ(field.text(), "ab");
  EXPECT_EQ(field.caretPosition(), 1u);
  Key(Key::Delete);
  w.Step();
  EXPECT_EQ(field.text(), "a");

  TakeEvents();
  Key(Key::Enter);
  w.Step();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"F:submit:a"}));
  EXPECT_TRUE(field.isFocused());
  EXPECT_EQ(w->ui().selected(), &field.gameObject());

  // Backspace on an empty field does nothing, and nothing is reported.
  std::vector<std::string> values;
  field.onValueChanged.AddListener([&values](const std::string& t) { values.push_back(t); });
  Key(Key::Backspace);
  Key(Key::Backspace);
  w.Step();
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(values, (std::vector<std::string>{""}));
}

TEST_F(UiInputField, PlayerTextShowsTagsLiterally) {
  platform::InputField& field = MakeField("Name", {540, 960});
  auto& label = Element("Label", {300, 50}, {600, 100}, &field.gameObject()).AddComponent<platform::Text>();
  auto& hint = Element("Hint", {300, 50}, {600, 100}, &field.gameObject()).AddComponent<platform::Text>();
  field.textComponent = &label;
  field.placeholderComponent = &hint;
  field.placeholder = "Your name";
  w.Step();
  EXPECT_TRUE(hint.enabled());
  EXPECT_EQ(hint.text, "Your name");

  field.Select();
  w.Type("<size=500><wave>Bo</wave>");
  w.Step();
  EXPECT_EQ(field.text(), "<size=500><wave>Bo</wave>");
  EXPECT_FALSE(hint.enabled());
  EXPECT_EQ(label.PlainText(), "<size=500><wave>Bo</wave>");
  ASSERT_EQ(label.Runs().size(), 1u);
  EXPECT_FALSE(label.Runs()[0].size.has_value());
  EXPECT_EQ(label.Runs()[0].animation, platform::TextAnimation::None);
}

TEST_F(UiInputField, HiddenFieldLosesFocusAndTakesNoTyping) {
  platform::GameObject& panel = Element("Panel", {540, 960}, {1080, 1920});
  auto& group = panel.AddComponent<platform::VisibilityGroup>();
  auto& field = Element("Field", {540, 960}, {600, 100}, &panel).AddComponent<platform::InputField>();
  Record(field, "F");
  w.Tap({540, 960});
  EXPECT_TRUE(field.isFocused());
  group.Hide();
  w.Type("late");
  w.Step();
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"F:select:", "F:endEdit:", "F:deselect:"}));
  EXPECT_EQ(w->ui().selected(), nullptr);
  field.Select();
  EXPECT_EQ(w->ui().selected(), nullptr);
}

class UiSlider : public ui_test::UiFixture {};

TEST_F(UiSlider, PressAndDragSetTheValue) {
  auto& slider = Element("Volume", {540, 500}, {1000, 80}).AddComponent<platform::Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  std::vector<float> values;
  slider.onValueChanged.AddListener([&values](float v) { values.push_back(v); });

  w.PointerDown({290, 500});
  w.Step();
  EXPECT_FLOAT_EQ(slider.value(), 2.5f);
  EXPECT_TRUE(slider.isDragging());
  w.PointerMove({790, 900});  // off the slider vertically: the drag goes on
  w.Step();
  EXPECT_FLOAT_EQ(slider.value(), 7.5f);
  w.PointerMove({2000, 500});
  w.Step();
  w.PointerUp({2000, 500});
  w.Step();
  EXPECT_FLOAT_EQ(slider.value(), 10);
  EXPECT_FALSE(slider.isDragging());
  EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10}));

  // Moving without a press, or pressing a slider that is not interactable, leaves it.
  w.PointerMove({290, 500});
  w.Step();
  slider.interactable = false;
  w.Tap({290, 500});
  EXPECT_FLOAT_EQ(slider.value(), 10);
}

}  // namespace
