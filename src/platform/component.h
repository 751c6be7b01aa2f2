#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {

// One address per C++ type, to key lookups by kind without comparing type names.
template <typename T>
inline constexpr char kTypeKey = 0;
template <typename T>
constexpr const void* TypeKey() {
  return &kTypeKey<T>;
}

class GameObject;
class Transform;
class World;
class BoxCollider;
struct PointerEvent;

// Behaviour attached to an object. Hooks run in this order over a frame: physics steps (FixedUpdate, then
// trigger and contact notifications), pointer notifications, Update, routines and delayed calls that are
// due, tweens, LateUpdate, the cameras' placing, CameraPlaced, drawing, end-of-frame waits. Awake runs when the object is first active after its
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
  // Once the main camera stands where this frame shows it from: for what lays itself out on its view
  // (a name tag turned to it and kept clear of others on screen).
  virtual void CameraPlaced() {}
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

  // The per-frame hooks a kind of component has its own version of: the frame calls only those.
  enum Hook : unsigned char { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kCameraPlaced = 8 };
  template <typename T>
  static constexpr unsigned char HooksOf() {
    return (std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()> ? 0 : kFixedUpdate) |
           (std::is_same_v<decltype(&T::Update), void (Component::*)()> ? 0 : kUpdate) |
           (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()> ? 0 : kLateUpdate) |
           (std::is_same_v<decltype(&T::CameraPlaced), void (Component::*)()> ? 0 : kCameraPlaced);
  }

  GameObject* gameObject_ = nullptr;
  unsigned char hooks_ = kFixedUpdate | kUpdate | kLateUpdate | kCameraPlaced;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
};

}  // namespace platform
