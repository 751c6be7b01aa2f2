/*
 * Stores the text as UTF-8 but edits it as decoded characters: an edit decodes, changes and
 * encodes it, then Refresh updates the labels and Changed tells the listeners. Focus and selection
 * are separate states: Select only asks the UI system, HandleSelected does the focusing, and
 * DeactivateInputField drops focus but not the selection. Listeners get a local copy of the text,
 * because they may change it or destroy the field.
 */
#include "platform/ui/input_field.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"
#include "platform/world.h"

namespace platform {

namespace {

// Covers 0x00-0x1F and 0x7F-0x9F, so a typed tab or newline never enters through HandleText.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

size_t InputField::length() const { return Utf8Length(text_); }

void InputField::SetText(const std::string& utf8) { Assign(utf8, true); }

void InputField::SetTextWithoutNotify(const std::string& utf8) { Assign(utf8, false); }

void InputField::Assign(const std::string& utf8, bool notify) {
  std::u32string chars = DecodeUtf8(utf8);
  if (characterLimit > 0 && chars.size() > static_cast<size_t>(characterLimit))
    chars.resize(static_cast<size_t>(characterLimit));
  std::string value = EncodeUtf8(chars);
  caret_ = std::min(caret_, chars.size());
  // Input that the limit cuts back to the present text is no change: with limit 3, "abcd" over
  // "abc" raises nothing.
  if (value == text_) return;
  text_ = std::move(value);
  Refresh();
  if (notify) Changed();
}

bool InputField::isSelected() const {
  return IsAlive() && world().ui().selected() == &gameObject();
}

void InputField::SetCaretPosition(size_t position) { caret_ = std::min(position, length()); }

void InputField::Select() {
  if (!IsInteractable()) return;
  world().ui().SetSelected(&gameObject());
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  // Selecting leads to HandleSelected, which focuses. A field still selected after
  // DeactivateInputField is focused directly below, without onSelect.
  if (!isSelected()) {
    Select();
    return;
  }
  if (!focused_) Focus();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a nested call or later deselection cannot raise onEndEdit twice
  // for one edit.
  focused_ = false;
  Refresh();
  const std::string value = text_;
  onEndEdit.Invoke(value);
}

void InputField::Focus() {
  focused_ = true;
  caret_ = length();
  Refresh();
}

void InputField::HandleSelected() {
  if (!IsInteractable()) return;
  Focus();
  const std::string value = text_;
  onSelect.Invoke(value);
}

void InputField::HandleDeselected() {
  DeactivateInputField();
  // An onEndEdit listener may have destroyed the field.
  if (!IsAlive()) return;
  const std::string value = text_;
  onDeselect.Invoke(value);
}

void InputField::HandleText(const std::string& utf8) {
  for (char32_t c : DecodeUtf8(utf8)) {
    // Listeners may end the edit or remove the field between characters.
    if (!IsAlive() || !focused_) return;
    if (IsControl(c)) continue;
    // Decoded afresh for each character, since a listener may have replaced the text after the
    // previous one.
    std::u32string chars = DecodeUtf8(text_);
    if (characterLimit > 0 && chars.size() >= static_cast<size_t>(characterLimit)) continue;
    caret_ = std::min(caret_, chars.size());
    if (characterFilter) c = characterFilter(chars, caret_, c);
    if (c == 0) continue;
    chars.insert(chars.begin() + static_cast<long>(caret_), c);
    text_ = EncodeUtf8(chars);
    ++caret_;
    Refresh();
    Changed();
  }
}

void InputField::HandleKey(Key key) {
  std::u32string chars = DecodeUtf8(text_);
  caret_ = std::min(caret_, chars.size());
  // Only the two deletions reach the shared encode and notify steps at the end; the other keys
  // return. Backspace in "abc" with the caret at 2 erases index 1, leaving "ac" and caret 1.
  switch (key) {
    case Key::Backspace:
      if (caret_ == 0) return;
      chars.erase(caret_ - 1, 1);
      --caret_;
      break;
    case Key::Delete:
      if (caret_ >= chars.size()) return;
      chars.erase(caret_, 1);
      break;
    case Key::Left:
      if (caret_ > 0) --caret_;
      return;
    case Key::Right:
      if (caret_ < chars.size()) ++caret_;
      return;
    case Key::Enter: {
      const std::string value = text_;
      onSubmit.Invoke(value);
      return;
    }
    case Key::Escape: DeactivateInputField(); return;
  }
  text_ = EncodeUtf8(chars);
  Refresh();
  Changed();
}

void InputField::Changed() {
  const std::string value = text_;
  onValueChanged.Invoke(value);
}

void InputField::OnDisable() {
  if (isSelected()) {
    world().ui().SetSelected(nullptr);
  } else {
    DeactivateInputField();
  }
}

void InputField::Refresh() {
  // Runs every LateUpdate, so it writes only on a difference. The richText test matters even for
  // equal text, as tags would otherwise be interpreted.
  if (Text* label = textComponent.Get(); label && (label->text != text_ || label->richText)) label->SetPlainText(text_);
  if (Text* hint = placeholderComponent.Get()) {
    if (!placeholder.empty() && (hint->text != placeholder || hint->richText)) hint->SetPlainText(placeholder);
    hint->SetEnabled(text_.empty());
  }
}

}  // namespace platform
