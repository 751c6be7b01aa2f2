#include <gtest/gtest.h>

#include "questions/invariant_upper.h"
#include "questions/question.h"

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
      {"Brasília", true},   {"bRASÍLIA", true},   {"brasília", true},         // the accent's case changes too
      {"brasilia", true},   {"bsb", true},                                    // accepted variants, never shown
      {"Brasília ", false}, {" Brasília", false},                             // spaces are not trimmed
      {"Brasíli", false},   {"", false},          {"rio de janeiro", false},  // a wrong shown answer is not accepted
  };
  for (const Case& c : cases) EXPECT_EQ(q.HasMatch(c.typed), c.matches) << '"' << c.typed << '"';
}

TEST(QuestionMatch, SharpSStaysItself) {
  Question q;
  q.answers = {"Straße"};
  EXPECT_TRUE(q.HasMatch("STRAßE"));
  EXPECT_FALSE(q.HasMatch("STRASSE"));  // a variant must be authored for it
}

TEST(QuestionMatch, EmptyAnswersGiveAnEmptyRightAnswerThatCannotBeTyped) {
  Question q;
  q.question = "?";
  EXPECT_EQ(q.GetCorrectAnswer(), "");
  EXPECT_FALSE(q.HasMatch(""));
  q.acceptedAnswers = {"x"};
  EXPECT_TRUE(q.HasMatch("X"));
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
