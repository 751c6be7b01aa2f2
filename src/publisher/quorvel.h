#pragma once

namespace quizdown {

struct GameInfos;
struct QuorvelCustomConstants;

namespace Quorvel::OrrexSDK::Advertisement {
class AdvertisementManager;
}
namespace Quorvel::Internal::Advertisement {
class AdvertisementManager;
}

// The publisher layer as the rest of the game reaches it: what its set-up made at start. Each is null
// while no set-up lives.
struct QuorvelSDK {
  static Quorvel::OrrexSDK::Advertisement::AdvertisementManager* Advertisement();
};

struct QuorvelInternal {
  static Quorvel::Internal::Advertisement::AdvertisementManager* Advertisement();
  static const GameInfos* ConfigurationObject();
  static const QuorvelCustomConstants* ConfigurationConstants();
};

}  // namespace quizdown
