#pragma once
#include <functional>
#include <string>

#include "platform/input.h"
#include "platform/ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class Text;

// A one-line text entry. Pressing it selects and focuses it; while focused, typed text and editing keys
// go to it. Lengths, the limit and the caret count characters, not bytes.
class InputField : public Selectable {
 public:
  // What on-screen keyboard the backend shows while the field is focused.
  enum class KeyboardType { Default, NumberPad, DecimalPad, PhonePad, EmailAddress, Url };
  // Given the text so far, the caret position where `c` would go and `c`: the character to insert, or 0 to
  // reject it.
  using CharacterFilter = std::function<char32_t(const std::u32string& text, size_t position, char32_t c)>;

  int characterLimit = 0;  // characters; 0 means no limit
  CharacterFilter characterFilter;
  KeyboardType keyboardType = KeyboardType::Default;
  std::string placeholder;  // shown while the text is empty
  // Optional labels the field keeps up to date: the text, always shown literally, and the placeholder
  // (enabled only while the text is empty; its own text is kept when `placeholder` is empty).
  Ref<Text> textComponent;
  Ref<Text> placeholderComponent;

  UiEvent<const std::string&> onValueChanged;  // after every edit, typed or set
  UiEvent<const std::string&> onSubmit;        // Enter while focused; the field stays focused
  UiEvent<const std::string&> onSelect;        // became the selection (and focused)
  UiEvent<const std::string&> onEndEdit;       // focus lost (deselected or deactivated)
  UiEvent<const std::string&> onDeselect;      // no longer the selection, after onEndEdit

  const std::string& text() const { return text_; }
  size_t length() const;  // characters
  // Both cut the text to the character limit; only SetText reports a change.
  void SetText(const std::string& utf8);
  void SetTextWithoutNotify(const std::string& utf8);

  // Makes this field the interface's selection, which focuses it.
  void Select();
  // Focuses the field (selecting it first when it is not the selection).
  void ActivateInputField();
  // Ends editing (onEndEdit); the field stays selected until something else is.
  void DeactivateInputField();
  bool isFocused() const { return focused_; }
  bool isSelected() const;

  // In characters, 0..length(); typing inserts there and Backspace removes before it.
  size_t caretPosition() const { return caret_; }
  void SetCaretPosition(size_t position);

  void OnDisable() override;
  void LateUpdate() override { Refresh(); }

 private:
  friend class UiSystem;
  void Assign(const std::string& utf8, bool notify);
  void Focus();
  void HandleSelected();
  void HandleDeselected();
  void HandleText(const std::string& utf8);
  void HandleKey(Key key);
  void Changed();
  void Refresh();

  std::string text_;
  size_t caret_ = 0;
  bool focused_ = false;
};

}  // namespace platform
