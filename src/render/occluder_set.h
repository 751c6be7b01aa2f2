#pragma once
#include <vector>

#include "platform/math.h"

namespace render {

// Large opaque panels of a frame, and whether one of them hides a box from the camera: a box wholly
// behind a panel's face, every ray from the camera to it crossing that face, cannot show, so it need not
// be drawn at all (the depth test would only throw its pixels away, after the rasteriser had paid for its
// triangles).
class OccluderSet {
 public:
  void Clear() { panels_.clear(); }
  // A unit box (rounded by `edgeRadius` world units) placed by `model`, as the renderer draws it; its face
  // towards `camera` across its local z is the one that hides. A camera level with the panel adds nothing.
  void Add(const platform::Mat4& model, float edgeRadius, platform::Vec3 camera);
  // Whether the world box from `min` to `max` is hidden behind a panel from the camera given to Add.
  bool Hides(platform::Vec3 min, platform::Vec3 max) const;
  bool empty() const { return panels_.empty(); }

 private:
  struct Panel {
    platform::Mat4 toLocal;
    platform::Vec3 camera;  // in the panel's own space
    float faceZ, halfX, halfY;  // the flat part of the face towards the camera
  };
  std::vector<Panel> panels_;
};

}  // namespace render
