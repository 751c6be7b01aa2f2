#include "platform/services/storage_preference_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "support/log_capture.h"

namespace {

using platform::LogLevel;
using platform::MemoryTextStorage;
using platform::StoragePreferenceStore;
using testing_support::LogCapture;

constexpr const char* kKey = "quizdown.prefs";

// A store over the page's storage, as each load of the page makes one.
std::unique_ptr<StoragePreferenceStore> Open(const MemoryTextStorage& page) {
  return std::make_unique<StoragePreferenceStore>(std::make_unique<MemoryTextStorage>(page), kKey);
}

TEST(StoragePreferenceStore, AFramesChangesAreOneWholeWriteThatAReloadReadsBack) {
  MemoryTextStorage page;
  {
    auto store = Open(page);
    store->SetInt("coins", 120);
    store->SetString("name", "Zoë");
    store->DeleteKey("missing");
    EXPECT_EQ(page.shared().writes, 0);  // not before the frame ends
    store->EndFrame();
    store->EndFrame();  // a frame without changes writes nothing
    EXPECT_EQ(page.shared().writes, 1);
    // Each write is a complete document, not a piece of one.
    const auto doc = nlohmann::json::parse(page.shared().texts.at(kKey));
    EXPECT_EQ(doc["version"], 1);
    EXPECT_EQ(doc["values"]["coins"], 120);
    EXPECT_EQ(doc["values"]["name"], "Zoë");
  }
  auto reloaded = Open(page);
  EXPECT_EQ(reloaded->GetInt("coins"), 120);
  EXPECT_EQ(reloaded->GetString("name"), "Zoë");
  reloaded->SetInt("coins", 7);
  reloaded->Save();  // the page is being hidden: at once
  EXPECT_EQ(page.shared().writes, 2);
  EXPECT_EQ(Open(page)->GetInt("coins"), 7);
}

TEST(StoragePreferenceStore, AStoreThatDoesNotSaveReadsButNeverWrites) {
  MemoryTextStorage page;
  {
    auto owner = Open(page);
    owner->SetInt("coins", 120);
    owner->Save();
  }
  const int writes = page.shared().writes;
  const auto second = [&page] {
    return std::make_unique<StoragePreferenceStore>(std::make_unique<MemoryTextStorage>(page), kKey,
                                                    platform::PreferenceRules{}, false);
  };
  {
    auto tab = second();
    EXPECT_FALSE(tab->saving());
    EXPECT_EQ(tab->GetInt("coins"), 120);
    tab->SetInt("coins", 5);
    tab->EndFrame();
    tab->Save();
    EXPECT_EQ(tab->GetInt("coins"), 5);  // the change stands for this tab's session
  }
  // A damaged document is left where it is for the tab that saves to deal with.
  page.shared().texts[kKey] = "{\"version\": 1, \"values\": {\"coins\": 1";
  LogCapture log;
  auto tab = second();
  tab->SetInt("coins", 9);
  tab->Save();
  EXPECT_EQ(page.shared().writes, writes);
  EXPECT_EQ(page.shared().texts.size(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(StoragePreferenceStore, DamagedDocumentIsKeptAsideAndTheGameStartsFromDefaults) {
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"{\"version\": 1, \"values\": {\"coins\": 1", "not valid JSON"},
      {"{\"version\": 7, \"values\": {}}", "unknown version 7"},
      {"{\"version\": 1, \"values\": {\"pad\": \"" + std::string(1 << 20, 'x') + "\"}}", "larger than 1048576 bytes"},
  };
  const std::string first = std::string(kKey) + ".damaged-1", second = std::string(kKey) + ".damaged-2";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    LogCapture log;
    MemoryTextStorage page;
    page.shared().texts = {{kKey, c.text}, {first, "an older one"}};
    auto store = Open(page);
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(page.shared().texts.at(first), "an older one");
    EXPECT_EQ(page.shared().texts.at(second), c.text);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("Saved preferences \"quizdown.prefs\" are damaged (") +
                                                    c.reason + "); kept them as \"" + second +
                                                    "\" and starting from defaults."));
    store->SetInt("coins", 3);
    store->EndFrame();
    EXPECT_EQ(Open(page)->GetInt("coins"), 3);
  }
}

// Storage cannot be listed: the copies kept aside take the numbers 1 to 3, the highest the newest, and the
// oldest goes when a fourth comes (with any a build that numbered on without end left above them).
TEST(StoragePreferenceStore, OnlyTheNewestDamagedDocumentsAreKept) {
  MemoryTextStorage page;
  const auto aside = [](int n) { return std::string(kKey) + ".damaged-" + std::to_string(n); };
  page.shared().texts[aside(4)] = "left by an older build";
  page.shared().texts[aside(5)] = "left by an older build";
  for (int damage = 1; damage <= 5; ++damage) {
    page.shared().texts[kKey] = "{broken " + std::to_string(damage);
    LogCapture log;
    Open(page);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "kept them as \"" + aside(std::min(damage, 3)) + "\""));
  }
  std::map<std::string, std::string> kept;
  for (const auto& [key, text] : page.shared().texts)
    if (key != kKey) kept[key] = text;
  EXPECT_EQ(kept, (std::map<std::string, std::string>{
                      {aside(1), "{broken 3"}, {aside(2), "{broken 4"}, {aside(3), "{broken 5"}}));
}

TEST(StoragePreferenceStore, RefusedWriteWarnsAndKeepsTheValueForTheSession) {
  LogCapture log;
  MemoryTextStorage page;
  auto store = Open(page);
  store->SetInt("coins", 5);
  store->EndFrame();
  page.shared().full = true;
  store->SetInt("coins", 9);
  store->EndFrame();
  EXPECT_FALSE(store->saved());
  EXPECT_EQ(store->GetInt("coins"), 9);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Preferences not saved (the storage is full); the change is kept for this session only."));
  page.shared().full = false;
  EXPECT_EQ(Open(page)->GetInt("coins"), 5);  // the last whole document that was written
}

}  // namespace
