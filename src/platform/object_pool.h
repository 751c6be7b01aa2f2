#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace platform {

class World;
class GameObject;
class Component;

// Reuses copies of templates by name. Taking out activates a copy and notifies its components
// (OnTakenFromPool); returning deactivates it (OnReturnedToPool). Copies die with their scene.
class ObjectPool {
 public:
  explicit ObjectPool(World& world) : world_(world) {}
  GameObject* Spawn(const std::string& templateName, const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0));
  void Despawn(GameObject& object);
  int CountInactive(const std::string& templateName) const;

 private:
  void NotifyTree(GameObject& go, bool taken);

  World& world_;
  std::map<std::string, std::vector<Ref<GameObject>>> free_;
  std::vector<Component*> treeRoom_;  // NotifyTree's list, kept between calls
};

}  // namespace platform
