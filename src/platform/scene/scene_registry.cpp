/*
 * Stores builders in two maps by name and hands out pointers into them, so the registry must
 * outlive what a lookup returns.
 */
#include "platform/scene/scene_registry.h"

namespace platform {

void SceneRegistry::AddScene(const std::string& name, SceneBuilder builder, std::string kind) {
  // A name registered again replaces both builder and kind.
  scenes_[name] = SceneEntry{std::move(builder), std::move(kind)};
}

void SceneRegistry::AddTemplate(const std::string& name, TemplateBuilder builder) {
  templates_[name] = std::move(builder);
}

const SceneRegistry::SceneBuilder* SceneRegistry::FindScene(const std::string& name) const {
  auto it = scenes_.find(name);
  // Null for an unknown name; otherwise the pointer stays valid while other names are added, as
  // map nodes do not move.
  return it == scenes_.end() ? nullptr : &it->second.builder;
}

const SceneRegistry::TemplateBuilder* SceneRegistry::FindTemplate(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : &it->second;
}

std::vector<std::pair<std::string, std::string>> SceneRegistry::Scenes() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& [name, entry] : scenes_) out.emplace_back(name, entry.kind);
  return out;
}

}  // namespace platform
