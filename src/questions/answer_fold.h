#pragma once
#include <string>

namespace quizdown {

// Folds a typed answer the way players type on a phone keyboard, so that both the stored answer
// and the typed text can be compared exactly afterwards. On top of invariant upper-casing:
// - Latin letters with diacritics become their base letters (Ã→A, Ö→O, Ł→L, ß→SS, Æ→AE), Greek
//   letters lose tonos and dialytika, and combining marks are dropped. Cyrillic is left alone (Й, Ё
//   are letters of their own).
// - Hyphens, dashes and runs of white space become one space; the text is trimmed.
// - Full stops and apostrophes between two letters are dropped (U.S.A → USA, O'HARE → OHARE); curly
//   apostrophes count as straight ones.
// - A leading "THE " is dropped.
// Numbers stay exact: a full stop between digits stays ("7.0" is not "70") and a minus sign in front
// of a number stays ("-5" is not "5"). Malformed bytes read as U+FFFD.
std::string FoldTypedAnswer(const std::string& utf8);
// The same into `out`, with `chars` as room for the decoded text: both kept by a caller that folds text
// often (every keystroke), so a fold allocates nothing once they have their room.
void FoldTypedAnswerInto(const std::string& utf8, std::string& out, std::u32string& chars);

}  // namespace quizdown
