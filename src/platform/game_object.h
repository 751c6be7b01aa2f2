#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/interned_name.h"
#include "platform/transform.h"

namespace platform {

class World;

// An object of a scene: name, tag, layer, active flag, transform and the components it owns.
class GameObject : public Lifetimed {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) {
    tag_ = std::move(tag);
    tagId_ = InternName(tag_);
  }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  // For comparisons made every frame: keep `InternName("Tag")` and compare numbers.
  bool CompareTag(NameId tag) const { return tagId_ == tag; }
  NameId tagId() const { return tagId_; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return active_; }
  // Kept up to date as the object, its parents and its place in the tree change: read in constant time.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->hooks_ = Component::HooksOf<T>();
    Attach(std::move(component));
    return ref;
  }
  // The first live component of the kind; the answer is remembered until the object's components change.
  template <typename T>
  T* GetComponent() const {
    const void* key = TypeKey<T>();
    for (const auto& [k, found] : lookups_)
      if (k == key) return static_cast<T*>(found);
    T* result = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
        result = t;
        break;
      }
    // An object is mostly asked for a few kinds (the interface's walk asks three): room for them at once.
    if (lookups_.capacity() == 0) lookups_.reserve(4);
    lookups_.emplace_back(key, result);
    return result;
  }
  // Every live component of the kind in order, without building a list (for code run every frame).
  template <typename T, typename Visit>
  void ForEachComponent(Visit visit) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) visit(*t);
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // The same into a list the caller keeps (its room reused), replacing what it held.
  template <typename T>
  void GetComponentsInChildrenInto(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  // Direct child by name, or a path "A/B" of names.
  GameObject* Find(const std::string& path) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  bool persistent() const { return persistent_; }

 private:
  friend class World;
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    ForEachComponent<T>([&out](T& c) { out.push_back(&c); });
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);
  // Works out activeInHierarchy again for this object and, where it changed, its descendants.
  void RefreshActiveInHierarchy();
  void ComponentsChanged() { lookups_.clear(); }

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  NameId tagId_ = InternName(tag_);
  int layer_ = 0;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  bool destroyed_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  // Answers of GetComponent by kind (a kind without one answers null), dropped when components change.
  mutable std::vector<std::pair<const void*, void*>> lookups_;
};

}  // namespace platform
