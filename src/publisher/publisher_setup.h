#pragma once
#include <memory>

#include "platform/component.h"
#include "platform/ref.h"
#include "publisher/advertisement/advertisement_base.h"
#include "publisher/configuration/game_infos.h"

namespace quizdown {

namespace Quorvel::Internal::Advertisement {
class AdvertisementManager;
}

// The publisher layer's set-up: at start it makes the gateway's constants, its internal manager (with the
// debug ad network when the services ask for it, else with none) and the facade, and keeps them for the
// whole run. The first copy lives across scene loads; a later one removes itself.
class PublisherSetup : public platform::Component {
 public:
  static platform::Ref<PublisherSetup> Instance;

  GameInfos configuration;  // scene data: the publisher's record, loaded from content
  QuorvelCustomConstants constants;

  PublisherSetup();
  ~PublisherSetup() override;
  void Awake() override;
  void OnDestroy() override;

  Quorvel::Internal::Advertisement::AdvertisementManager* internal() const { return internal_.get(); }

 private:
  std::unique_ptr<Quorvel::Internal::Advertisement::AdvertisementManager> internal_;
};

}  // namespace quizdown
