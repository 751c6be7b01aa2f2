/*
 * Turns one frame of pointer input into down, drag and up calls on the components of a single
 * object. Process replaces the held press when the pointer goes down, then serves drag and release
 * from that stored press without casting again. The press lives in weak handles, because any hook
 * may destroy the object or collider it refers to.
 */
#include "platform/physics/pointer_dispatch.h"

#include "platform/camera/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/world.h"

namespace platform {

namespace {

using PointerHook = void (Component::*)(const PointerEvent&);

void Tell(GameObject& go, PointerHook hook, const PointerEvent& event) {
  // Index loop: hooks may add components; a hook that destroys the object stops the rest.
  for (size_t i = 0; i < go.components().size(); ++i) {
    Component* c = go.components()[i].get();
    if (c->IsActiveAndEnabled()) (c->*hook)(event);
  }
}

}  // namespace

GameObject* PointerDispatch::pressedObject() const { return pressed_.Get(); }

void PointerDispatch::Process(World& world, const Input& input, bool pointerOverInterface) {
  const bool wentDown = input.GetPointerDown();
  if (wentDown) {
    // Cleared even when the press lands on the interface or hits nothing, so its later drag and
    // release reach no earlier object.
    pressed_.Reset();
    pressedCollider_.Reset();
    if (!pointerOverInterface) {
      if (Camera* camera = Camera::Main(world)) {
        RaycastHit hit;
        const Ray ray = camera->ScreenPointToRay(input.pointerPosition());
        if (world.physics().Raycast(ray, kRange, kAllLayers, hit, true)) {
          pressed_ = Ref<GameObject>(&hit.collider->gameObject());
          pressedCollider_ = Ref<BoxCollider>(hit.collider);
          pressHit_ = hit;
          pressPosition_ = input.pointerPosition();
          Tell(hit.collider->gameObject(), &Component::OnPointerDown,
               {input.pointerPosition(), input.pointerDelta(), pressPosition_, hit});
        }
      }
    }
  }

  // Read again through the handle, since OnPointerDown may have just destroyed the object.
  GameObject* target = pressed_.Get();
  if (!target) return;
  PointerEvent event{input.pointerPosition(), input.pointerDelta(), pressPosition_, pressHit_};
  if (!pressedCollider_) event.hit.collider = nullptr;
  if (!wentDown && input.GetPointer() && input.pointerDelta() != Vec2(0)) Tell(*target, &Component::OnDrag, event);
  if (input.GetPointerUp()) {
    // Cleared before the hooks run, so pressedObject() is already null inside OnPointerUp.
    pressed_.Reset();
    pressedCollider_.Reset();
    if (target->IsAlive()) Tell(*target, &Component::OnPointerUp, event);
  }
}

}  // namespace platform
