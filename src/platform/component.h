#pragma once
#include <functional>
#include <string>

#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {

class GameObject;
class Transform;
class World;
class BoxCollider;
struct PointerEvent;

// Behaviour attached to an object. Hooks run in this order over a frame: physics steps (FixedUpdate, then
// trigger and contact notifications), pointer notifications, Update, routines and delayed calls that are
// due, tweens, LateUpdate, drawing, end-of-frame waits. Awake runs when the object is first active after its
// creation (after the whole scene or template is built); Start runs before the component's first update.
class Component : public Lifetimed {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Routines: begun at once, up to their first wait; they end with the component or on a stop.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Delayed calls of the component's own operations by name, in game time. Stopping routines leaves them be.
  void Invoke(const std::string& operation, float delaySeconds, std::function<void()> call);
  void CancelInvoke(const std::string& operation);
  void CancelInvoke();
  bool IsInvoking(const std::string& operation) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(BoxCollider& other) {}
  virtual void OnTriggerExit(BoxCollider& other) {}
  virtual void OnCollisionEnter(BoxCollider& other) {}
  virtual void OnCollisionExit(BoxCollider& other) {}

  virtual void OnTakenFromPool() {}
  virtual void OnReturnedToPool() {}

  // Pointer pressed on, dragged from, or released after a press on this object's collider.
  virtual void OnPointerDown(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnPointerUp(const PointerEvent& event) {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
};

}  // namespace platform
