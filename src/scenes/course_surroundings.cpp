/*
 * Lines a course with scenery by stepping along z and placing an island with its tree on one side
 * and a pair of clouds on the other. The step index n is the sole source of variety: it picks
 * side, distance, height and colour, so a given length gives the same view each time.
 */
#include "scenes/course_surroundings.h"

#include "platform/game_object.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/sky_gradient.h"
#include "scenes/scene_kit.h"

namespace scenes {

using platform::Color;
using platform::GameObject;
using platform::MeshKind;
using platform::Vec3;

void BuildCourseSurroundings(platform::World& w, float courseLength) {
  GameObject& environment = w.CreateObject("Environment");
  environment.AddComponent<platform::SkyGradient>();
  environment.AddComponent<platform::Lighting>();
  const unsigned islandColours[] = {0x9EE6C8, 0xC9B8FF, 0xFFC4A8, 0xA8E0FF, 0xFFE29A};
  int n = 0;
  for (float z = -10; z < courseLength + 40; z += 34, ++n) {
    const float side = n % 2 == 0 ? -1.0f : 1.0f;
    // 1.5 is the middle of the track: n = 0 gives x = 1.5 - 18 = -16.5, n = 1 gives 1.5 + 22 =
    // 23.5.
    const Vec3 at{1.5f + side * (18.0f + static_cast<float>(n % 3) * 4), -4.0f - static_cast<float>(n % 2) * 2, z};
    kit::Shape(w, "Island", MeshKind::RoundedBox, Color::Rgb(islandColours[n % 5]), at, {10, 3, 10}).cornerRadius = 1.2f;
    kit::Shape(w, "Trunk", MeshKind::Cylinder, Color::Rgb(0xB57A4E), at + Vec3(1, 2.3f, 0), {0.5f, 1.6f, 0.5f});
    kit::Shape(w, "Crown", MeshKind::Sphere, Color::Rgb(0x5ED38A), at + Vec3(1, 3.9f, 0), Vec3(2.4f));
    const Vec3 cloud{1.5f - side * (14.0f + static_cast<float>(n % 4) * 3), 11.0f + static_cast<float>(n % 3) * 2, z + 17};
    kit::Shape(w, "Cloud", MeshKind::Sphere, Color::Rgb(0xFFFFFF), cloud, {4, 2.4f, 3});
    kit::Shape(w, "Cloud", MeshKind::Sphere, Color::Rgb(0xFFFFFF), cloud + Vec3(2.2f, -0.3f, 0.3f), {3, 2, 2.6f});
  }
}

}  // namespace scenes
