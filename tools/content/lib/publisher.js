'use strict';
// Publisher configuration read by the game's ads/analytics layer. Every key
// and id here is a placeholder: real values are filled in by the release
// pipeline and never committed.

const PLACEHOLDER = 'PLACEHOLDER-NOT-A-REAL-KEY';

const MANIFEST = { META_DATA: 0, PERMISSION: 1 };

function platformConfiguration(platform) {
  return {
    FacebookAppId: PLACEHOLDER,
    GameAnalyticsSecretKey: PLACEHOLDER,
    GameAnalyticsGameKey: PLACEHOLDER,
    MediationAppId: PLACEHOLDER,
    MediationName: 'example-mediation',
    AdMobAppId: PLACEHOLDER,
    RewardedVideoId: PLACEHOLDER,
    InterstitialId: PLACEHOLDER,
    BannerId: PLACEHOLDER,
    AppsflyerApiKey: PLACEHOLDER,
    AppsFlyerAppid: PLACEHOLDER,
    CrossPromotionBundle: `com.example.quizdown.crosspromo.${platform}`,
    AndroidManifestValues: platform === 'android' ? [
      { ManifestType: MANIFEST.META_DATA, Name: 'com.example.ads.APPLICATION_ID', Value: PLACEHOLDER },
      { ManifestType: MANIFEST.PERMISSION, Name: 'android.permission.INTERNET', Value: '' },
    ] : [],
    GradleValues: platform === 'android' ? [
      { ManifestType: MANIFEST.META_DATA, Name: 'exampleAdsSdkVersion', Value: '1.0.0' },
    ] : [],
    SdkList: [
      { Version: '1.0.0', Name: 'example-ads-sdk' },
      { Version: '1.0.0', Name: 'example-analytics-sdk' },
    ],
    MediationAdapters: [
      {
        Name: 'example-mediation-adapter',
        IosPod: 'ExampleMediationAdapter',
        AndroidPackage: 'com.example.mediation.adapter',
      },
    ],
  };
}

function generate() {
  return {
    StudioName: 'Quizdown Studio',
    GameName: 'Quizdown',
    IosConfiguration: platformConfiguration('ios'),
    AndroidConfiguration: platformConfiguration('android'),
    SKAdNetworksId: [],
    // Engine builds known to misbehave with this configuration.
    UnRecommendedEngineVersions: [{ Min: '0.0.0', Max: '0.9.9' }],
    BannerHeight: 180,
    GameState: 0,
  };
}

module.exports = { generate };
