#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/debug_overlay.h"
#include "platform/delayed_calls.h"
#include "platform/game_object.h"
#include "platform/routine_scheduler.h"
#include "platform/scene/scene_registry.h"
#include "platform/services/services.h"
#include "platform/time.h"

namespace platform {

class PhysicsWorld;
class Tweens;
class UiSystem;
class Input;
class CameraBrain;
class ObjectPool;

// The running game: every object, the frame loop, the clocks and the engine's subsystems.
// One World per process in the game; tests make as many as they like, one after another.
class World {
 public:
  explicit World(Services services = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // One frame of `realSeconds` of real time (see Component for the order of hooks).
  void Step(float realSeconds);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

  Services& services() { return services_; }
  PreferenceStore& prefs() { return *services_.prefs; }
  Random& random() { return *services_.random; }
  Haptics& haptics() { return services_.haptics; }
  Sound& sound() { return *services_.sound; }
  const ContentStore& content() const { return services_.content; }
  Analytics& analytics() { return *services_.analytics; }
  Leaderboard& leaderboard() { return *services_.leaderboard; }
  const Clock& clock() const { return *services_.clock; }

  PhysicsWorld& physics() { return *physics_; }
  Tweens& tweens() { return *tweens_; }
  UiSystem& ui() { return *ui_; }
  Input& input() { return *input_; }
  CameraBrain& cameras() { return *cameras_; }
  ObjectPool& pool() { return *pool_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  SceneRegistry& registry() { return registry_; }
  DebugOverlay& debugOverlay() { return debugOverlay_; }

  // The player's wish for calmer motion (settings, a flag or the browser's own setting): punches are
  // softened and camera changes glide more gently here; effects that read it tone themselves down.
  // Game timings never depend on it.
  bool reducedMotion() const { return reducedMotion_; }
  void SetReducedMotion(bool reduced);

  // Screen size in pixels (the window's framebuffer); headless runs use a phone-sized screen.
  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // A copy of a registered template; null (with an error logged) when the name is unknown.
  GameObject* Spawn(const std::string& templateName, const Vec3& position = Vec3(0), const Quat& rotation = Quat(1, 0, 0, 0),
                    Transform* parent = nullptr);
  GameObject* Spawn(const Template& t, const Vec3& position = Vec3(0), const Quat& rotation = Quat(1, 0, 0, 0),
                    Transform* parent = nullptr) {
    return Spawn(t.name, position, rotation, parent);
  }
  // Destroys at once for every handle; memory is released at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DontDestroyOnLoad(GameObject& object);

  // Replaces the scene at the end of the frame; objects kept across loads stay.
  void LoadScene(const std::string& name);
  // Replaces the scene now: for start-up and tests, never from inside a frame.
  bool LoadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }

  // Components of a kind (and of kinds derived from it) in creation order, read from a per-kind index that
  // registration keeps: no search of the scene, and ForEachObjectOfType allocates nothing.
  template <typename T, typename Visit>
  void ForEachObjectOfType(Visit visit, bool includeInactive = false) const {
    const std::vector<TypedEntry>& entries = IndexOf<T>();
    const size_t count = entries.size();  // components made during the visit wait for the next one
    for (size_t i = 0; i < count; ++i) {
      const TypedEntry& e = entries[i];
      if (!e.component->destroyed_ && (includeInactive || e.component->gameObject().activeInHierarchy()))
        visit(static_cast<T*>(e.typed));
    }
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachObjectOfType<T>([&](T* t) { out.push_back(t); }, includeInactive);
    return out;
  }
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const TypedEntry& e : IndexOf<T>())
      if (!e.component->destroyed_ && (includeInactive || e.component->gameObject().activeInHierarchy()))
        return static_cast<T*>(e.typed);
    return nullptr;
  }
  GameObject* FindWithTag(const std::string& tag) const;
  GameObject* FindObject(const std::string& name) const;
  std::vector<GameObject*> RootObjects() const;
  void RootObjectsInto(std::vector<GameObject*>& out) const;

  // Called after LateUpdate each frame by a backend that draws.
  std::function<void()> onRender;

 private:
  friend class GameObject;
  friend class Component;

  struct TypedEntry {
    Component* component;
    void* typed;  // the component as the indexed kind
  };
  struct TypeIndex {
    void* (*cast)(Component*);  // the component as the kind, or null
    std::vector<TypedEntry> entries;
  };
  template <typename T>
  const std::vector<TypedEntry>& IndexOf() const {
    const void* key = TypeKey<T>();
    for (const auto& [k, index] : typeIndex_)
      if (k == key) return index->entries;
    return BuildIndex(key, [](Component* c) -> void* { return dynamic_cast<T*>(c); });
  }
  // A kind asked for the first time: indexed from every component there is, and from then on at registration.
  const std::vector<TypedEntry>& BuildIndex(const void* key, void* (*cast)(Component*)) const;

  // Components made while a scene or template is being built wake up together once it is complete.
  struct BuildScope {
    explicit BuildScope(World& w) : world(w) { ++world.buildDepth_; }
    ~BuildScope() {
      if (--world.buildDepth_ == 0) world.FlushAwake();
    }
    World& world;
  };

  void Register(Component& component);
  void FlushAwake();
  void Wake(Component& component);
  void ActivationChanged(GameObject& object, bool wasActive);
  void RunPendingStarts();
  void DestroyTree(GameObject& object);
  void ApplyPendingSceneLoad();
  void CollectDestroyed();
  template <typename Hook>
  void ForEachStarted(const std::vector<Component*>& list, Hook hook);

  Services services_;
  Time time_;
  Vec2 screenSize_{1080, 1920};
  SceneRegistry registry_;
  DebugOverlay debugOverlay_;
  RoutineScheduler routines_{time_};
  DelayedCalls delayedCalls_{time_};
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<CameraBrain> cameras_;
  std::unique_ptr<ObjectPool> pool_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order: the order of every hook
  // Those with their own version of each per-frame hook, in creation order.
  std::vector<Component*> fixedUpdates_, updates_, lateUpdates_, cameraPlaced_;
  mutable std::vector<std::pair<const void*, std::unique_ptr<TypeIndex>>> typeIndex_;
  std::vector<Component*> pendingAwake_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> waitingStart_;  // scratch of RunPendingStarts
  int buildDepth_ = 0;
  bool hasDestroyed_ = false;
  bool reducedMotion_ = false;
  // The scene, as the log names the round it ends.
  std::string RoundName() const;
  std::string sceneName_;
  std::string pendingScene_;
};

}  // namespace platform
