#include "scenes/contestant_parts.h"

#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/transform.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "presentation/nameplate_face_camera.h"

namespace scenes {

namespace {
constexpr float kNameplateY = 2.1f;
constexpr float kNameSize = 0.3f;
}  // namespace

platform::CharacterVisual& ContestantBody(platform::GameObject& root, int layer, bool gravity) {
  root.SetLayer(layer);
  auto& body = root.AddComponent<platform::Rigidbody>();
  body.useGravity = gravity;
  body.freezeRotation = true;
  auto& box = root.AddComponent<platform::BoxCollider>();
  box.center = {0, kContestantHeight / 2, 0};
  box.size = {kContestantWidth, kContestantHeight, kContestantWidth};
  root.AddComponent<platform::Animator>();
  return root.AddComponent<platform::CharacterVisual>();
}

platform::WorldText& Nameplate(platform::GameObject& root, platform::Color colour) {
  platform::GameObject& plate = root.world().CreateObject("Nameplate", &root.transform());
  plate.transform().SetLocalPosition({0, kNameplateY, 0});
  auto& text = plate.AddComponent<platform::WorldText>();
  text.fontSize = kNameSize;
  text.color = colour;
  text.faceCamera = false;
  plate.AddComponent<quizdown::NameplateFaceCamera>();
  return text;
}

}  // namespace scenes
