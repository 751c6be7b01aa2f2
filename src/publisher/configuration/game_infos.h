#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quizdown {

// The publisher's description of the game's set-up: its identity and, per platform, the identifiers and
// keys of the services it uses and what the build tooling writes into the platform's build files. Plain
// records filled from content; keys and identifiers are each game's data, never built in, never logged.

enum class ConfigType { Ios = 0, Android = 1 };
enum class SDKType { Main = 1, Mediation = 2, Analytics = 3, Misc = 4 };
enum class PackageType { LegacyEnginePackage = 0, EnginePackageRegistry = 1 };
enum class LocalizationCode { EN = 0, CN = 1, FR = 2, DE = 3, JA = 4, KO = 5, ES = 6, IT = 7, RU = 8, AR = 9, PT = 10, HI = 11, BN = 12, KR = 13 };

struct UnRecommendedVersions {
  std::string Min;
  std::string Max;
};

struct SDKVersion {
  std::string Version;
  std::string Name;
  std::string Extension;
  std::int16_t ToolVersionId = 0;
  std::string Changelog;
  SDKType Type = SDKType::Main;
  quizdown::PackageType PackageType = quizdown::PackageType::LegacyEnginePackage;
  std::vector<std::string> PluginPaths;
  std::vector<std::string> FilesToDelete;
  std::string EnginePackageRegistryName;
  std::string EnginePackageRegistryVersion;
};

// An SDK delivered as an archive.
struct SDKZipVersion : SDKVersion {
  std::string FolderInsideZip;
  std::string FileName;
};

struct Repositories {
  std::string Repository;
};
struct AndroidPackage {
  quizdown::Repositories Repositories;
  std::string Spec;
};
struct AndroidPackages {
  quizdown::AndroidPackage AndroidPackage;
};
struct Sources {
  std::string Source;
};
struct IosPod {
  quizdown::Sources Sources;
  std::string Name;
  std::string Version;
};
struct IosPods {
  quizdown::IosPod IosPod;
};
struct Dependencies {
  std::string Engineversion;
  std::vector<quizdown::AndroidPackages> AndroidPackages;
  std::vector<quizdown::IosPods> IosPods;
};
struct PackageModule {
  std::string ModuleName;
  std::string ModuleVersion;
};

struct MediationAdapter {
  std::vector<IosPods> PodInfo;
  std::vector<AndroidPackages> AndroidPackagesInfos;
};

struct GameConfiguration {
  // One name/value entry for the Android manifest or the build file.
  struct ConfigurationRelated {
    std::int32_t ManifestType = 0;
    std::string Name;
    std::string Value;
  };

  std::string FacebookAppId;
  std::string GameAnalyticsSecretKey;
  std::string GameAnalyticsGameKey;
  std::string MediationAppId;
  std::string MediationName;
  std::string AdMobAppId;
  std::string RewardedVideoId;
  std::string InterstitialId;
  std::string BannerId;
  std::string AppsflyerApiKey;
  std::string AppsFlyerAppid;
  std::string CrossPromotionBundle;
  std::vector<ConfigurationRelated> AndroidManifestValues;
  std::vector<ConfigurationRelated> GradleValues;
  std::vector<SDKVersion> SdkList;
  std::vector<MediationAdapter> MediationAdapters;
};

struct GameInfos {
  std::string StudioName;
  std::string GameName;
  GameConfiguration IosConfiguration;
  GameConfiguration AndroidConfiguration;
  std::vector<std::string> SKAdNetworksId;
  std::vector<UnRecommendedVersions> UnRecommendedEngineVersions;
  float BannerHeight = 180;
  std::int32_t GameState = 0;

  // The desktop and the browser take the Android record, as the leaderboard identifier does.
  const GameConfiguration& GetConfigurationForCurrentPlatform() const { return AndroidConfiguration; }
};

// iOS property-list strings by language.
struct PlistProperty {
  std::string Property;
  std::string Value;
};
struct LocalizedProperty {
  explicit LocalizedProperty(quizdown::LocalizationCode code) : LocalizationCode(code) {}
  quizdown::LocalizationCode LocalizationCode;
  std::vector<PlistProperty> Properties;
};
struct XcodePlistStrings {
  std::vector<LocalizedProperty> Properties;
};

}  // namespace quizdown
