/*
 * Loads the publisher settings record twice through LoadGameInfos, once from the embedded content
 * and once from a temporary folder holding a damaged record. The result carries the record and a
 * list of errors side by side, so the tests can check that a field of the wrong kind is reported
 * while the fields around it still load.
 */
#include <gtest/gtest.h>

#include "content/publisher_loader.h"
#include "platform/services/content_store.h"
#include "support/temp_content.h"

namespace {

using quizdown::LoadGameInfos;

TEST(GameInfosLoad, TheShippedRecordLoadsWholeAndThisPlatformTakesTheAndroidOne) {
  const quizdown::GameInfosLoad load = LoadGameInfos(platform::ContentStore::Embedded());
  EXPECT_TRUE(load.errors.empty());
  const quizdown::GameInfos& infos = load.infos;
  EXPECT_EQ(infos.GameName, "Quizdown");
  EXPECT_FLOAT_EQ(infos.BannerHeight, 180);
  // Compares addresses, so the call must hand back the Android member itself and not an equal
  // copy.
  EXPECT_EQ(&infos.GetConfigurationForCurrentPlatform(), &infos.AndroidConfiguration);
  const quizdown::GameConfiguration& android = infos.AndroidConfiguration;
  ASSERT_EQ(android.MediationAdapters.size(), 1u);
  ASSERT_EQ(android.MediationAdapters[0].AndroidPackagesInfos.size(), 1u);
  EXPECT_FALSE(android.MediationAdapters[0].AndroidPackagesInfos[0].AndroidPackage.Spec.empty());
  EXPECT_EQ(android.AndroidManifestValues.size(), 2u);
  EXPECT_EQ(infos.UnRecommendedEngineVersions.size(), 1u);
}

TEST(GameInfosLoad, AFieldOfTheWrongKindIsReportedByNameNeverByValue) {
  testing_support::TempContent dir;
  dir.Write(quizdown::kGameInfosFile, R"({"GameName": "Q", "BannerHeight": "tall", "AndroidConfiguration": {
      "GameAnalyticsSecretKey": 12345, "BannerId": "SECRET-BANNER-ID",
      "SdkList": [{"Name": "x", "Type": 9}], "GradleValues": {}}})");
  const quizdown::GameInfosLoad load = LoadGameInfos(dir.Store());
  std::string all;
  for (const auto& e : load.errors) all += e.Message() + "\n";
  for (const char* field : {"BannerHeight", "GameAnalyticsSecretKey", "Type", "GradleValues"})
    EXPECT_NE(all.find(field), std::string::npos) << field << " in\n" << all;
  // 12345 was the wrongly typed value; SECRET stands in BannerId, a field that loads well, and
  // must not slip into a message either.
  EXPECT_EQ(all.find("12345"), std::string::npos) << all;
  EXPECT_EQ(all.find("SECRET"), std::string::npos) << all;
  EXPECT_FLOAT_EQ(load.infos.BannerHeight, 180);  // the default stays
  EXPECT_EQ(load.infos.AndroidConfiguration.BannerId, "SECRET-BANNER-ID");
}

}  // namespace
