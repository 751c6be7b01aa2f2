/*
 * Splits marked-up text into styled runs in one pass from left to right. Plain characters gather
 * in pending_; a recognised tag first calls Flush, which turns them into a run with the innermost
 * open size and animation, and only then changes the stacks, so earlier text keeps its old style.
 * Sizes and animations have separate stacks, so their tags need not close in nested order with
 * each other.
 */
#include "platform/ui/rich_text.h"

#include <cstdlib>

namespace platform {

namespace {

// Changes ASCII letters only, leaving the bytes of multi-byte UTF-8 characters intact.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::optional<TextAnimation> AnimationNamed(const std::string& name) {
  if (name == "slide") return TextAnimation::Slide;
  if (name == "pend") return TextAnimation::Pend;
  if (name == "bounce") return TextAnimation::Bounce;
  if (name == "swing") return TextAnimation::Swing;
  if (name == "wave") return TextAnimation::Wave;
  return std::nullopt;
}

// "60" or "60.5"; nothing else, so a typo shows up on screen instead of silently picking a size.
std::optional<float> ParseSize(const std::string& value) {
  if (value.empty()) return std::nullopt;
  bool digits = false, point = false;
  for (char c : value) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // Refuses a lone "."; "5." and ".5" both pass.
  if (!digits) return std::nullopt;
  const float size = std::strtof(value.c_str(), nullptr);
  if (!(size > 0)) return std::nullopt;
  return size;
}

// One instance parses one string: Parse moves runs_ out and leaves unclosed tags on the stacks.
class Parser {
 public:
  std::vector<RichTextRun> Parse(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] != '<') {
        pending_.push_back(text[i++]);
        continue;
      }
      const size_t close = text.find('>', i + 1);
      const size_t nextOpen = text.find('<', i + 1);
      // Only the '<' becomes text on failure, so scanning resumes just after it. In "a<b<wave>c"
      // the first '<' meets another before any '>', "a<b" stays as text, and <wave> still applies
      // to "c".
      if (close == std::string::npos || (nextOpen != std::string::npos && nextOpen < close) ||
          !ApplyTag(text.substr(i + 1, close - i - 1))) {
        pending_.push_back('<');
        ++i;
        continue;
      }
      i = close + 1;
    }
    Flush();
    return std::move(runs_);
  }

 private:
  // Applies a recognised tag; false leaves it to be shown as text.
  bool ApplyTag(const std::string& body) {
    if (!body.empty() && body[0] == '/') {
      const std::string name = Lower(body.substr(1));
      if (name == "size") {
        if (sizes_.empty()) return false;
        Flush();
        sizes_.pop_back();
        return true;
      }
      const auto animation = AnimationNamed(name);
      if (!animation) return false;
      // Searches from the innermost outwards and may close one beneath others: with wave and then
      // swing open, </wave> leaves swing in force.
      for (size_t k = animations_.size(); k-- > 0;) {
        if (animations_[k] != *animation) continue;
        Flush();
        animations_.erase(animations_.begin() + static_cast<long>(k));
        return true;
      }
      return false;
    }
    const size_t equals = body.find('=');
    if (equals != std::string::npos) {
      if (Lower(body.substr(0, equals)) != "size") return false;
      const auto size = ParseSize(body.substr(equals + 1));
      if (!size) return false;
      Flush();
      sizes_.push_back(*size);
      return true;
    }
    const auto animation = AnimationNamed(Lower(body));
    if (!animation) return false;
    Flush();
    animations_.push_back(*animation);
    return true;
  }

  void Flush() {
    if (pending_.empty()) return;
    RichTextRun run;
    run.text = std::move(pending_);
    // A moved-from string has an unspecified value, so it is emptied before reuse.
    pending_.clear();
    if (!sizes_.empty()) run.size = sizes_.back();
    if (!animations_.empty()) run.animation = animations_.back();
    // Tags around nothing leave no split: in "a<wave></wave>b" the "b" joins the run of "a".
    if (!runs_.empty() && runs_.back().size == run.size && runs_.back().animation == run.animation) {
      runs_.back().text += run.text;
    } else {
      runs_.push_back(std::move(run));
    }
  }

  std::vector<RichTextRun> runs_;
  std::string pending_;
  // Open sizes and, below, open animations, innermost last.
  std::vector<float> sizes_;
  std::vector<TextAnimation> animations_;
};

}  // namespace

std::vector<RichTextRun> ParseRichText(const std::string& text) { return Parser().Parse(text); }

std::string StripRichText(const std::string& text) {
  std::string out;
  for (const RichTextRun& run : ParseRichText(text)) out += run.text;
  return out;
}

}  // namespace platform
