#include "platform/game_object.h"

#include "platform/world.h"

namespace platform {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().active_ || t->gameObject().destroyed_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == active_ || destroyed_) return;
  const bool wasActive = activeInHierarchy();
  active_ = active;
  world_.ActivationChanged(*this, wasActive);
}

GameObject* GameObject::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (Transform* child : transform_.children()) {
    GameObject& go = child->gameObject();
    if (go.name_ != head || go.destroyed_) continue;
    if (slash == std::string::npos) return &go;
    if (GameObject* found = go.Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_.Register(ref);
}

}  // namespace platform
