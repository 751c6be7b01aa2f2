#pragma once
#include "platform/component.h"
#include "platform/graphics/material.h"

namespace platform {

// The built-in shapes around the object's origin, sized by the transform's scale: a 1 x 1 x 1 box, the same
// with rounded edges, a sphere 1 across, a cylinder 1 across and 1 tall along y, a capsule 1 across and
// 2 tall along y (so its caps stay round at an even scale), and a plane 1 x 1 lying in x/z facing +y.
enum class MeshKind { Box, RoundedBox, Capsule, Cylinder, Sphere, Plane };

// Draws one built-in shape with a material at its object's pose.
class MeshRenderer : public Component {
 public:
  MeshKind mesh = MeshKind::Box;
  // Rounded boxes: the radius of their edges in world units, kept whatever the scale.
  float cornerRadius = 0.15f;
  // A soft round shadow on the surface below.
  bool castsBlobShadow = false;
  // A large opaque panel (boxes only): what lies wholly behind its face as the camera sees it is not drawn.
  bool hidesWhatIsBehind = false;

  MeshRenderer() : material_(std::make_shared<Material>()) {}

  // The material drawn; never null (a white one until another is set).
  Material& material() { return *material_; }
  const Material& material() const { return *material_; }
  const MaterialRef& sharedMaterial() const { return material_; }
  // Swaps the material; a null one leaves the current one in place.
  void SetMaterial(MaterialRef material) {
    if (material) material_ = std::move(material);
  }

 private:
  MaterialRef material_;
};

}  // namespace platform
