#include "platform/object_pool.h"

#include <algorithm>

#include "platform/world.h"

namespace platform {
namespace {

}  // namespace

void ObjectPool::NotifyTree(GameObject& go, bool taken) {
  // The tree's components are listed before any is told, into room kept from spawn to spawn; a spawn made
  // from inside one of the hooks finds the room taken and lists into its own.
  std::vector<Component*> tree = std::move(treeRoom_);
  go.GetComponentsInChildrenInto<Component>(tree, true);
  for (Component* c : tree) {
    if (taken) c->OnTakenFromPool(); else c->OnReturnedToPool();
  }
  tree.clear();
  if (tree.capacity() > treeRoom_.capacity()) treeRoom_ = std::move(tree);
}

GameObject* ObjectPool::Spawn(const std::string& templateName, const Vec3& position, const Quat& rotation) {
  auto& list = free_[templateName];
  list.erase(std::remove_if(list.begin(), list.end(), [](auto& r) { return !r; }), list.end());
  GameObject* go = nullptr;
  if (!list.empty()) {
    go = list.back().Get();
    list.pop_back();
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
    go->SetActive(true);
  } else {
    go = world_.Spawn(templateName, position, rotation);
    if (!go) return nullptr;
  }
  NotifyTree(*go, true);
  return go;
}

void ObjectPool::Despawn(GameObject& object) {
  if (!object.IsAlive() || !object.activeSelf()) return;
  NotifyTree(object, false);
  object.SetActive(false);
  free_[object.name()].push_back(Ref<GameObject>(&object));
}

int ObjectPool::CountInactive(const std::string& templateName) const {
  auto it = free_.find(templateName);
  if (it == free_.end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](auto& r) { return bool(r); }));
}

}  // namespace platform
