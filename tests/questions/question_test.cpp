#include <gtest/gtest.h>

#include "questions/answer_fold.h"
#include "questions/invariant_upper.h"
#include "questions/question.h"

using quizdown::FoldTypedAnswer;
using quizdown::Question;
using quizdown::ToUpperInvariant;

namespace {

TEST(InvariantUpper, MapsEveryCoveredScriptAndLeavesTheRest) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"paris", "PARIS"},
      {"São Paulo", "SÃO PAULO"},
      {"crème brûlée", "CRÈME BRÛLÉE"},
      {"ÿ", "Ÿ"},            // the one Latin-1 letter whose capital lies outside Latin-1
      {"straße", "STRAßE"},  // no one-to-one capital: stays
      {"łódź", "ŁÓDŹ"},      // Latin Extended-A, both pairings
      {"ıſ", "IS"},
      {"timișoara ơ ǎ", "TIMIȘOARA Ơ Ǎ"},  // Latin Extended-B pairs                    // dotless i, long s
      {"ελλάδα ς", "ΕΛΛΆΔΑ Σ"},            // Greek with tonos and final sigma
      {"москва ёж", "МОСКВА ЁЖ"},          // Cyrillic, both blocks
      {"ґ", "Ґ"},                          // Cyrillic pairs past the basic block
      {"東京 123 ?!", "東京 123 ?!"},      // nothing to map
      {"a\xC3", "A\xC3"},                  // a cut-off sequence passes through
      {"\xFF"
       "b",
       "\xFF"
       "B"},  // so does a byte that is never UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(ToUpperInvariant(std::string(c.in)), c.out) << c.in;
}

TEST(InvariantUpper, CapitalsAreFixedPoints) {
  for (char32_t c = 0; c < 0x800; ++c) {
    const char32_t upper = ToUpperInvariant(c);
    EXPECT_EQ(ToUpperInvariant(upper), upper) << std::hex << static_cast<unsigned>(c);
  }
}

Question Capital() {
  Question q;
  q.question = "Which city is the capital of Brazil?";
  q.answers = {"Brasília", "Rio de Janeiro", "São Paulo", "Salvador"};
  q.acceptedAnswers = {"Brasilia", "BSB"};
  return q;
}

TEST(QuestionMatch, AcceptsAnyCaseOfRightOrAcceptedAnswersAndNothingElse) {
  const Question q = Capital();
  struct Case {
    const char* typed;
    bool matches;
  };
  const Case cases[] = {
      {"Brasília", true},  {"bRASÍLIA", true},   {"brasília", true},         // the accent's case changes too
      {"brasilia", true},  {"bsb", true},                                    // accepted variants, never shown
      {"Brasília ", true}, {" brasilia", true},                              // folded: trimmed, accent-free
      {"Brasíli", false},  {"", false},          {"rio de janeiro", false},  // a wrong shown answer is not accepted
      {"B.S.B", true},     {"Bras ilia", false},
  };
  for (const Case& c : cases) EXPECT_EQ(q.HasMatch(c.typed), c.matches) << '"' << c.typed << '"';
}

TEST(AnswerFold, FoldsTheWayPlayersType) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"São Tomé", "SAO TOME"},
      {"ÃÖŁ ß ẞ", "AOL SS SS"},
      {"Ærø Œuvre Þór İstanbul ıi", "AERO OEUVRE THOR ISTANBUL II"},
      {"Hà Nội", "HA NOI"},                     // Vietnamese letters, stacked marks
      {"Ελλάδα", "ΕΛΛΑΔΑ"},                     // Greek loses its tonos
      {"Йошкар-Ола Ёж", "ЙОШКАР ОЛА ЁЖ"},       // Cyrillic letters stay themselves
      {"Cafe\xCC\x81", "CAFE"},                 // a combining accent
      {"  new \t- york  ", "NEW YORK"},         // hyphens and runs of white space: one space, trimmed
      {"Guinea\u2013Bissau", "GUINEA BISSAU"},  // a dash from an eager keyboard
      {"The Hague", "HAGUE"},
      {"the  gambia", "GAMBIA"},
      {"Theodore", "THEODORE"},
      {"THE", "THE"},
      {"U.S.A", "USA"},
      {"u.s.a.", "USA."},  // the last full stop is not between letters
      {"St. Lucia", "ST. LUCIA"},
      {"O'Hare O\u2019Hare", "OHARE OHARE"},
      {"rock 'n' roll", "ROCK 'N' ROLL"},
      {"rock \u2018n\u2019 roll", "ROCK 'N' ROLL"},  // curly apostrophes count as straight ones
      {"7.0", "7.0"},                                // numbers stay exact
      {"3.14 v.2", "3.14 V.2"},
      {"-5", "-5"},
      {"minus -40", "MINUS -40"},
      {"1939-1945", "1939 1945"},
      {"東京 ?!", "東京 ?!"},
      {"a\xC3", "A\xEF\xBF\xBD"},  // a malformed byte folds to the replacement character
      {"", ""},
      {" - ", ""},
  };
  // Folding into the same kept strings case after case (longer texts before shorter and empty ones)
  // leaves nothing of the one before.
  std::string kept;
  std::u32string chars;
  for (const Case& c : cases) {
    EXPECT_EQ(FoldTypedAnswer(c.in), c.out) << c.in;
    quizdown::FoldTypedAnswerInto(c.in, kept, chars);
    EXPECT_EQ(kept, c.out) << c.in;
  }
}

TEST(AnswerFold, NumbersAndWordsThatDifferStayApart) {
  const std::pair<const char*, const char*> apart[] = {
      {"7.0", "70"}, {"-5", "5"}, {"1.5", "15"}, {"A.B", "A B"}, {"OHARE", "O HARE"},
  };
  for (const auto& [a, b] : apart) EXPECT_NE(FoldTypedAnswer(a), FoldTypedAnswer(b)) << a << " / " << b;
}

TEST(QuestionMatch, FoldedRecordMatchesLikeAnUnfoldedOne) {
  Question unfolded = Capital();
  unfolded.acceptedAnswers.push_back("The Federal District");
  Question folded = unfolded;
  folded.FoldAnswers();
  for (const char* typed : {"Brasilia", "federal district", "the federal  district", "Salvador", "", "bsb"})
    EXPECT_EQ(folded.HasMatch(typed), unfolded.HasMatch(typed)) << typed;
  EXPECT_TRUE(folded.HasMatch("Federal-District"));
  // Changing the answers asks for folding again.
  folded.acceptedAnswers = {"Planalto"};
  folded.FoldAnswers();
  EXPECT_TRUE(folded.HasMatch("planalto"));
  EXPECT_FALSE(folded.HasMatch("bsb"));
}

TEST(QuestionMatch, EmptyAnswersGiveAnEmptyRightAnswerThatCannotBeTyped) {
  Question q;
  q.question = "?";
  EXPECT_EQ(q.GetCorrectAnswer(), "");
  EXPECT_FALSE(q.HasMatch(""));
  q.acceptedAnswers = {"x", ""};
  EXPECT_TRUE(q.HasMatch("X"));
  EXPECT_FALSE(q.HasMatch(""));  // an empty field is never right
  q.FoldAnswers();
  EXPECT_FALSE(q.HasMatch(" "));
}

TEST(QuestionMatch, NumbersMatchAsText) {
  Question q;
  q.answers = {"206"};
  q.acceptedAnswers = {"two hundred and six"};
  q.typeNumerical = true;
  EXPECT_TRUE(q.HasMatch("206"));
  EXPECT_FALSE(q.HasMatch("0206"));
  EXPECT_TRUE(q.HasMatch("Two Hundred And Six"));
}

}  // namespace
