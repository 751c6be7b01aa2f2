#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/math.h"

namespace platform {

// How a surface looks: a shader by name, a colour, an optional texture (a content name such as
// "countries/flags/small/fr.png") and named float parameters the shader reads. Materials are shared by
// handle, as authored scenes share them: changing one changes every renderer that holds it.
class Material {
 public:
  Material() = default;
  explicit Material(Color c, std::string tex = {}) : color(c), texture(std::move(tex)) {}

  std::string shader = "lit";  // "lit", "unlit"; post passes name theirs ("ripple")
  Color color;
  std::string texture;  // empty: the plain colour
  std::string name;     // for logs and tools

  void SetFloat(const std::string& parameter, float value) { floats_[parameter] = value; }
  // The value set, or `fallback` when it never was.
  float GetFloat(const std::string& parameter, float fallback = 0) const;
  bool HasFloat(const std::string& parameter) const { return floats_.count(parameter) != 0; }
  const std::map<std::string, float>& floats() const { return floats_; }

 private:
  std::map<std::string, float> floats_;
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(Color color, std::string texture = {}) {
  return std::make_shared<Material>(color, std::move(texture));
}

}  // namespace platform
