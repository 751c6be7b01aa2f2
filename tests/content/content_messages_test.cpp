/*
 * Checks the wording of content problems: where broken JSON is placed, and how overlong text is
 * cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/content_error.h"
#include "content/json_fields.h"
#include "support/temp_content.h"

namespace {

TEST(ContentMessages, ABrokenFileIsPlacedByLineAndColumn) {
  testing_support::TempContent dir;
  // The unquoted bob is on the fourth line after four spaces, hence column 5, both counted from 1.
  dir.Write("x.json", "{\n  \"names\": [\n    \"ann\",\n    bob\n  ]\n}\n");
  quizdown::ContentErrors errors;
  EXPECT_FALSE(quizdown::ReadJsonFile(dir.Store(), "x.json", errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].problem.rfind("not valid JSON at line 4, column 5", 0), 0u) << errors[0].problem;
}

TEST(ContentMessages, LongTextIsNamedByItsStartAndAMessageStaysALine) {
  const std::string question(100000, 'Q');
  const std::string answer = std::string(300, 'a') + "\xC3\xA9";
  // The quotes count towards the size: 100000 letters and two quotes make 100002 bytes.
  const quizdown::ContentError error{"questions/x.json", "\"" + question + "\"", "\"" + answer + "\" is wrong"};
  const std::string message = error.Message();
  EXPECT_LT(message.size(), 400u);
  EXPECT_NE(message.find("(100002 bytes)"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos);
  // The two-byte letter fills bytes 200 and 201, so a plain cut at 200 would split it.
  const quizdown::ContentError cutInLetter{"f", "", std::string(199, 'b') + "\xC3\xA9" + std::string(10, 'c')};
  EXPECT_EQ(cutInLetter.Message().find("\xC3..."), std::string::npos);  // never half a letter
}

}  // namespace
