/*
 * Runs a small state machine over the text once, one character at a time, and records the line and
 * reason of every place the tree would misread, until the cap is reached and later ones are just
 * counted. Run settles line ends, NULs and carriage returns itself, then lets the current state
 * decide what the character means. Text outside strings goes through InCode, which opens the other
 * states and keeps the stack of open blocks; ordinary characters in a one-line string go through
 * InString.
 */
#include "publisher/buildutil/unkept_constructs.h"

namespace quizdown {

namespace {

enum class State { Code, LineComment, BlockComment, Quoted, TripleQuoted };

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// Made for one run: the result is moved out at the end, and the text is held by reference, so it
// must outlive the scanner.
class Scanner {
 public:
  Scanner(const std::string& text, size_t most) : text_(text), most_(most) {}

  UnkeptConstructs Run() {
    for (size_t i = 0; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c == '\0') {
        Note("a NUL character; nothing after it is read");
        break;
      }
      if (c == '\r' && At(i + 1) != '\n') Note("a carriage return inside a line");
      if (c == '\n') {
        EndLine();
        continue;
      }
      switch (state_) {
        case State::Code: i = InCode(i); break;
        case State::LineComment: break;  // kept as written up to the line's end
        case State::BlockComment:
          if (c == '*' && At(i + 1) == '/') {
            state_ = State::Code;
            ++i;
          }
          break;
        case State::Quoted:
          if (c == '\\') {
            ++i;
          } else if (c == quote_) {
            state_ = State::Code;
            wordSeen_ = true;
          } else {
            InString(i);
          }
          break;
        case State::TripleQuoted:
          if (c == quote_ && At(i + 1) == quote_ && At(i + 2) == quote_) {
            state_ = State::Code;
            i += 2;
          }
          break;
      }
      // The tree drops tabs, so the "//" tests look past one to the character before it: a colon,
      // a tab and two slashes still count as "://".
      if (c != '\t' && c != '\r') previous_ = c;
    }
    if (!opened_.empty()) NoteAt(opened_.back(), "a block opened here is never closed");
    return std::move(result_);
  }

 private:
  char At(size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

  void NoteAt(int line, const char* what) {
    if (result_.found.size() < most_) {
      result_.found.push_back({line, what});
    } else {
      ++result_.more;
    }
  }
  void Note(const char* what) { NoteAt(line_, what); }

  void EndLine() {
    if (state_ == State::Quoted) Note("a string not closed on its line");
    // A one-line string ends here even without its quote, so one missing quote cannot turn the
    // rest of the file into string text.
    if (state_ != State::BlockComment && state_ != State::TripleQuoted) state_ = State::Code;
    ++line_;
    wordSeen_ = false;
    tabAfterWord_ = false;
    previous_ = '\n';
  }

  // Returns the index of the last character it used.
  size_t InCode(size_t i) {
    const char c = text_[i];
    // Indentation comes before any word and does not count, and a trailing tab is reported just
    // when more text follows it on the line.
    if (c == '\t' && wordSeen_) tabAfterWord_ = true;
    if (IsBlank(c)) return i;
    if (tabAfterWord_) {
      Note("a tab between words (the tree drops it, joining them)");
      tabAfterWord_ = false;
    }
    switch (c) {
      case '{':
        if (!wordSeen_) Note("a brace with no name before it");
        opened_.push_back(line_);
        wordSeen_ = false;
        return i;
      case '}':
        if (opened_.empty()) {
          Note("a closing brace that closes no block");
        } else {
          opened_.pop_back();
        }
        wordSeen_ = false;
        return i;
      case '/':
        if (At(i + 1) == '*') {
          Note("a block comment");
          state_ = State::BlockComment;
          return i + 1;
        }
        if (At(i + 1) == '/' && previous_ != '/' && previous_ != ':') {
          state_ = State::LineComment;
          wordSeen_ = false;
          return i + 1;
        }
        break;
      case '\'':
      case '"':
        quote_ = c;
        // Two quotes alone are an empty string: the first opens it and the second closes it on the
        // next step.
        if (At(i + 1) == c && At(i + 2) == c) {
          Note("a triple-quoted string");
          state_ = State::TripleQuoted;
          return i + 2;
        }
        state_ = State::Quoted;
        break;
      default: break;
    }
    wordSeen_ = true;
    return i;
  }

  void InString(size_t i) {
    const char c = text_[i];
    if (c == '{' || c == '}') Note("a brace inside a string");
    if (c == '\t') Note("a tab inside a string");
    // The tree takes "//" for a comment unless it follows ":" (a web address) or another slash.
    if (c == '/' && At(i + 1) == '/' && previous_ != ':' && previous_ != '/') Note("\"//\" inside a string");
  }

  const std::string& text_;
  const size_t most_;
  UnkeptConstructs result_;
  State state_ = State::Code;
  char quote_ = 0;
  // Starts as if a line had just ended, so "//" at the very start of the text is a comment.
  char previous_ = '\n';
  int line_ = 1;
  bool wordSeen_ = false;      // text since the line began or the last brace: a brace after it has a name
  bool tabAfterWord_ = false;  // a tab after text, not yet followed by more text
  std::vector<int> opened_;    // the line of every block still open
};

}  // namespace

UnkeptConstructs UnkeptConstructs::In(const std::string& text, size_t most) { return Scanner(text, most).Run(); }

std::string UnkeptConstructs::Summary() const {
  if (found.empty()) return "";
  std::string out = "line " + std::to_string(found.front().line) + ": " + found.front().what;
  const size_t others = found.size() - 1 + more;
  if (others > 0) out += " (and " + std::to_string(others) + " more place" + (others == 1 ? ")" : "s)");
  return out;
}

}  // namespace quizdown
