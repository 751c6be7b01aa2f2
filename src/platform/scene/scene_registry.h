#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class World;
class GameObject;

// Authored scenes and templates by name. A scene builder creates the scene's objects in an empty scene;
// a template builder fills the root object of a fresh copy (already named, placed and parented).
class SceneRegistry {
 public:
  using SceneBuilder = std::function<void(World&)>;
  using TemplateBuilder = std::function<void(GameObject& root)>;

  void AddScene(const std::string& name, SceneBuilder builder, std::string kind = "");
  void AddTemplate(const std::string& name, TemplateBuilder builder);
  const SceneBuilder* FindScene(const std::string& name) const;
  const TemplateBuilder* FindTemplate(const std::string& name) const;
  // Registered scene names with their kinds, in name order.
  std::vector<std::pair<std::string, std::string>> Scenes() const;

 private:
  struct SceneEntry {
    SceneBuilder builder;
    std::string kind;
  };
  std::map<std::string, SceneEntry> scenes_;
  std::map<std::string, TemplateBuilder> templates_;
};

// A template named in scene data: spawned later by name.
struct Template {
  std::string name;
  bool empty() const { return name.empty(); }
};

}  // namespace platform
