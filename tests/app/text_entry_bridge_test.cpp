// The page's text input and the menu's name field, kept the same through the bridge, on the real menu.
#include "app/web/text_entry_bridge.h"

#include <gtest/gtest.h>

#include "menu/menu_scene_fixture.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"

namespace {

using app::TextEntryBridge;
using Focus = TextEntryBridge::PageUpdate::Focus;

TEST(DiffText, FindsTheOneChangeBetweenTwoTexts) {
  struct Case {
    const char32_t* before;
    const char32_t* after;
    size_t caret;
    size_t start, removed;
    const char32_t* inserted;
  };
  const Case cases[] = {
      {U"Rob", U"Robi", 4, 3, 0, U"i"},         // typed at the end
      {U"Rob", U"Ro", 2, 2, 1, U""},            // backspace
      {U"Robin", U"Rbin", 1, 1, 1, U""},        // a letter inside removed
      {U"aa", U"aaa", 1, 1, 0, U"a"},           // among repeated letters the caret tells where
      {U"Player", U"Zoë", 3, 0, 6, U"Zoë"},     // all selected and typed over
      {U"helo", U"hello", 4, 3, 0, U"l"},       // inside a word
      {U"teh cat", U"the cat", 3, 1, 2, U"he"},  // a word corrected by the keyboard
      {U"", U"", 0, 0, 0, U""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::EncodeUtf8(std::u32string(c.before)) + " -> " + platform::EncodeUtf8(std::u32string(c.after)));
    const app::TextEdit edit = app::DiffText(c.before, c.after, c.caret);
    EXPECT_EQ(edit.start, c.start);
    EXPECT_EQ(edit.removed, c.removed);
    EXPECT_EQ(edit.inserted, c.inserted);
  }
}

class TextEntryOnTheMenu : public menu_test::MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    w.prefs().SetString("PlayerCountry", "FR");
    w.prefs().SetString("PlayerName", "Player12345");
    OpenMenu();
    field = &UiComponent<platform::InputField>("Main Menu/Player Card/Player Name");
  }

  // One frame with the page's input as given; returns what the page is told to do.
  TextEntryBridge::PageUpdate Frame() {
    bridge.BeforeFrame(page, w.world());
    w.Step();
    TextEntryBridge::PageUpdate update = bridge.AfterFrame(page, w.world());
    page.enter = page.escape = page.dismissed = false;
    if (update.focus == Focus::Focus) page.focused = true;
    if (update.focus == Focus::Blur) page.focused = false;
    if (update.setValue) {
      page.value = update.value;
      page.caret = update.caret;
    }
    return update;
  }
  void Type(const std::string& value, size_t caret) {
    page.value = value;
    page.caret = caret;
  }
  // Taps the field, and lets the bridge see the frame.
  TextEntryBridge::PageUpdate TapField() {
    TapOn(field->gameObject());
    return Frame();
  }

  TextEntryBridge bridge;
  TextEntryBridge::PageInput page;
  platform::InputField* field = nullptr;
};

TEST_F(TextEntryOnTheMenu, TypingOnThePageEditsTheFieldWhichHasTheLastWord) {
  EXPECT_EQ(Frame().focus, Focus::Keep);  // nothing to type into yet
  const auto opened = TapField();
  EXPECT_EQ(opened.focus, Focus::Focus);
  EXPECT_EQ(opened.keyboard, platform::InputField::KeyboardType::Default);
  ASSERT_TRUE(opened.setValue);  // the page starts from the field's text, caret at its end
  EXPECT_EQ(opened.value, "Player12345");
  EXPECT_EQ(opened.caret, 11u);

  Type("", 0);  // all selected and deleted
  EXPECT_FALSE(Frame().setValue);
  EXPECT_EQ(field->text(), "");
  Type("Zo<ë", 4);  // the field refuses the bracket: the page is set to what the field took
  const auto refused = Frame();
  EXPECT_EQ(field->text(), "Zoë");
  ASSERT_TRUE(refused.setValue);
  EXPECT_EQ(refused.value, "Zoë");
  EXPECT_EQ(refused.caret, 3u);
  EXPECT_EQ(w.prefs().GetString("PlayerName"), "Zoë");

  Type("Zoë", 1);  // the caret moved on the page; typing goes there
  Frame();
  Type("Z-oë", 2);
  Frame();
  EXPECT_EQ(field->text(), "Z-oë");
  EXPECT_EQ(field->caretPosition(), 2u);

  // While an input method builds a word the page is left alone, even where the field differs.
  page.composing = true;
  Type("Z-o>ë", 4);
  EXPECT_FALSE(Frame().setValue);
  EXPECT_EQ(field->text(), "Z-oë");
  page.composing = false;
  const auto settled = Frame();
  ASSERT_TRUE(settled.setValue);
  EXPECT_EQ(settled.value, "Z-oë");
}

TEST_F(TextEntryOnTheMenu, AReplacementThatFitsOnlyOnceTheOldTextIsGoneIsTakenInTwoFrames) {
  TapField();
  Type("Player12345abc", 14);  // at the limit of 14
  Frame();
  ASSERT_EQ(field->text(), "Player12345abc");
  Type("Player12345xyzw", 15);  // "abc" selected and "xyzw" typed: one too many, so "w" is cut
  EXPECT_FALSE(Frame().setValue);  // the old letters are removed first; the page keeps the new ones
  EXPECT_EQ(field->text(), "Player12345");
  const auto done = Frame();
  EXPECT_EQ(field->text(), "Player12345xyz");
  ASSERT_TRUE(done.setValue);
  EXPECT_EQ(done.value, "Player12345xyz");
}

TEST_F(TextEntryOnTheMenu, EnterOrAClosedKeyboardEndsTheEditAndTheKeyboardGoes) {
  field->keyboardType = platform::InputField::KeyboardType::NumberPad;  // as a numeric answer's field has
  EXPECT_EQ(TapField().keyboard, platform::InputField::KeyboardType::NumberPad);
  page.enter = true;
  EXPECT_EQ(Frame().focus, Focus::Blur);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(w.haptics().played().back().kind, platform::HapticKind::Success);

  TapField();
  ASSERT_TRUE(field->isFocused());
  page.dismissed = true;  // the player closed the keyboard
  Frame();
  EXPECT_FALSE(field->isFocused());
}

TEST_F(TextEntryOnTheMenu, APageInputFocusedOverNoFieldIsLetGoAfterAFewFrames) {
  page.focused = true;  // the page focused its input for a tap the game gave to something else
  for (int i = 0; i < TextEntryBridge::kUnclaimedFrames; ++i) EXPECT_EQ(Frame().focus, Focus::Keep);
  EXPECT_EQ(Frame().focus, Focus::Blur);
}

}  // namespace
