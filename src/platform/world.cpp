/*
 * Owns the objects, the component lists and the subsystems, and advances them together one frame
 * at a time. A component registers into a list for each hook it uses, passes through Awake,
 * OnEnable and Start, and is then called from those lists by Step. Destruction has two stages:
 * Destroy runs the closing hooks and sets flags at once, while CollectDestroyed later purges the
 * raw pointers and frees the memory. Step collects near the end of the frame, and LoadSceneNow
 * collects between the old scene and the new one.
 */
#include "platform/world.h"

#include <algorithm>

#include "platform/camera/camera_brain.h"
#include "platform/input.h"
#include "platform/object_pool.h"
#include "platform/physics/physics_world.h"
#include "platform/services/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_system.h"

namespace platform {

namespace {
// With calmer motion a punch moves a third as far.
constexpr float kReducedPunchStrength = 0.35f;
}  // namespace

// Some subsystems receive the world while it is still being built, so their constructors must not
// use members initialised after them. That order follows the member declarations in the class, not
// this list.
World::World(Services services)
    : services_(std::move(services)),
      physics_(std::make_unique<PhysicsWorld>()),
      tweens_(std::make_unique<Tweens>()),
      ui_(std::make_unique<UiSystem>(*this)),
      input_(std::make_unique<Input>()),
      cameras_(std::make_unique<CameraBrain>(*this)),
      pool_(std::make_unique<ObjectPool>(*this)) {}

World::~World() {
  // Components see a whole world while they go: destroy every object before the subsystems.
  for (GameObject* root : RootObjects()) Destroy(*root);
  objects_.clear();
  // Comes after the objects are gone, so preferences written in OnDisable or OnDestroy are saved
  // too.
  if (services_.prefs) services_.prefs->Save();  // quitting
  Log::EndRound(RoundName());
}

std::string World::RoundName() const { return sceneName_.empty() ? "start-up" : "scene '" + sceneName_ + "'"; }

GameObject& World::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  // The reference stays good when objects_ grows, since the vector holds pointers and the object
  // itself does not move.
  GameObject& go = *objects_.back();
  if (parent) {
    go.transform().SetParent(parent, false);
    go.persistent_ = parent->gameObject().persistent_;
  }
  return go;
}

GameObject* World::Spawn(const std::string& templateName, const Vec3& position, const Quat& rotation, Transform* parent) {
  const auto* builder = registry_.FindTemplate(templateName);
  if (!builder) {
    Log::Error("Template '" + templateName + "' is not registered.");
    return nullptr;
  }
  BuildScope scope(*this);
  GameObject& root = CreateObject(templateName, parent);
  // Placed before the builder runs, so the builder already finds the root at its final position
  // and rotation.
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  (*builder)(root);
  return &root;
}

void World::Register(Component& component) {
  components_.push_back(&component);
  if (component.hooks_ & Component::kFixedUpdate) fixedUpdates_.push_back(&component);
  if (component.hooks_ & Component::kUpdate) updates_.push_back(&component);
  if (component.hooks_ & Component::kLateUpdate) lateUpdates_.push_back(&component);
  if (component.hooks_ & Component::kCameraPlaced) cameraPlaced_.push_back(&component);
  // Type indexes that already exist must learn of the newcomer; those built later find it in
  // components_.
  for (auto& [key, index] : typeIndex_)
    if (void* typed = index->cast(&component)) index->entries.push_back({&component, typed});
  pendingAwake_.push_back(&component);
  // Outside a build, Awake and OnEnable run before Register returns, provided the object is
  // active. During one the component stays queued.
  if (buildDepth_ == 0) FlushAwake();
}

void World::FlushAwake() {
  // Awake may create more components; they join the same pass.
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i];
    // A component on an inactive object leaves the queue without waking; ActivationChanged wakes
    // it once the object becomes active.
    if (!c->destroyed_ && c->gameObject().activeInHierarchy()) Wake(*c);
  }
  pendingAwake_.clear();
}

// Each flag is set before its hook, so a nested call cannot run the same hook twice. A disabled
// component still gets Awake, but neither OnEnable nor a place in the start queue.
void World::Wake(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Everything is tested again because Awake may have destroyed, disabled or deactivated the
  // component.
  if (!c.destroyed_ && c.enabled_ && !c.enabledNotified_ && c.gameObject().activeInHierarchy()) {
    c.enabledNotified_ = true;
    c.OnEnable();
    pendingStart_.push_back(&c);
  }
}

void World::ActivationChanged(GameObject& object, bool wasActive) {
  const bool isActive = object.activeInHierarchy();
  // Switching an object under an inactive parent changes nothing in effect, so no hooks run.
  if (wasActive == isActive) return;
  // Walk the subtree; children that are inactive themselves do not change.
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    // The starting object is exempt: when it is being switched off its own flag may already be
    // false, yet its components still need OnDisable.
    if (go != &object && !go->active_) continue;
    // Index loop: a hook may add components to this object.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      if (c.destroyed_) continue;
      if (isActive && buildDepth_ == 0) {
        // Wake serves both cases: a first activation runs Awake and OnEnable, a later one OnEnable
        // alone.
        Wake(c);
      } else if (!isActive && c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.OnDisable();
      }
    }
    for (Transform* child : go->transform().children()) stack.push_back(&child->gameObject());
  }
}

void World::RunPendingStarts() {
  // Components that come into being during a Start also start in this pass. Those that cannot start yet
  // wait in a list kept between frames, so waiting costs no allocation.
  if (pendingStart_.empty()) return;
  waitingStart_.clear();
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // A component enabled again is queued again, so one that has already started is skipped here.
    if (c->destroyed_ || c->started_) continue;
    if (!c->IsActiveAndEnabled()) {
      waitingStart_.push_back(c);
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  // Those still waiting become the queue for the next pass, and the old queue becomes the scratch
  // list, its room kept.
  pendingStart_.swap(waitingStart_);
}

// The typed pointer is stored beside the component because a cast can change the address. Each
// index lives on the heap, so the returned reference survives growth of typeIndex_. Entries may
// include destroyed components until CollectDestroyed runs.
const std::vector<World::TypedEntry>& World::BuildIndex(const void* key, void* (*cast)(Component*)) const {
  auto index = std::make_unique<TypeIndex>();
  index->cast = cast;
  for (Component* c : components_)
    if (void* typed = cast(c)) index->entries.push_back({c, typed});
  typeIndex_.emplace_back(key, std::move(index));
  return typeIndex_.back().second->entries;
}

template <typename Hook>
void World::ForEachStarted(const std::vector<Component*>& list, Hook hook) {
  const size_t count = list.size();  // components made during the pass wait for the next frame
  // Goes by index because a hook may register components and make the vector reallocate. The list
  // must not shrink during the pass, as the count is fixed beforehand.
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // Checked right before the call, so a component disabled by an earlier hook in the same pass
    // is skipped.
    if (c->started_ && c->IsActiveAndEnabled()) hook(*c);
  }
}

void World::SetReducedMotion(bool reduced) {
  reducedMotion_ = reduced;
  tweens_->punchStrength = reduced ? kReducedPunchStrength : 1.0f;
  cameras_->gentleBlends = reduced;
}

void World::Step(float realSeconds) {
  time_.frameCount++;
  time_.unscaledDeltaTime = realSeconds;
  time_.unscaledTime += realSeconds;
  // The limit applies before the scale: were it 0.1 s, a stall of 2 s at time scale 0.5 would
  // advance the game by 0.05 s. Unscaled time still takes the full 2 s.
  const float gameSeconds = std::min(realSeconds, Time::kMaximumDeltaTime) * time_.timeScale;
  const double frameEnd = time_.time + gameSeconds;

  input_->BeginFrame();
  debugOverlay_.BeginFrame();
  RunPendingStarts();

  // Fixed steps of game time: none while the time scale is 0.
  while (time_.fixedTime + time_.fixedDeltaTime <= frameEnd + 1e-9) {
    // With a step of 0.02, fixedTime at 1.00 and frameEnd at 1.05, the loop runs to 1.02 and 1.04
    // and leaves 0.01 for the next frame. The small tolerance admits a step that ends on the
    // frame's end despite rounding.
    time_.fixedTime += time_.fixedDeltaTime;
    // During a fixed step the ordinary clock shows the step's time and length; both are set to the
    // frame's values after the loop.
    time_.time = time_.fixedTime;
    time_.deltaTime = time_.fixedDeltaTime;
    time_.inFixedStep = true;
    ForEachStarted(fixedUpdates_, [](Component& c) { c.FixedUpdate(); });
    physics_->Step(time_.fixedDeltaTime);
    time_.inFixedStep = false;
  }
  time_.time = frameEnd;
  time_.deltaTime = gameSeconds;

  ui_->ProcessInput(*input_);
  // A second pass, so components created by fixed steps or interface clicks can start before this
  // frame's updates.
  RunPendingStarts();
  ForEachStarted(updates_, [](Component& c) { c.Update(); });
  routines_.Tick();
  delayedCalls_.Tick();
  tweens_->Update(gameSeconds, realSeconds);
  ForEachStarted(lateUpdates_, [](Component& c) { c.LateUpdate(); });
  // Cameras move after LateUpdate has settled the objects they may follow, and CameraPlaced hooks
  // run once the cameras are in place.
  cameras_->LateUpdate(realSeconds);
  ForEachStarted(cameraPlaced_, [](Component& c) { c.CameraPlaced(); });
  if (onRender) onRender();
  routines_.TickEndOfFrame();
  // The scene changes only after rendering and the end-of-frame routines. Start on the new scene's
  // components waits for the next Step.
  ApplyPendingSceneLoad();
  CollectDestroyed();
  input_->EndFrame();
  // The frame's sounds start at the front of the mix its time covers.
  services_.sound->Advance(realSeconds);
  // The frame's preference changes, the new scene's included, become durable together.
  services_.prefs->EndFrame();
}

void World::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  DestroyTree(object);
  // Only the top object is detached, and only after the hooks have run with the hierarchy intact.
  object.transform().DetachFromParent();
  hasDestroyed_ = true;
}

void World::DestroyTree(GameObject& object) {
  // Iterates over a copy because hooks may change the child list. Children go before their
  // parent's own components.
  for (Transform* child : std::vector<Transform*>(object.transform().children())) DestroyTree(child->gameObject());
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.destroyed_) Destroy(c);
  }
  object.destroyed_ = true;
  object.activeInHierarchy_ = false;
  object.EndLifetime();
}

void World::Destroy(Component& c) {
  if (c.destroyed_) return;
  // The flags keep hooks paired: OnDisable runs only after an OnEnable, and OnDestroy only after
  // an Awake.
  if (c.enabledNotified_) {
    c.enabledNotified_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  c.gameObject().ComponentsChanged();
  c.EndLifetime();
  // Stopped after the hooks, so a routine or delayed call that OnDestroy starts for this component
  // ends as well.
  routines_.StopAll(c);
  delayedCalls_.CancelAll(c);
  hasDestroyed_ = true;
}

void World::DontDestroyOnLoad(GameObject& object) {
  // The whole tree is marked from its root, because LoadSceneNow looks only at roots when choosing
  // what to destroy.
  Transform* root = &object.transform();
  while (root->parent()) root = root->parent();
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().persistent_ = true;
    for (Transform* child : t->children()) stack.push_back(child);
  }
}

// Only notes the name, so hooks can call it in the middle of a pass. If several calls come in one
// frame, the last one wins.
void World::LoadScene(const std::string& name) { pendingScene_ = name; }

bool World::LoadSceneNow(const std::string& name) {
  const auto* builder = registry_.FindScene(name);
  // An unknown name is refused before anything is destroyed, so the current scene carries on.
  if (!builder) {
    Log::Error("Scene '" + name + "' is not registered.");
    return false;
  }
  for (GameObject* root : RootObjects())
    if (!root->persistent_) Destroy(*root);
  CollectDestroyed();
  // What the scene left behind was playing fades out; its music fades into the next scene's.
  services_.sound->FadeOutEffects();
  // A scene is a round of the log: its repeated warnings are counted up as it goes.
  Log::EndRound(RoundName());
  // Changed only after the log round is closed, since RoundName reads the old name.
  sceneName_ = name;
  BuildScope scope(*this);
  (*builder)(*this);
  return true;
}

void World::ApplyPendingSceneLoad() {
  if (pendingScene_.empty()) return;
  const std::string name = std::move(pendingScene_);
  // Cleared before loading, so a LoadScene call made while the new scene is built is kept for the
  // next frame.
  pendingScene_.clear();
  LoadSceneNow(name);
}

void World::CollectDestroyed() {
  if (!hasDestroyed_) return;
  hasDestroyed_ = false;
  auto dead = [](Component* c) { return c->destroyed_; };
  // The lists of raw pointers are purged first, because their tests read the components; freeing
  // the owners earlier would leave those pointers dangling.
  components_.erase(std::remove_if(components_.begin(), components_.end(), dead), components_.end());
  for (auto* list : {&fixedUpdates_, &updates_, &lateUpdates_, &cameraPlaced_})
    list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
  for (auto& [key, index] : typeIndex_) {
    auto& entries = index->entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const TypedEntry& e) { return e.component->destroyed_; }),
                  entries.end());
  }
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead), pendingStart_.end());
  pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(), dead), pendingAwake_.end());
  for (auto& go : objects_) {
    // Frees components destroyed singly on objects that live on; destroyed objects follow below.
    auto& comps = go->components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [](auto& c) { return c->destroyed_; }), comps.end());
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& go) { return go->destroyed_; }), objects_.end());
}

// Returns the first match in creation order and ignores inactive objects.
GameObject* World::FindWithTag(const std::string& tag) const {
  for (auto& go : objects_)
    if (!go->destroyed_ && go->tag_ == tag && go->activeInHierarchy()) return go.get();
  return nullptr;
}

GameObject* World::FindObject(const std::string& name) const {
  for (auto& go : objects_)
    if (!go->destroyed_ && go->name_ == name && go->activeInHierarchy()) return go.get();
  return nullptr;
}

// Returns a separate list, so a caller can destroy roots while going through it.
std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> roots;
  RootObjectsInto(roots);
  return roots;
}

// Keeps creation order, which the interface relies on to order roots of equal sortOrder.
void World::RootObjectsInto(std::vector<GameObject*>& roots) const {
  roots.clear();
  for (auto& go : objects_)
    if (!go->destroyed_ && !go->transform().parent()) roots.push_back(go.get());
}

}  // namespace platform
