#pragma once
#include <string>
#include <string_view>

namespace quizdown {

// Folds a typed answer the way players type on a phone keyboard, so that both the stored answer
// and the typed text can be compared exactly afterwards. On top of invariant upper-casing:
// - Latin letters with diacritics become their base letters (Ã→A, Ö→O, Ł→L, ß→SS, Æ→AE), Greek
//   letters lose tonos and dialytika, and combining marks are dropped. Cyrillic is left alone (Й, Ё
//   are letters of their own).
// - Hyphens, dashes and runs of white space become one space; the text is trimmed.
// - Full stops and apostrophes between two letters are dropped (U.S.A → USA, O'HARE → OHARE); curly
//   apostrophes count as straight ones.
// - A leading article is dropped: "THE ", "A ", "AN ", and the articles of the language a question asks
//   a word of ("EL GATO" is "GATO" for the Spanish word for cat); a lone "A" stays.
// - Numbers are written in digits: number words become digits and thousands separators go
//   (FoldNumbersInto: "twenty-four" is "24", "1 440" is "1440"). Otherwise numbers stay exact: a full
//   stop between digits stays ("7.0" is not "70") and a minus sign in front of a number stays ("-5" is
//   not "5").
// Malformed bytes read as U+FFFD.
enum class AnswerLanguage { English, French, German, Spanish, Italian, Portuguese, Dutch };
std::string FoldTypedAnswer(const std::string& utf8, AnswerLanguage language = AnswerLanguage::English);
// The same into `out`, with `chars` as room for the decoded text: both kept by a caller that folds text
// often (every keystroke), so a fold allocates nothing once they have their room.
void FoldTypedAnswerInto(const std::string& utf8, std::string& out, std::u32string& chars,
                         AnswerLanguage language = AnswerLanguage::English);

// The language whose word a question asks for ("What is the Spanish word for 'cat'?",
// "What is the Italian greeting for ..."); English for every other question.
AnswerLanguage LanguageAskedFor(std::string_view questionText);

// `folded` without the spaces between letters: "GEORGE TOWN" and "GEORGETOWN" read alike, while the
// spaces between numbers stay ("19 45" is not "1945").
void JoinWordsInto(const std::string& folded, std::string& out);

}  // namespace quizdown
