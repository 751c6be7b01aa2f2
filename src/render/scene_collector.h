#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/math.h"
#include "render/character_pose.h"
#include "render/drawn_list.h"
#include "render/frustum.h"
#include "render/glyph_source.h"
#include "render/occluder_set.h"
#include "render/scene_buckets.h"
#include "render/shown_clock.h"
#include "render/sprite_source.h"

namespace platform {
class World;
class Camera;
class CharacterVisual;
class MeshRenderer;
class ParticleEffect;
class Transform;
class WorldText;
}

namespace render {

// The tallest the player's arrow stands on screen, canvas units: however close the camera comes (the
// finish camera's), it never looms over the round.
inline constexpr float kTallestMarker = 80;

// The light and sky of a frame, from the scene's SkyGradient and Lighting (or their defaults).
struct Environment {
  platform::Vec3 zenith, horizon, ground;
  platform::Vec3 toSun, sunColor;
  platform::Vec3 ambientSky, ambientGround;
  float fogStart = 0, fogEnd = 0, fogMaximum = 0;
};

struct SceneView {
  platform::Mat4 view{1}, projection{1}, viewProjection{1};
  ViewAxes axes;
  Environment environment;
};

// Reads the 3D scene of a world into draw buckets: shapes of MeshRenderers, posed contestants, soft
// shadows on the surfaces below, particle effects and world labels, each kind read from the world's
// per-kind index in one pass (no search of the scene). It only reads the world; the
// crossfades between a contestant's motions and the tails of stopped effects are remembered here.
class SceneCollector {
 public:
  static constexpr float kMotionBlendSeconds = 0.18f;
  // World units that labels are drawn nearer the camera than they stand.
  static constexpr float kLabelPull = 0.7f;

  SceneCollector(SpriteSource& sprites, GlyphSource& glyphs) : sprites_(sprites), glyphs_(glyphs) {}

  // While set, each Collect also lists the contestants' parts, the particles and the world labels it
  // draws, where they show on the canvas.
  DrawnList* drawn = nullptr;

  // False when the world has no camera to look through (nothing 3D is drawn then).
  bool Collect(platform::World& world, platform::Vec2 screenPixels, SceneBuckets& out, SceneView& view);

 private:
  struct Box {
    platform::Vec3 min, max;
  };
  // The top of the highest surface under a point, no higher than `reach` above it.
  bool GroundBelow(platform::Vec3 point, float reach, float& height) const;
  void AddMeshes(platform::World& world, SceneBuckets& out, const ViewAxes& view);
  void AddMeshInstance(const platform::MeshRenderer& r, const platform::Mat4& model, SceneBuckets& out, const ViewAxes& view);
  void AddCharacters(platform::World& world, SceneBuckets& out, const ViewAxes& view);
  void AddParticles(platform::World& world, SceneBuckets& out, const ViewAxes& view);
  void AddWorldTexts(platform::World& world, SceneBuckets& out, const ViewAxes& view);
  static Environment ReadEnvironment(platform::World& world);
  // How many instances each bucket holds, to list what a contestant added.
  struct BucketSizes {
    size_t opaque[2][kRenderMeshCount];
    size_t transparent;
  };
  // A listed label's size on the canvas (letters of `fontSize` world units) and what the layout check reads of it.
  void DescribeLabel(const platform::WorldText& t, FontFace face, platform::Vec3 origin, platform::Vec3 up, float fontSize,
                     DrawnElement& e) const;
  static BucketSizes SizesOf(const SceneBuckets& out);
  void ListInstancesSince(const BucketSizes& before, const SceneBuckets& out, const void* id, const std::string& name, const ViewAxes& view);
  DrawnElement* ListQuadsSince(size_t first, const std::vector<Quad>& quads, DrawnKind kind, const void* id, const std::string& name,
                               float depth);

  SpriteSource& sprites_;
  GlyphSource& glyphs_;
  // Scratch of a frame, kept so that gathering allocates nothing once warmed up.
  std::vector<Box> surfaces_, casters_;
  // Shapes worn on a character's head, drawn with its pose once that is known.
  struct Worn {
    const platform::MeshRenderer* renderer;
    const platform::Transform* headwear;
  };
  std::vector<Worn> worn_;
  std::vector<const platform::Transform*> headwear_;
  Frustum frustum_;
  platform::Mat4 viewProjection_{1};
  platform::Vec2 canvas_{1};
  OccluderSet occluders_;
  long frame_ = 0;
  double realTime_ = 0;
  unsigned long long seedsGiven_ = 0;

  struct MotionState {
    std::string state;
    long played = 0;
    CharacterPose from, last;
    double since = -1;
    long lastFrame = 0;
    float seed = 0;  // staggers its idle motion
  };
  std::map<const platform::CharacterVisual*, MotionState> motions_;

  struct EffectState {
    int timesPlayed = -1;
    float seconds = 0;
    float stoppedAt = -1;  // seconds into the play when it stopped; -1 while playing
    long lastFrame = 0;
    bool wasPlaying = false;
    float seed = 0;  // varies its bursts
  };
  std::map<const platform::ParticleEffect*, EffectState> effects_;
  ShownClock shownTexts_;
};

}  // namespace render
