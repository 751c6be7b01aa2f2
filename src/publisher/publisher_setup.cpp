/*
 * Builds the advertising objects when the set-up component wakes and answers the static lookups
 * from the one registered instance. Awake registers that instance first, then makes the internal
 * manager and after it the facade component, so each lookup gives null until its part exists. The
 * lookups return plain pointers into the set-up or its game object, which stay owned there.
 */
#include "publisher/publisher_setup.h"

#include "platform/game_object.h"
#include "platform/world.h"
#include "publisher/advertisement/advertisement_facade.h"
#include "publisher/advertisement/debug_ad_keys.h"
#include "publisher/advertisement/debug_advertisement_manager.h"
#include "publisher/advertisement/internal_advertisement_manager.h"
#include "publisher/quorvel.h"

namespace quizdown {

platform::Ref<PublisherSetup> PublisherSetup::Instance;

// Defined here, where the internal manager's full type is included, because the unique_ptr member
// needs it to delete the manager.
PublisherSetup::PublisherSetup() = default;
PublisherSetup::~PublisherSetup() = default;

void PublisherSetup::Awake() {
  if (Instance && Instance.Get() != this) {
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(gameObject());
  std::unique_ptr<AdvertisementBase> network;
  // Without the debug network, the manager below is given a null one.
  if (world().services().debugAdNetwork) network = std::make_unique<DebugAdvertisementManager>(world(), &configuration);
  internal_ = std::make_unique<Quorvel::Internal::Advertisement::AdvertisementManager>(
      std::move(network), &configuration, constants, world().clock(), world().analytics(), world().prefs());
  gameObject().AddComponent<Quorvel::OrrexSDK::Advertisement::AdvertisementManager>().Initialize();
  if (world().services().debugAdNetwork) gameObject().AddComponent<DebugAdKeys>();
}

void PublisherSetup::OnDestroy() {
  // A rejected second copy is destroyed too, and must not clear the first one's registration.
  if (Instance.Get() == this) Instance.Reset();
}

Quorvel::OrrexSDK::Advertisement::AdvertisementManager* QuorvelSDK::Advertisement() {
  return PublisherSetup::Instance ? PublisherSetup::Instance->gameObject().GetComponent<Quorvel::OrrexSDK::Advertisement::AdvertisementManager>()
                                  : nullptr;
}

Quorvel::Internal::Advertisement::AdvertisementManager* QuorvelInternal::Advertisement() {
  return PublisherSetup::Instance ? PublisherSetup::Instance->internal() : nullptr;
}

const GameInfos* QuorvelInternal::ConfigurationObject() {
  return PublisherSetup::Instance ? &PublisherSetup::Instance->configuration : nullptr;
}

const QuorvelCustomConstants* QuorvelInternal::ConfigurationConstants() {
  return PublisherSetup::Instance ? &PublisherSetup::Instance->constants : nullptr;
}

}  // namespace quizdown
