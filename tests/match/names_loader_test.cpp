/*
 * Checks the name list loader against two temporary content folders and the embedded content,
 * looking at both halves of its result: the accepted names and the errors.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/names_loader.h"
#include "match/ai_manager.h"
#include "support/temp_content.h"

namespace {

TEST(NamesLoader, KeepsStringsInOrderAndReportsTheRest) {
  testing_support::TempContent dir;
  dir.Write("names/names.json", R"({"names": ["Zed", "Ünal", 42, "", "Zed"]})");
  const auto load = quizdown::LoadNames(dir.Store());
  EXPECT_EQ(load.names, (std::vector<std::string>{"Zed", "Ünal", "Zed"}));
  // Entries are judged one by one: 42 at index 2 and the empty string at index 3 cost one error
  // each, while the second Zed stays although it is a duplicate.
  ASSERT_EQ(load.errors.size(), 2u);
  EXPECT_EQ(load.errors[0].Message(), "names/names.json, names[2]: must be a string");
  EXPECT_EQ(load.errors[1].Message(), "names/names.json, names[3]: is empty");
}

TEST(NamesLoader, AMissingFileIsOneClearError) {
  testing_support::TempContent dir;
  const auto load = quizdown::LoadNames(dir.Store());
  EXPECT_TRUE(load.names.empty());
  ASSERT_FALSE(load.errors.empty());
  EXPECT_EQ(load.errors[0].file, "names/names.json");
  EXPECT_NE(load.errors[0].problem.find("file not found"), std::string::npos);
}

TEST(NamesLoader, ShippedNamesLoadCleanlyWithEnoughDistinctNamesForAField) {
  const auto load = quizdown::LoadNames(platform::ContentStore::Embedded());
  // Each error becomes a failure with its own message, so one run lists every bad entry.
  for (const auto& e : load.errors) ADD_FAILURE() << e.Message();
  // The largest field of AI opponents on screen is well under this.
  EXPECT_GE(std::set<std::string>(load.names.begin(), load.names.end()).size(), 30u);
}

}  // namespace
