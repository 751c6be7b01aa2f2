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
      {"B.S.B", true},     {"Bras ilia", true},  // spaces between letters do not count
      {"Bras-ilias", false},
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
      {"A vixen", "VIXEN"},  // a leading article goes like "the"
      {"an ostrich", "OSTRICH"},
      {"a", "A"},  // a lone article is a text of its own
      {"el gato", "EL GATO"},  // other languages' articles only where a question asks for their word
      {"Twenty-four", "24"},   // numbers in words are written in digits
      {"one hundred and eighty", "180"},
      {"one hundred eight", "108"},
      {"one thousand four hundred and forty", "1440"},
      {"a hundred", "100"},
      {"a million", "1000000"},
      {"zero", "0"},
      {"five five", "5 5"},  // words that make no one number stay apart
      {"and", "AND"},
      {"1,440 1.440 1 440 1\u2009440", "1440 1440 1440 1440"},  // thousands separators go
      {"14 400 1,4400 12.5", "14400 1,4400 12.5"},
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

// Each rule of the fold, with the right forms it lets in and the wrong answers next to it that it keeps
// out.
TEST(QuestionMatch, FoldingTakesWhatPlayersTypeAndNothingNearIt) {
  struct Case {
    const char* question;
    std::vector<std::string> forms;  // answers[0] first
    std::vector<std::string> accepted;
    std::vector<std::string> refused;
  };
  const Case cases[] = {
      {"What is a female fox called?", {"Vixen"}, {"a vixen", "A  Vixen", "the vixen"}, {"a", "an", "a vixen s", "avixen x"}},
      {"What is an animal that eats only plants called?", {"Herbivore"}, {"an herbivore", "a herbivore"}, {"an", "herbivores"}},
      {"What is the Spanish word for 'cat'?", {"Gato", "GATA"}, {"el gato", "la gata", "un gato"}, {"le gato", "el", "gatos"}},
      {"What is the French word for 'cheese'?", {"Fromage"}, {"le fromage", "un fromage"}, {"el fromage", "der fromage"}},
      {"Which ancient people built the pyramids of Giza?", {"Egyptians"}, {"the egyptians"}, {"el egyptians"}},
      {"Type the capital of Guyana.", {"Georgetown"}, {"George Town", "george-town", "GEORGETOWN"}, {"George Towns", "Georg Town"}},
      {"Type the capital of Argentina.", {"Buenos Aires"}, {"buenosaires", "Buenos Aires"}, {"buenos airs"}},
      {"Type the capital of Mongolia.", {"Ulaanbaatar", "ULAN BATOR"}, {"Ulaan baatar", "ulanbator", "ulan-bator"}, {"ULAN-UDE", "ulan", "ulaan"}},
      {"How many minutes are in a day?", {"1440"}, {"1,440", "1 440", "1.440", "1\u2009440", "one thousand four hundred and forty"},
       {"14400", "144", "1,4400", "14 40", "1 44 0", "one thousand four hundred"}},
      {"What is the highest score possible with three darts?", {"180"}, {"one hundred and eighty", "one hundred eighty", "One-Hundred-Eighty"},
       {"one hundred eight", "eighteen", "one eighty x", "108"}},
      {"How many hours are in a day?", {"24"}, {"twenty-four", "twenty four", "TWENTY-FOUR"}, {"twenty", "four", "two four", "42"}},
      {"How many years are in a millennium?", {"1000"}, {"a thousand", "thousand", "one thousand", "1,000"}, {"1,0000", "ten hundred x"}},
      {"At what temperature in °C does pure water freeze?", {"0"}, {"zero", "nought"}, {"o", "zero zero"}},
  };
  for (const Case& c : cases) {
    Question q;
    q.question = c.question;
    q.answers = {c.forms[0]};
    q.acceptedAnswers.assign(c.forms.begin() + 1, c.forms.end());
    q.FoldAnswers();
    for (const std::string& typed : c.accepted) EXPECT_TRUE(q.HasMatch(typed)) << c.question << ": \"" << typed << '"';
    for (const std::string& typed : c.refused) EXPECT_FALSE(q.HasMatch(typed)) << c.question << ": \"" << typed << '"';
  }
}

// A form longer than the field cannot be typed whole: a full field that holds its start counts, and
// nothing shorter does.
TEST(QuestionMatch, AFullFieldHoldingTheStartOfALongerFormCounts) {
  Question q;
  q.question = "Who was the British prime minister for most of World War II?";
  q.answers = {"Winston Churchill"};
  q.acceptedAnswers = {"Sir Winston Churchill"};
  q.FoldAnswers();
  EXPECT_EQ(quizdown::AsTypedInField("Sir Winston Churchill"), "SIR WINSTON CHURCHIL");
  EXPECT_TRUE(q.HasMatch("SIR WINSTON CHURCHIL"));
  EXPECT_TRUE(q.HasMatch("sir winston churchil"));
  EXPECT_FALSE(q.HasMatch("SIR WINSTON CHURCHI"));  // the field is not full yet
  EXPECT_FALSE(q.HasMatch("SIR WINSTON CHURCHAL"));
  EXPECT_TRUE(q.HasMatch("winston churchill"));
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
