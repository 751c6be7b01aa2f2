/*
 * Carries typing from the page's text input to the game's focused field and the field's answer
 * back. BeforeFrame turns the difference between the page's value and the last agreed text into a
 * caret move, typed text and Delete keys; AfterFrame reads what the field made of them and says
 * whether the page must change. Both must be called around each game frame, in that order, since
 * the agreed text, caret and field pass from one to the other.
 */
#include "app/web/text_entry_bridge.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"
#include "platform/world.h"

namespace app {

TextEdit DiffText(const std::u32string& before, const std::u32string& after, size_t caretAfter) {
  size_t prefix = 0;
  const size_t shorter = std::min(before.size(), after.size());
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  // Among equal letters the longest common prefix can run past the change. For "aaa" becoming "aa"
  // with the caret at 1, the prefix of 2 is cut to 1, so the edit removes one character at 1.
  prefix = std::min(prefix, std::min(caretAfter, after.size()));
  // The suffix may not reach into the prefix, or the removed and inserted lengths would underflow.
  size_t suffix = 0;
  while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  TextEdit edit;
  edit.start = prefix;
  edit.removed = before.size() - prefix - suffix;
  edit.inserted = after.substr(prefix, after.size() - prefix - suffix);
  return edit;
}

void TextEntryBridge::BeforeFrame(const PageInput& page, platform::World& world) {
  platform::InputField* field = world.ui().focusedField();
  // A field that has just gained focus is left alone until AfterFrame has adopted it; the page's
  // value still belongs to the previous one.
  if (!field || field != field_.Get()) return;
  if (page.dismissed) {
    field->DeactivateInputField();
    return;
  }
  platform::Input& input = world.input();
  const std::u32string value = platform::DecodeUtf8(page.value);
  if (value != synced_) {
    const TextEdit edit = DiffText(synced_, value, page.caret);
    // The field inserts before it deletes; a replacement that only fits once the old text is gone is
    // taken in two frames, so the field's limit does not refuse it.
    const size_t limit = field->characterLimit > 0 ? static_cast<size_t>(field->characterLimit) : 0;
    // With a limit of 5, "abcde" replaced by "xy" counts 5 + 2 = 7, so this frame only deletes.
    pending_ = edit.removed > 0 && !edit.inserted.empty() && limit > 0 && synced_.size() + edit.inserted.size() > limit;
    field->SetCaretPosition(edit.start);
    if (!pending_) input.QueueText(platform::EncodeUtf8(edit.inserted));
    for (size_t i = 0; i < edit.removed; ++i) input.QueueKey(platform::Key::Delete);
  } else if (page.caret != syncedCaret_) {
    field->SetCaretPosition(page.caret);
  }
  if (page.enter) input.QueueKey(platform::Key::Enter);
  if (page.escape) input.QueueKey(platform::Key::Escape);
}

TextEntryBridge::PageUpdate TextEntryBridge::AfterFrame(const PageInput& page, platform::World& world) {
  PageUpdate update;
  platform::InputField* field = world.ui().focusedField();
  if (!field) {
    // Read before the reset, which would lose the fact that a field had been active.
    const bool wasTyping = static_cast<bool>(field_);
    field_.Reset();
    if (wasTyping || (page.focused && ++unclaimed_ > kUnclaimedFrames)) {
      update.focus = PageUpdate::Focus::Blur;
      unclaimed_ = 0;
    }
    return update;
  }
  unclaimed_ = 0;
  const std::u32string text = platform::DecodeUtf8(field->text());
  const bool newField = field != field_.Get();
  if (newField) {
    field_ = field;
    update.focus = PageUpdate::Focus::Focus;
    update.keyboard = field->keyboardType;
    pending_ = false;
  } else if (pending_ || page.composing) {
    // Measured against what the page shows, the rest of the edit (or the word being built) comes next.
    synced_ = pending_ ? text : platform::DecodeUtf8(page.value);
    syncedCaret_ = pending_ ? field->caretPosition() : page.caret;
    pending_ = false;
    return update;
  }
  synced_ = text;
  syncedCaret_ = field->caretPosition();
  // Also true when the field refused or altered a typed character, which puts the page's text back
  // in line.
  if (newField || field->text() != page.value || field->caretPosition() != page.caret) {
    update.setValue = true;
    update.value = field->text();
    update.caret = field->caretPosition();
  }
  return update;
}

}  // namespace app
