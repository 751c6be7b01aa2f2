/*
 * Keeps activeInHierarchy_ in step with an object's own flag, its destroyed flag and its parent,
 * finds descendants by name, and hands new components to the world. A change made in SetActive
 * flows down the tree first, and the world is told afterwards.
 */
#include "platform/game_object.h"

#include "platform/world.h"

namespace platform {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (active == active_ || destroyed_) return;
  // Read before the refresh overwrites it, so the world can compare old and new.
  const bool wasActive = activeInHierarchy_;
  active_ = active;
  RefreshActiveInHierarchy();
  world_.ActivationChanged(*this, wasActive);
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now = active_ && !destroyed_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the descendants follow from this one: nothing changes below
  activeInHierarchy_ = now;
  for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

GameObject* GameObject::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (Transform* child : transform_.children()) {
    GameObject& go = child->gameObject();
    if (go.name_ != head || go.destroyed_) continue;
    if (slash == std::string::npos) return &go;
    // Siblings may share a name: when "A/B" finds no B under the first A, the next A is tried.
    if (GameObject* found = go.Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // Remembered lookups, nulls included, are dropped before the world receives the component.
  ComponentsChanged();
  world_.Register(ref);
}

}  // namespace platform
