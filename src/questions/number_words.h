#pragma once
#include <string>

namespace quizdown {

// Writes the numbers of a folded answer (upper case, single spaces) one way, so that "twenty-four",
// "24", "1,440", "1 440" and "1.440" read as the digits they mean:
// - a run of number words from ZERO to ONE MILLION becomes its digits ("ONE HUNDRED AND EIGHTY" → 180,
//   "ONE HUNDRED EIGHT" → 108, "HUNDRED" → 100); words that do not make one number stay apart
//   ("FIVE FIVE" → "5 5");
// - digits grouped by thousands with a comma, a full stop or a space ("1,440", "12 000") lose the
//   separators. A group is exactly three digits after one of one to three, so "7.0", "3.14" and
//   "1939 1945" stay as they are.
// `scratch` is room kept by the caller; `folded` is rewritten in place.
void FoldNumbersInto(std::string& folded, std::string& scratch);

}  // namespace quizdown
