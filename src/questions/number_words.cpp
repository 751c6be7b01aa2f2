/*
 * Rewrites the numbers in a space-separated, upper-case text as plain digits. FoldNumbersInto
 * walks the text token by token and first tries to read a run of number words, then a token with
 * separators inside it, and otherwise copies the token. A copied token of one to three digits also
 * draws in the three-digit tokens right after it. The result is built in the scratch string and
 * swapped in at the end.
 */
#include "questions/number_words.h"

#include <string_view>

namespace quizdown {

namespace {

// The kind of the previous word decides which word may follow. TEN counts as a Teen because no
// unit can join it, while TWENTY takes one.
enum class WordKind { Unit, Teen, Tens, Hundred, Thousand, Million, And };

struct NumberWord {
  std::string_view text;
  long value;
  WordKind kind;
};

constexpr NumberWord kNumberWords[] = {
    {"ZERO", 0, WordKind::Unit},          {"NOUGHT", 0, WordKind::Unit},        {"ONE", 1, WordKind::Unit},
    {"TWO", 2, WordKind::Unit},           {"THREE", 3, WordKind::Unit},         {"FOUR", 4, WordKind::Unit},
    {"FIVE", 5, WordKind::Unit},          {"SIX", 6, WordKind::Unit},           {"SEVEN", 7, WordKind::Unit},
    {"EIGHT", 8, WordKind::Unit},         {"NINE", 9, WordKind::Unit},          {"TEN", 10, WordKind::Teen},
    {"ELEVEN", 11, WordKind::Teen},       {"TWELVE", 12, WordKind::Teen},       {"THIRTEEN", 13, WordKind::Teen},
    {"FOURTEEN", 14, WordKind::Teen},     {"FIFTEEN", 15, WordKind::Teen},      {"SIXTEEN", 16, WordKind::Teen},
    {"SEVENTEEN", 17, WordKind::Teen},    {"EIGHTEEN", 18, WordKind::Teen},     {"NINETEEN", 19, WordKind::Teen},
    {"TWENTY", 20, WordKind::Tens},       {"THIRTY", 30, WordKind::Tens},       {"FORTY", 40, WordKind::Tens},
    {"FIFTY", 50, WordKind::Tens},        {"SIXTY", 60, WordKind::Tens},        {"SEVENTY", 70, WordKind::Tens},
    {"EIGHTY", 80, WordKind::Tens},       {"NINETY", 90, WordKind::Tens},       {"HUNDRED", 100, WordKind::Hundred},
    {"THOUSAND", 1000, WordKind::Thousand}, {"MILLION", 1000000, WordKind::Million}, {"AND", 0, WordKind::And},
};

const NumberWord* Lookup(std::string_view token) {
  for (const NumberWord& w : kNumberWords)
    if (w.text == token) return &w;
  return nullptr;
}

// A position past the end gives an empty view, which Lookup does not find and IsDigits rejects, so
// callers may look ahead without a bounds check.
std::string_view TokenAt(std::string_view s, size_t pos) {
  if (pos >= s.size()) return {};
  const size_t end = s.find(' ', pos);
  return s.substr(pos, (end == std::string_view::npos ? s.size() : end) - pos);
}

bool IsDigits(std::string_view t, size_t minLength, size_t maxLength) {
  if (t.size() < minLength || t.size() > maxLength) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// "1,440" or "12.000.000": one to three digits, then groups of three behind one kind of separator.
bool IsGroupedInOneToken(std::string_view t) {
  const size_t first = t.find_first_of(",.");
  if (first == std::string_view::npos || !IsDigits(t.substr(0, first), 1, 3)) return false;
  const char separator = t[first];
  // Each step covers a separator and its three digits. In "12.000.000" the steps start at 2 and 6
  // and end exactly at the length, 10; "7.0" fails because only one digit follows the stop, and
  // "1,440.000" because the separator changes.
  for (size_t at = first; at < t.size(); at += 4)
    if (t[at] != separator || !IsDigits(t.substr(at + 1, 3), 3, 3) || (at + 4 < t.size() && t[at + 4] != separator))
      return false;
  return (t.size() - first) % 4 == 0;
}

struct WordsRead {
  long value = 0;
  size_t end = 0;  // just past the last word taken; 0 when none was
};

// The longest run of words from `pos` that spells one number.
WordsRead ReadNumberWords(std::string_view s, size_t pos) {
  WordsRead read;
  // `current` gathers the part below the next scale word and `thousands` what THOUSAND has closed
  // off. TWO THOUSAND FIVE HUNDRED goes 2, then 2000 + 0, 2000 + 5 and 2000 + 500. The two flags
  // allow one HUNDRED on each side of a single THOUSAND, which keeps the total well inside a
  // 32-bit long.
  long thousands = 0, current = 0;
  bool hasHundred = false, hasThousand = false, started = false;
  WordKind last = WordKind::And;
  for (size_t at = pos; at < s.size();) {
    const std::string_view token = TokenAt(s, at);
    const NumberWord* w = Lookup(token);
    if (!w) break;
    const bool afterScale = started && (last == WordKind::Hundred || last == WordKind::Thousand || last == WordKind::And);
    const bool small = started && (last == WordKind::Unit || last == WordKind::Teen || last == WordKind::Tens);
    bool takes = false, ends = false;
    switch (w->kind) {
      case WordKind::Unit:
        if (w->value == 0) {
          takes = ends = !started;  // "zero" is a number of its own
          break;
        }
        // A unit may follow a ten but not another unit or a teen, so TWENTY FOUR is 24 while FIVE
        // FIVE ends the run after the first 5.
        takes = !started || afterScale || last == WordKind::Tens;
        current += w->value;
        break;
      case WordKind::Teen:
      case WordKind::Tens:
        takes = !started || afterScale;
        current += w->value;
        break;
      case WordKind::Hundred:
        takes = (!started || small) && !hasHundred;
        // A bare HUNDRED counts as one hundred. Teens and tens may multiply it too: NINETEEN
        // HUNDRED is 1900.
        current = (started ? current : 1) * 100;
        hasHundred = true;
        break;
      case WordKind::Thousand:
        takes = (!started || small || last == WordKind::Hundred) && !hasThousand;
        thousands = (started ? current : 1) * 1000;
        current = 0;
        // Cleared so that the part after THOUSAND can have a HUNDRED of its own.
        hasHundred = false;
        hasThousand = true;
        break;
      case WordKind::Million:
        takes = ends = !started || (last == WordKind::Unit && current == 1 && !hasThousand);
        thousands = 1000000;
        current = 0;
        break;
      case WordKind::And: {
        // AND is taken only when a word that can complete the number follows, so a run never ends
        // on it: in HUNDRED AND CATS the AND stays in the text.
        const NumberWord* next = Lookup(TokenAt(s, at + token.size() + 1));
        takes = started && (last == WordKind::Hundred || last == WordKind::Thousand) && next &&
                (next->kind == WordKind::Tens || next->kind == WordKind::Teen ||
                 (next->kind == WordKind::Unit && next->value != 0));
        break;
      }
    }
    // The switch may already have changed the sums for a refused word; leaving before `read` is
    // updated keeps the result of the last word taken.
    if (!takes) break;
    started = true;
    last = w->kind;
    read.end = at + token.size();
    read.value = thousands + current;
    at = read.end + 1;
    if (ends) break;
  }
  return read;
}

}  // namespace

void FoldNumbersInto(std::string& folded, std::string& scratch) {
  scratch.clear();
  // This view and the tokens cut from it point into `folded`, which must stay untouched until the
  // swap and must not be the same string as `scratch`.
  const std::string_view s = folded;
  const auto add = [&](std::string_view t) {
    if (!scratch.empty()) scratch.push_back(' ');
    scratch.append(t);
  };
  for (size_t pos = 0; pos < s.size();) {
    std::string_view token = TokenAt(s, pos);
    if (const WordsRead words = ReadNumberWords(s, pos); words.end > 0) {
      add(std::to_string(words.value));
      pos = words.end + 1;
      continue;
    }
    if (IsGroupedInOneToken(token)) {
      if (!scratch.empty()) scratch.push_back(' ');
      for (char c : token)
        if (c != ',' && c != '.') scratch.push_back(c);
      pos += token.size() + 1;
      continue;
    }
    add(token);
    pos += token.size() + 1;
    // "1 440": groups of three digits that follow a short number join it.
    if (IsDigits(token, 1, 3))
      for (std::string_view next = TokenAt(s, pos); IsDigits(next, 3, 3); next = TokenAt(s, pos)) {
        // Appended without a space, so "12 000 000" becomes "12000000". A token of another length
        // ends the joining, which keeps "19 45" apart.
        scratch.append(next);
        pos += next.size() + 1;
      }
  }
  // The swap also leaves the old buffer in `scratch`, where a later call can reuse its room.
  folded.swap(scratch);
}

}  // namespace quizdown
