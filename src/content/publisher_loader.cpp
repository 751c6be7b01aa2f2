/*
 * Fills a GameInfos from nested JSON by way of two templates, ReadRecord for one object under a
 * key and ReadList for a list of them. Each wraps an object in a JsonEntry and hands a callback
 * the raw JSON, that entry and its dotted path. The callback reads plain fields through the entry
 * and goes deeper by calling the templates on the raw JSON. The fields are optional: an absent or
 * wrongly typed one leaves the value set before the read. A faulty field does not remove its
 * record, since ok() is not consulted.
 */
#include "content/publisher_loader.h"

#include "content/json_fields.h"
#include "platform/services/content_store.h"

namespace quizdown {

namespace {

using Json = nlohmann::json;

// A list of records under `key`, each read by `read`; a list of the wrong type is reported.
template <typename T, typename Read>
void ReadList(const Json& object, const char* key, std::vector<T>& out, const std::string& where, ContentErrors& errors,
              Read read) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array()) {
    errors.push_back({kGameInfosFile, where, std::string("\"") + key + "\" is not a list"});
    return;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    // The path grows at each level, so a message can name a deep entry, such as
    // GameInfos.IosConfiguration.SdkList[2].
    const std::string entry = where + "." + key + "[" + std::to_string(i) + "]";
    JsonEntry fields((*it)[i], kGameInfosFile, entry, errors);
    // The JsonEntry constructor has already reported an item that is not an object, so it is
    // skipped without another message.
    if (!fields.isObject()) continue;
    out.push_back(read((*it)[i], fields, entry));
  }
}

// A nested record under `key`, read by `read` when it is there.
template <typename Read>
void ReadRecord(const Json& object, const char* key, const std::string& where, ContentErrors& errors, Read read) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  const std::string entry = where + "." + key;
  // The nested record gets its own entry, so a failure inside it does not change the parent's
  // ok(). A key that holds null is present and is reported as not being an object.
  JsonEntry fields(*it, kGameInfosFile, entry, errors);
  if (fields.isObject()) read(*it, fields, entry);
}

AndroidPackages ReadAndroidPackages(const Json& json, JsonEntry&, const std::string& where, ContentErrors& errors) {
  AndroidPackages packages;
  // The callback runs before ReadRecord returns, so it can write into the local `packages` by
  // reference. Without the key it does not run and the default record is returned.
  ReadRecord(json, "AndroidPackage", where, errors, [&](const Json& p, JsonEntry& f, const std::string& at) {
    f.String("Spec", packages.AndroidPackage.Spec, false);
    ReadRecord(p, "Repositories", at, errors,
               [&](const Json&, JsonEntry& r, const std::string&) { r.String("Repository", packages.AndroidPackage.Repositories.Repository, false); });
  });
  return packages;
}

IosPods ReadIosPods(const Json& json, JsonEntry&, const std::string& where, ContentErrors& errors) {
  IosPods pods;
  ReadRecord(json, "IosPod", where, errors, [&](const Json& p, JsonEntry& f, const std::string& at) {
    f.String("Name", pods.IosPod.Name, false);
    f.String("Version", pods.IosPod.Version, false);
    // Searches `p`, the pod's own object, because the sources are nested inside it rather than
    // beside it.
    ReadRecord(p, "Sources", at, errors, [&](const Json&, JsonEntry& s, const std::string&) { s.String("Source", pods.IosPod.Sources.Source, false); });
  });
  return pods;
}

GameConfiguration::ConfigurationRelated ReadRelated(const Json&, JsonEntry& f, const std::string&) {
  GameConfiguration::ConfigurationRelated entry;
  // JsonEntry::Int writes to an int, so the value is read into a local first; an absent type gives
  // 0.
  int type = 0;
  f.Int("ManifestType", type, false);
  entry.ManifestType = type;
  f.String("Name", entry.Name, false);
  f.String("Value", entry.Value, false);
  return entry;
}

SDKVersion ReadSdk(const Json&, JsonEntry& f, const std::string&) {
  SDKVersion sdk;
  f.String("Version", sdk.Version, false);
  f.String("Name", sdk.Name, false);
  f.String("Extension", sdk.Extension, false);
  // The two enum values start from the record's own defaults, so an absent field casts back to the
  // same value, while an absent tool version gives 0.
  int toolVersion = 0, type = static_cast<int>(sdk.Type), packageType = static_cast<int>(sdk.PackageType);
  f.Int("ToolVersionId", toolVersion, false);
  f.Int("Type", type, false);
  f.Int("PackageType", packageType, false);
  if (toolVersion < INT16_MIN || toolVersion > INT16_MAX) f.Fail("\"ToolVersionId\" is out of range");
  if (type < 1 || type > 4) f.Fail("\"Type\" is not an SDK type (1 to 4)");
  if (packageType < 0 || packageType > 1) f.Fail("\"PackageType\" is not a package type (0 or 1)");
  sdk.ToolVersionId = static_cast<std::int16_t>(toolVersion);
  sdk.Type = static_cast<SDKType>(type);
  sdk.PackageType = static_cast<PackageType>(packageType);
  f.String("Changelog", sdk.Changelog, false);
  f.StringArray("PluginPaths", sdk.PluginPaths, false);
  f.StringArray("FilesToDelete", sdk.FilesToDelete, false);
  f.String("EnginePackageRegistryName", sdk.EnginePackageRegistryName, false);
  f.String("EnginePackageRegistryVersion", sdk.EnginePackageRegistryVersion, false);
  return sdk;
}

// Writes into the caller's configuration instead of returning one, so values already there survive
// when their keys are absent.
void ReadConfiguration(const Json& json, JsonEntry& f, const std::string& where, ContentErrors& errors, GameConfiguration& c) {
  f.String("FacebookAppId", c.FacebookAppId, false);
  f.String("GameAnalyticsSecretKey", c.GameAnalyticsSecretKey, false);
  f.String("GameAnalyticsGameKey", c.GameAnalyticsGameKey, false);
  f.String("MediationAppId", c.MediationAppId, false);
  f.String("MediationName", c.MediationName, false);
  f.String("AdMobAppId", c.AdMobAppId, false);
  f.String("RewardedVideoId", c.RewardedVideoId, false);
  f.String("InterstitialId", c.InterstitialId, false);
  f.String("BannerId", c.BannerId, false);
  f.String("AppsflyerApiKey", c.AppsflyerApiKey, false);
  f.String("AppsFlyerAppid", c.AppsFlyerAppid, false);
  f.String("CrossPromotionBundle", c.CrossPromotionBundle, false);
  // ReadRelated and ReadSdk fit the callback's three parameters and are passed as they are;
  // readers that go deeper also need `errors` and are wrapped in lambdas below.
  ReadList(json, "AndroidManifestValues", c.AndroidManifestValues, where, errors, ReadRelated);
  ReadList(json, "GradleValues", c.GradleValues, where, errors, ReadRelated);
  ReadList(json, "SdkList", c.SdkList, where, errors, ReadSdk);
  ReadList(json, "MediationAdapters", c.MediationAdapters, where, errors, [&](const Json& a, JsonEntry&, const std::string& at) {
    MediationAdapter adapter;
    // Both lists are looked up in the adapter's object `a` and extend its path `at`, so their
    // errors name the adapter they belong to.
    ReadList(a, "PodInfo", adapter.PodInfo, at, errors,
             [&](const Json& p, JsonEntry& pf, const std::string& pat) { return ReadIosPods(p, pf, pat, errors); });
    ReadList(a, "AndroidPackagesInfos", adapter.AndroidPackagesInfos, at, errors,
             [&](const Json& p, JsonEntry& pf, const std::string& pat) { return ReadAndroidPackages(p, pf, pat, errors); });
    return adapter;
  });
}

}  // namespace

GameInfosLoad LoadGameInfos(const platform::ContentStore& content) {
  GameInfosLoad load;
  // This test must come before ReadJsonFile, which would report an absent file as an error.
  if (!content.Read(kGameInfosFile)) return load;  // a game without publisher records keeps the defaults
  const std::optional<Json> root = ReadJsonFile(content, kGameInfosFile, load.errors);
  if (!root) return load;
  JsonEntry top(*root, kGameInfosFile, "GameInfos", load.errors);
  if (!top.isObject()) return load;
  GameInfos& infos = load.infos;
  top.String("StudioName", infos.StudioName, false);
  top.String("GameName", infos.GameName, false);
  // Both platforms share one reader. The pointer is copied into the lambda by name because C++17
  // does not let a lambda capture a structured binding directly.
  for (auto [key, config] : {std::pair{"IosConfiguration", &infos.IosConfiguration}, std::pair{"AndroidConfiguration", &infos.AndroidConfiguration}})
    ReadRecord(*root, key, "GameInfos", load.errors,
               [&, config = config](const Json& j, JsonEntry& f, const std::string& at) { ReadConfiguration(j, f, at, load.errors, *config); });
  top.StringArray("SKAdNetworksId", infos.SKAdNetworksId, false);
  ReadList(*root, "UnRecommendedEngineVersions", infos.UnRecommendedEngineVersions, "GameInfos", load.errors,
           [](const Json&, JsonEntry& f, const std::string&) {
             UnRecommendedVersions range;
             f.String("Min", range.Min, false);
             f.String("Max", range.Max, false);
             return range;
           });
  // Read by hand because JsonEntry has no reader for fractions; 50 and 50.5 are both accepted, and
  // a string is reported.
  if (const auto height = root->find("BannerHeight"); height != root->end()) {
    if (height->is_number())
      infos.BannerHeight = height->get<float>();
    else
      top.Fail("\"BannerHeight\" is not a number");
  }
  // Starts from the current state so that an absent or mistyped field writes the same value back.
  int state = infos.GameState;
  top.Int("GameState", state, false);
  infos.GameState = state;
  return load;
}

}  // namespace quizdown
