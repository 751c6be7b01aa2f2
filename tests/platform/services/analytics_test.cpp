/*
 * Checks that level and banner events reach two places: a short list in memory and a file with one
 * JSON object per line. Most tests share one DiskWriter with the Analytics under test, record
 * events through GetLevel or BannerLoaded, then flush the writer before reading the file back.
 * Without that flush the file could still lack events that the list in memory already shows. The
 * rest covers the limits on both places, switching recording off and text that is not valid UTF-8.
 */
#include "platform/services/analytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/file_system.h"
#include "temp_folder.h"

namespace {

using platform::Analytics;
using platform::DiskWriter;

// A missing file reads as empty text and gives no lines. A line that does not parse becomes a
// discarded value instead of throwing, so it still counts towards the size and then fails the
// comparison.
std::vector<nlohmann::json> JsonLines(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::istringstream in(platform::ReadWholeFile(path).value_or(""));
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line, nullptr, false));
  return out;
}

TEST(Analytics, LevelEventsGoOnOneRecordPerIndexAndIntoTheFile) {
  testing_support::TempFolder tmp;
  const std::string path = tmp.File("analytics.jsonl");
  const auto writer = std::make_shared<DiskWriter>();
  Analytics analytics(path, Analytics::kMaxFileBytes, writer);
  // The reference is used again after GetLevel(4) has been called, so adding a record for another
  // index must not move the existing ones.
  platform::LevelProgress& level3 = analytics.GetLevel(3);
  EXPECT_EQ(&analytics.GetLevel(3), &level3);
  EXPECT_NE(&analytics.GetLevel(4), &level3);
  EXPECT_EQ(level3.levelIndex(), 3);

  level3.Start();
  analytics.GetLevel(3).Fail();
  analytics.GetLevel(4).Start();
  analytics.GetLevel(3).Complete();
  analytics.BannerLoaded("top banner");

  const auto& events = analytics.events();
  ASSERT_EQ(events.size(), 5u);
  // In memory an event without a level carries -1, while its line in the file has no "level" key
  // at all.
  const std::pair<const char*, int> expected[] = {
      {"level_start", 3}, {"level_fail", 3}, {"level_start", 4}, {"level_complete", 3}, {"banner_loaded", -1}};
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].name, expected[i].first) << i;
    EXPECT_EQ(events[i].levelIndex, expected[i].second) << i;
  }
  EXPECT_EQ(events[4].text, "top banner");

  writer->Flush();
  const std::vector<nlohmann::json> lines = JsonLines(path);
  const char* const expectedLines[] = {
      R"({"event": "level_start", "level": 3})",    R"({"event": "level_fail", "level": 3})",
      R"({"event": "level_start", "level": 4})",    R"({"event": "level_complete", "level": 3})",
      R"({"event": "banner_loaded", "impression": "top banner"})"};
  ASSERT_EQ(lines.size(), 5u);
  // Both sides are parsed, so key order and spacing in the file do not matter.
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], nlohmann::json::parse(expectedLines[i])) << i;
}

TEST(Analytics, AppendsToAnExistingFile) {
  testing_support::TempFolder tmp;
  const std::string path = tmp.File("analytics.jsonl");
  // The temporary Analytics is gone at the end of the statement, and its event has to be in the
  // file by the time the lines are read. The second one must then add to that file instead of
  // starting it afresh.
  Analytics(path).GetLevel(1).Start();
  Analytics(path).GetLevel(1).Complete();
  EXPECT_EQ(JsonLines(path).size(), 2u);
}

TEST(Analytics, TheFileStaysUnderItsLimitWithTheNewestEventsKept) {
  testing_support::TempFolder tmp;
  const std::string path = tmp.File("analytics.jsonl");
  // A file left by a longer run than the limit allows is set aside at the first event.
  ASSERT_TRUE(platform::WriteWholeFileAtomic(path, std::string(300, 'x') + "\n"));
  // The old file has 301 bytes, already over this limit. An event line takes at least 34 bytes, so
  // 40 events need 1360 or more and cannot fit into two files of 200: older events have to go.
  constexpr std::uintmax_t kLimit = 200;
  const auto writer = std::make_shared<DiskWriter>();
  Analytics analytics(path, kLimit, writer);
  for (int level = 0; level < 40; ++level) analytics.GetLevel(level).Start();
  writer->Flush();

  const std::vector<nlohmann::json> kept = JsonLines(path + ".1"), current = JsonLines(path);
  EXPECT_LE(platform::ReadWholeFile(path)->size(), kLimit);
  EXPECT_LE(platform::ReadWholeFile(path + ".1")->size(), kLimit);
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(kept.empty());
  // The two files hold the newest events in order, the last one at the end of the current file.
  std::vector<nlohmann::json> lines = kept;
  lines.insert(lines.end(), current.begin(), current.end());
  // With 10 lines left in total, the first should be level 40 - 10 + 0 = 30 and the last level 39.
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], nlohmann::json({{"event", "level_start"}, {"level", 40 - lines.size() + i}})) << i;
}

// A session of thousands of matches holds as much in memory as one of ten; the file still gets every event.
TEST(Analytics, MemoryKeepsOnlyTheNewestEventsAndTheFileEveryOne) {
  testing_support::TempFolder tmp;
  const std::string path = tmp.File("analytics.jsonl");
  const auto writer = std::make_shared<DiskWriter>();
  Analytics analytics(path, Analytics::kMaxFileBytes, writer);
  // Three times the kept number makes the list drop old events, whatever the constant is.
  constexpr int kEvents = 3 * static_cast<int>(Analytics::kKeptEvents);
  for (int level = 0; level < kEvents; ++level) analytics.GetLevel(level % 5).Start();
  writer->Flush();
  // The total counts dropped events too, so it differs from events().size() here.
  EXPECT_EQ(analytics.recorded(), static_cast<std::uint64_t>(kEvents));
  const auto& kept = analytics.events();
  ASSERT_LE(kept.size(), Analytics::kKeptEvents);
  // The lower bound leaves room for dropping old events in bulk instead of one at a time. With 30
  // events and 8 kept, the first kept one would be event 22, recorded for level 22 % 5 = 2.
  ASSERT_GE(kept.size(), Analytics::kKeptEvents / 2);
  // The newest, in order.
  for (size_t i = 0; i < kept.size(); ++i)
    EXPECT_EQ(kept[i].levelIndex, static_cast<int>(kEvents - kept.size() + i) % 5) << i;
  // Just the current file is read, so this also needs kMaxFileBytes to be large enough for all
  // these events.
  EXPECT_EQ(JsonLines(path).size(), static_cast<size_t>(kEvents));
}

TEST(Analytics, SwitchedOffRecordsNothing) {
  testing_support::TempFolder tmp;
  const std::string path = tmp.File("analytics.jsonl");
  const auto writer = std::make_shared<DiskWriter>();
  Analytics analytics(path, Analytics::kMaxFileBytes, writer);
  analytics.SetEnabled(false);
  analytics.GetLevel(2).Start();
  analytics.GetLevel(2).Complete();
  analytics.BannerLoaded("x");
  writer->Flush();
  EXPECT_TRUE(analytics.events().empty());
  // Neither building Analytics nor the calls made while it is off may create the file.
  EXPECT_FALSE(platform::FileExists(path));

  analytics.SetEnabled(true);
  analytics.GetLevel(2).Fail();
  writer->Flush();
  // The three events from the time it was off are not held back and added later.
  EXPECT_EQ(analytics.events().size(), 1u);
  EXPECT_EQ(JsonLines(path).size(), 1u);
}

TEST(Analytics, ImpressionThatIsNotUtf8StillMakesAValidLine) {
  testing_support::TempFolder tmp;
  const std::string path = tmp.File("analytics.jsonl");
  const auto writer = std::make_shared<DiskWriter>();
  Analytics analytics(path, Analytics::kMaxFileBytes, writer);
  // The byte 0xff cannot occur in UTF-8, and the JSON library throws on such text by default when
  // writing it out.
  analytics.BannerLoaded("ad \xff");
  writer->Flush();
  const auto lines = JsonLines(path);
  ASSERT_EQ(lines.size(), 1u);
  // The bad byte comes back as U+FFFD, the bytes ef bf bd, and the text before it is kept.
  EXPECT_EQ(lines[0].value("impression", ""), "ad \xef\xbf\xbd");
}

}  // namespace
