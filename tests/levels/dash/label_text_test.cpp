/*
 * Pins where WrapWords puts line breaks in label text, both when overlong words may be split and
 * when they stay whole.
 */
#include <gtest/gtest.h>

#include "levels/dash/label_text.h"

namespace {

TEST(LabelText, BreaksAtSpacesAndSplitsWordsTooLongForALine) {
  // At the limit of 11, "Frank Lloyd" just fits; a longer word splits near its middle, so the 15
  // letters of "Bioluminescence" become 8 plus a hyphen, then 7.
  const struct {
    const char* text;
    const char* lines;
  } cases[] = {
      {"Frank Lloyd Wright", "Frank Lloyd\nWright"},
      {"Bioluminescence", "Biolumin-\nescence"},
      {"Echolocation", "Echolo-\ncation"},
      {"Très longuemotüberlänge", "Très\nlonguemot-\nüberlänge"},
      {"Camouflage", "Camouflage"},
  };
  for (const auto& c : cases) EXPECT_EQ(quizdown::WrapWords(c.text, 11, quizdown::LongWords::Split), c.lines) << c.text;
  EXPECT_EQ(quizdown::WrapWords("Modulator-demodulator plus", 10), "Modulator-demodulator\nplus");  // kept whole to shrink
}

}  // namespace
