/*
 * Turns the world's objects into one frame's draw lists: it reads light and camera, leaves out
 * what cannot be seen, and appends instances and quads to the buckets. Meshes go first, because
 * that pass gathers the surfaces, worn headwear and occluders that the character and label passes
 * read. Motion blends and particle clocks live on between frames in maps keyed by object, and an
 * entry not touched in the previous frame starts anew. When a drawn list is attached, the passes
 * also note how long the buckets were before adding, and list what was appended since with its
 * bounds on the canvas.
 */
#include "render/scene_collector.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/animator.h"
#include "platform/camera/camera.h"
#include "platform/graphics/character_visual.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sky_gradient.h"
#include "platform/graphics/ui_style.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "render/billboard.h"
#include "render/character_rig.h"
#include "render/particle_painter.h"
#include "render/text_geometry.h"
#include "render/text_layout.h"

namespace render {

using platform::Color;
using platform::Mat4;
using platform::Vec2;
using platform::Vec3;

namespace {

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

RenderMesh MeshOf(platform::MeshKind kind) {
  switch (kind) {
    case platform::MeshKind::Box: return RenderMesh::Box;
    case platform::MeshKind::RoundedBox: return RenderMesh::RoundedBox;
    case platform::MeshKind::Capsule: return RenderMesh::Capsule;
    case platform::MeshKind::Cylinder: return RenderMesh::Cylinder;
    case platform::MeshKind::Sphere: return RenderMesh::Sphere;
    case platform::MeshKind::Plane: return RenderMesh::Plane;
  }
  // Reached only by a value that is none of the cases above.
  return RenderMesh::Box;
}

// Half extents of each unit shape in its own space.
Vec3 HalfExtents(platform::MeshKind kind) {
  switch (kind) {
    case platform::MeshKind::Capsule: return {0.5f, 1.0f, 0.5f};
    case platform::MeshKind::Plane: return {0.5f, 0.0f, 0.5f};
    default: return Vec3(0.5f);
  }
}

// Shrinks quads [first, end) of `quads` towards the middle of their foot (the tip of the arrow) until they
// stand at most `tallest` canvas units tall on screen.
void KeepAtMostTall(std::vector<Quad>& quads, size_t first, const platform::Mat4& viewProjection, Vec2 canvas, float tallest) {
  // `low` and `high` are heights on the canvas, while `foot` is a height in the world: the size is
  // judged on screen, but the shrinking happens in the world.
  float low = 1e30f, high = -1e30f, foot = 1e30f;
  Vec3 middle(0);
  int count = 0;
  for (size_t i = first; i < quads.size(); ++i)
    for (const QuadVertex& v : quads[i]) {
      Vec2 p;
      // One corner that cannot be projected leaves all the quads as they are, since their height
      // on screen is then unknown.
      if (!ProjectToCanvas(viewProjection, canvas, Vec3(v.x, v.y, v.z), &p)) return;
      low = std::min(low, p.y);
      high = std::max(high, p.y);
      foot = std::min(foot, v.y);
      middle += Vec3(v.x, v.y, v.z);
      ++count;
    }
  if (count == 0 || high - low <= tallest) return;
  // Quads 120 units tall with a limit of 90 shrink by 0.75.
  const float shrink = tallest / (high - low);
  middle /= static_cast<float>(count);
  // The middle across, but the lowest point in height, so the foot stays where it is while the
  // rest comes down to it.
  const Vec3 anchor(middle.x, foot, middle.z);
  for (size_t i = first; i < quads.size(); ++i)
    for (QuadVertex& v : quads[i]) {
      const Vec3 p = anchor + (Vec3(v.x, v.y, v.z) - anchor) * shrink;
      v.x = p.x;
      v.y = p.y;
      v.z = p.z;
    }
}

// The n-th object seen gets a number in [0, 1) of its own, to stagger idle motions and bursts. Counting
// objects, not taking their addresses, gives the same picture each time the same command runs.
float SeedFor(unsigned long long n) {
  // Starts from 1, because 0 would pass through the shifts and the multiplication unchanged.
  auto x = n + 1;
  x ^= x >> 17;
  x *= 0xED5AD4BBull;
  x ^= x >> 11;
  // One of 1000 steps, 0 to 0.999, so 1 is never reached.
  return static_cast<float>(x % 1000) / 1000.0f;
}

}  // namespace

Environment SceneCollector::ReadEnvironment(platform::World& world) {
  const platform::SkyGradient defaultsSky;
  const platform::Lighting defaultsLight;
  const auto* sky = world.FindObjectOfType<platform::SkyGradient>();
  const auto* light = world.FindObjectOfType<platform::Lighting>();
  // A disabled component counts as none, and the defaults take its place. Sky and light fall back
  // separately.
  if (sky && !sky->enabled()) sky = nullptr;
  if (light && !light->enabled()) light = nullptr;
  if (!sky) sky = &defaultsSky;
  if (!light) light = &defaultsLight;
  Environment e;
  e.zenith = Rgb(sky->zenith);
  e.horizon = Rgb(sky->horizon);
  e.ground = Rgb(sky->ground);
  // A direction of no length cannot be normalised, so the light then shines straight down.
  const Vec3 dir = glm::length(light->sunDirection) > 1e-6f ? glm::normalize(light->sunDirection) : Vec3(0, -1, 0);
  // Turned round, from the way the light travels to the way towards the sun: (0, -1, 0) becomes
  // (0, 1, 0).
  e.toSun = -dir;
  // Intensities are multiplied in here, so the environment carries no separate brightness.
  e.sunColor = Rgb(light->sunColor) * light->sunIntensity;
  e.ambientSky = Rgb(light->ambientSky) * light->ambientIntensity;
  e.ambientGround = Rgb(light->ambientGround) * light->ambientIntensity;
  e.fogStart = light->fogStart;
  e.fogEnd = light->fogEnd;
  e.fogMaximum = light->fogMaximum;
  return e;
}

bool SceneCollector::Collect(platform::World& world, Vec2 screen, SceneBuckets& out, SceneView& view) {
  out.Clear();
  frame_ = world.time().frameCount;
  realTime_ = world.time().unscaledTime;
  view.environment = ReadEnvironment(world);
  platform::Camera* camera = platform::Camera::Main(world);
  // Without a main camera the buckets stay empty and only the environment of `view` is filled in;
  // the caller must not draw a scene from the rest.
  if (!camera) return false;
  view.view = camera->ViewMatrix();
  view.projection = camera->ProjectionMatrix(screen);
  view.viewProjection = view.projection * view.view;
  // The frustum, the matrix and the canvas size are members because the passes below test and
  // project with them, so they must be set before the first pass runs.
  frustum_ = Frustum(view.viewProjection);
  viewProjection_ = view.viewProjection;
  canvas_ = platform::CanvasSize(world);
  const platform::Quat rotation = camera->transform().rotation();
  view.axes.position = camera->transform().position();
  view.axes.right = rotation * Vec3(1, 0, 0);
  view.axes.up = rotation * Vec3(0, 1, 0);
  // The camera looks along its own +z, so depth grows away from it.
  view.axes.forward = rotation * Vec3(0, 0, 1);

  // This order matters: characters need the surfaces and worn parts found among the meshes, and
  // labels need the occluders.
  AddMeshes(world, out, view.axes);
  AddCharacters(world, out, view.axes);
  AddParticles(world, out, view.axes);
  AddWorldTexts(world, out, view.axes);
  // Only after the last pass, for two reasons: characters add opaque instances too, and listing
  // counts on new instances standing at the end of their lists.
  out.SortOpaque();
  return true;
}

void SceneCollector::DescribeLabel(const platform::WorldText& t, FontFace face, Vec3 origin, Vec3 up, float fontSize,
                                   DrawnElement& e) const {
  // The size of the text on screen is the distance between its origin and a point one font size
  // further up. Taking the length, not just the difference in height, keeps it right for tilted
  // text. If either point cannot be projected, the size is left as it was.
  Vec2 foot, head;
  if (ProjectToCanvas(viewProjection_, canvas_, origin, &foot) && ProjectToCanvas(viewProjection_, canvas_, origin + up * fontSize, &head))
    e.textSize = glm::length(head - foot);
  e.alpha = t.color.a;
  e.scale = t.transform().lossyScale().y;
  e.mustRead = t.mustRead;
  e.face = face;
}

// Remembers how long each mesh list is, so that ListInstancesSince can tell the instances added
// later from those already there.
SceneCollector::BucketSizes SceneCollector::SizesOf(const SceneBuckets& out) {
  BucketSizes sizes{};
  for (int t = 0; t < 2; ++t)
    for (int k = 0; k < kRenderMeshCount; ++k) sizes.opaque[t][k] = out.opaque[t][k].size();
  sizes.transparent = out.transparent.size();
  return sizes;
}

void SceneCollector::ListInstancesSince(const BucketSizes& before, const SceneBuckets& out, const void* id, const std::string& name,
                                        const ViewAxes& view) {
  // Lists one instance as an element of its own, so a character made of ten visible parts gives
  // ten elements under one id and name.
  auto list = [&](RenderMesh mesh, const MeshInstance& m) {
    // The unit shapes fill the unit cube; the body stands on its origin.
    const Vec3 lo = mesh == RenderMesh::Bean ? Vec3(-0.5f, 0, -0.5f) : Vec3(-0.5f);
    const Vec3 hi = mesh == RenderMesh::Bean ? Vec3(0.5f, 1, 0.5f) : Vec3(0.5f);
    Vec3 corners[8];
    float nearest = 1e30f;
    for (int k = 0; k < 8; ++k) {
      // The three low bits of k pick the corner: k = 5 (binary 101) takes hi.x, lo.y and hi.z.
      const Vec3 local(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z);
      // The instance holds three rows of four: each row gives one world coordinate, with the
      // translation in its last column.
      for (int r = 0; r < 3; ++r)
        corners[k][r] = m.rows[r * 4] * local.x + m.rows[r * 4 + 1] * local.y + m.rows[r * 4 + 2] * local.z + m.rows[r * 4 + 3];
      nearest = std::min(nearest, view.Depth(corners[k]));
    }
    const platform::Rect box = ProjectedBounds(viewProjection_, canvas_, corners, 8);
    // A box whose minimum lies beyond its maximum is empty: there is nothing on the canvas to
    // list.
    if (box.min.x > box.max.x) return;
    DrawnElement& e = drawn->Add(DrawnKind::Character, id, name);
    e.box = box;
    e.inWorld = true;
    e.depth = nearest;
    e.alpha = m.color[3];
  };
  // The level of detail may have put a part under another shape than the one asked for, so the
  // tail of each list is looked through.
  for (int t = 0; t < 2; ++t)
    for (int k = 0; k < kRenderMeshCount; ++k)
      for (size_t i = before.opaque[t][k]; i < out.opaque[t][k].size(); ++i) list(static_cast<RenderMesh>(k), out.opaque[t][k][i]);
  for (size_t i = before.transparent; i < out.transparent.size(); ++i) list(out.transparent[i].mesh, out.transparent[i].instance);
}

DrawnElement* SceneCollector::ListQuadsSince(size_t first, const std::vector<Quad>& quads, DrawnKind kind, const void* id,
                                             const std::string& name, float depth) {
  // Null means nothing was added or nothing shows, so callers check the result before adding
  // details. `drawn` must be set.
  if (quads.size() <= first) return nullptr;
  std::vector<Vec3> points;
  points.reserve((quads.size() - first) * 4);
  for (size_t i = first; i < quads.size(); ++i)
    for (const QuadVertex& v : quads[i]) points.emplace_back(v.x, v.y, v.z);
  const platform::Rect box = ProjectedBounds(viewProjection_, canvas_, points.data(), points.size());
  if (box.min.x > box.max.x) return nullptr;
  DrawnElement& e = drawn->Add(kind, id, name);
  e.box = box;
  e.inWorld = true;
  e.depth = depth;
  return &e;
}

bool SceneCollector::GroundBelow(Vec3 p, float reach, float& height) const {
  bool found = false;
  // Finds the highest top under the point, among surfaces whose bounds contain it seen from above.
  // Tops up to `reach` above the point still count, so feet sunk slightly into a floor find it.
  // With p.y = 1 and reach 0.05, tops at 0, 0.9 and 1.2 give 0.9.
  for (const Box& b : surfaces_) {
    if (p.x < b.min.x || p.x > b.max.x || p.z < b.min.z || p.z > b.max.z) continue;
    if (b.max.y > p.y + reach) continue;
    // The first surface accepted overwrites whatever the caller had in `height`; if none is
    // accepted, it is left alone.
    if (!found || b.max.y > height) height = b.max.y;
    found = true;
  }
  return found;
}

void SceneCollector::AddMeshInstance(const platform::MeshRenderer& r, const Mat4& model, SceneBuckets& out, const ViewAxes& view) {
  const platform::Material& material = r.material();
  // No texture, or one that is not found, means the white patch, which leaves just the material's
  // colour and makes AddMesh file the instance as plain.
  const SpriteInfo sprite = material.texture.empty() ? sprites_.White() : sprites_.Sprite(material.texture);
  const bool unlit = material.shader == "unlit";
  const float radius = r.mesh == platform::MeshKind::RoundedBox ? std::max(0.0f, r.cornerRadius) : 0.0f;
  out.AddMesh(MeshOf(r.mesh), MakeInstance(model, material.color, sprite.found ? sprite : sprites_.White(), radius, unlit,
                                           material.GetFloat("_Shine", 0.2f)),
              view.Depth(Vec3(model[3])));
}

void SceneCollector::AddMeshes(platform::World& world, SceneBuckets& out, const ViewAxes& view) {
  surfaces_.clear();
  casters_.clear();
  worn_.clear();
  headwear_.clear();
  // Headwear is collected in a walk of its own, so the mesh walk below can recognise worn parts
  // whichever object comes first.
  world.ForEachObjectOfType<platform::CharacterVisual>([&](platform::CharacterVisual* c) {
    if (c->enabled() && c->headwear) headwear_.push_back(c->headwear.Get());
  });
  occluders_.Clear();
  // The occluders too must be complete before the first mesh is tested against them. Only enabled,
  // opaque boxes that ask for it take part, as anything behind a see-through one would still show.
  world.ForEachObjectOfType<platform::MeshRenderer>([&](platform::MeshRenderer* r) {
    const bool box = r->mesh == platform::MeshKind::Box || r->mesh == platform::MeshKind::RoundedBox;
    if (r->hidesWhatIsBehind && r->enabled() && box && r->material().color.a >= 0.999f)
      occluders_.Add(r->transform().localToWorld(), r->mesh == platform::MeshKind::RoundedBox ? r->cornerRadius : 0.0f, view.position);
  });
  world.ForEachObjectOfType<platform::MeshRenderer>([&](platform::MeshRenderer* r) {
    if (!r->enabled()) return;
    // Worn on a head: drawn with the character's pose, and neither a surface nor a shadow caster.
    if (!headwear_.empty())
      for (const platform::Transform* t = &r->transform(); t; t = t->parent())
        if (std::find(headwear_.begin(), headwear_.end(), t) != headwear_.end()) {
          // The ancestor that matched is kept with the renderer, so AddCharacters can tell whose
          // headwear it belongs to.
          worn_.push_back({r, t});
          return;
        }
    const Mat4 model = r->transform().localToWorld();
    // World bounds of the shape, for shadows to land on and be cast from, and to leave out what the
    // camera cannot see.
    const Vec3 half = HalfExtents(r->mesh);
    // Bounds along the world axes around all eight turned corners: a unit box turned 45 degrees
    // about y reaches from -0.71 to 0.71 in x.
    Vec3 lo(1e9f), hi(-1e9f);
    for (int k = 0; k < 8; ++k) {
      const Vec3 corner((k & 1 ? 1.0f : -1.0f) * half.x, (k & 2 ? 1.0f : -1.0f) * half.y, (k & 4 ? 1.0f : -1.0f) * half.z);
      const Vec3 w(model * platform::Vec4(corner, 1));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
    // A mesh marked as hiding others skips the occluder test, so its own entry cannot drop it.
    if (frustum_.MayContain(lo, hi) && (occluders_.empty() || r->hidesWhatIsBehind || !occluders_.Hides(lo, hi))) {
      const BucketSizes before = drawn ? SizesOf(out) : BucketSizes{};
      AddMeshInstance(*r, model, out, view);
      // What a contestant carries (a propeller, an arrow over it) counts as the contestant.
      if (drawn)
        if (const auto* owner = r->gameObject().GetComponentInParent<platform::CharacterVisual>())
          ListInstancesSince(before, out, r, owner->gameObject().name() + " / " + r->gameObject().name(), view);
    }
    // Bounds are recorded even for meshes left out above, since a shadow may be in view when its
    // caster or the floor's middle is not. A caster is never a surface, so it cannot catch its own
    // shadow, and meshes of alpha 0.5 or less catch none.
    if (r->castsBlobShadow) {
      casters_.push_back({lo, hi});
    } else if (r->material().color.a > 0.5f) {
      surfaces_.push_back({lo, hi});
    }
  });
  // Waits until the walk is over, because a caster may come before the surface it stands on.
  for (const Box& c : casters_) {
    const Vec3 centre = (c.min + c.max) * 0.5f;
    float ground = 0;
    if (!GroundBelow(Vec3(centre.x, c.min.y, centre.z), 0.05f, ground)) continue;
    const float radius = std::max(c.max.x - c.min.x, c.max.z - c.min.z) * 0.5f;
    const float above = std::max(0.0f, c.min.y - ground);
    // The shadow fades with height and is gone at four radii, or at 0.5 for small casters. With
    // radius 0.5 and the caster 1 above the ground, 1 - 1 / 2 leaves 0.5, so the disc has alpha
    // 0.15.
    const float fade = std::clamp(1 - above / std::max(4 * radius, 0.5f), 0.0f, 1.0f);
    if (fade > 0)
      out.ground.push_back(SoftDisc(Vec3(centre.x, ground + 0.01f, centre.z), radius * 0.95f, radius * 0.35f,
                                    Color{0.1f, 0.12f, 0.3f, 0.3f * fade}));
  }
}

void SceneCollector::AddCharacters(platform::World& world, SceneBuckets& out, const ViewAxes& view) {
  const float clock = static_cast<float>(world.time().time);
  world.ForEachObjectOfType<platform::CharacterVisual>([&](platform::CharacterVisual* c) {
    if (!c->enabled()) return;
    const Mat4 root = glm::translate(c->transform().localToWorld(), c->offset);
    MotionState& m = motions_[c];
    // In frame 10 an entry last touched in frame 9 carries on, while an older one starts again
    // with a new seed and no blend.
    const bool fresh = m.lastFrame < frame_ - 1;
    const float seed = fresh ? SeedFor(seedsGiven_++) : m.seed;

    // The motion of the animator's state, crossfaded from the last pose when the state changes.
    platform::Animator* animator = c->gameObject().GetComponentInParent<platform::Animator>();
    const std::string state = animator ? animator->currentState() : std::string();
    // The number of states played shows when the same state was started again, which its name
    // alone would not.
    const long played = animator ? static_cast<long>(animator->playedStates().size()) : 0;
    const float stateTime = animator ? animator->stateTime() : clock;
    const bool tiptoe = animator && animator->GetBool("tiptoe");
    const CharacterPose target = PoseFor(MotionForState(state), stateTime, tiptoe, clock, seed);
    if (fresh) {
      m = MotionState{};
      m.seed = seed;
      m.state = state;
      m.played = played;
      m.last = target;
    } else if (m.state != state || m.played != played) {
      // Two states can share one motion, and a state can be replayed. Neither starts a crossfade;
      // only a change of motion does.
      const bool sameMotion = MotionForState(m.state) == MotionForState(state);
      m.state = state;
      m.played = played;
      if (!sameMotion) {
        // Blends from the pose last shown, which may itself be halfway through a blend, so a quick
        // second change does not make the body jump.
        m.from = m.last;
        m.since = realTime_;
      }
    }
    CharacterPose pose = target;
    // A negative `since` means no blend is running. Blends are timed by the unscaled clock, so
    // slowed game time does not stretch them.
    if (m.since >= 0) {
      const float t = static_cast<float>((realTime_ - m.since) / kMotionBlendSeconds);
      if (t < 1) {
        // Eases in and out: a quarter of the way through, the weight is 0.0625 * 2.5, about 0.16.
        pose = BlendPoses(m.from, target, t * t * (3 - 2 * t));
      } else {
        m.since = -1;
      }
    }
    // Stored before the visibility test below, so motion and blends go on while the character is
    // out of view.
    m.last = pose;
    m.lastFrame = frame_;

    CharacterLook look;
    look.body = c->EffectiveBodyColor();
    look.flag = c->flagSprite.empty() ? SpriteInfo{} : sprites_.Sprite(c->flagSprite);
    look.eyes = c->eyeStyle;
    look.outfit = c->outfit;
    look.isPlayer = c->isPlayer;
    look.arrow = c->isPlayer && c->arrowShown;
    look.height = c->height;
    const Vec3 feet(root[3]);
    float ground = 0;
    // The length of the x axis stands for the whole scale, so the sizes below count on a character
    // scaled evenly.
    const float scale = glm::length(Vec3(root[0]));
    // The sphere is generous, to take in raised arms, hats and the marker: at height 2 and scale 1
    // it is centred 1.2 above the feet with radius 3.2.
    if (!frustum_.MayContainSphere(feet + Vec3(0, c->height * scale * 0.6f, 0), c->height * scale * 1.6f)) return;
    const bool hasGround = GroundBelow(feet, 0.3f * c->height * scale, ground);
    const BucketSizes before = drawn ? SizesOf(out) : BucketSizes{};
    // Where this character's own quads begin, so that shrinking and listing leave those of earlier
    // characters alone.
    const size_t markerFirst = out.overScene.size(), ringFirst = out.throughScene.size();
    BuildCharacter(look, pose, root, static_cast<float>(realTime_) + seed * 3, view, hasGround ? &ground : nullptr, sprites_, out);
    KeepAtMostTall(out.overScene, markerFirst, viewProjection_, canvas_, kTallestMarker);
    if (c->headwear) {
      // Read from right to left: takes a point from the resting head's frame into the head's own
      // space, then out to where the posed head is. In the resting pose the two cancel and the
      // headwear stays where the scene put it.
      const Mat4 worn = HeadFrame(look, pose, root) * glm::inverse(RestingHeadFrame(look, root));
      for (const Worn& w : worn_)
        if (w.headwear == c->headwear.Get()) AddMeshInstance(*w.renderer, worn * w.renderer->transform().localToWorld(), out, view);
    }
    if (drawn) {
      ListInstancesSince(before, out, c, c->gameObject().name(), view);
      // The player's marker, drawn over the scene.
      ListQuadsSince(markerFirst, out.overScene, DrawnKind::Character, c, c->gameObject().name() + " / marker", 0);
      if (DrawnElement* ring = ListQuadsSince(ringFirst, out.throughScene, DrawnKind::Character, c, c->gameObject().name() + " / ring", 0))
        ring->overShapes = true;
    }
  });
  // Drops the characters not seen in this frame or the last, so the map does not grow with objects
  // that are gone. `erase` returns the next iterator, which keeps the loop valid.
  for (auto it = motions_.begin(); it != motions_.end();) it = it->second.lastFrame < frame_ - 1 ? motions_.erase(it) : std::next(it);
}

void SceneCollector::AddParticles(platform::World& world, SceneBuckets& out, const ViewAxes& view) {
  const float dt = world.time().deltaTime;
  world.ForEachObjectOfType<platform::ParticleEffect>([&](platform::ParticleEffect* e) {
    if (!e->enabled()) return;
    EffectState& s = effects_[e];
    if (s.lastFrame < frame_ - 1) {
      s = EffectState{};
      s.seed = SeedFor(seedsGiven_++);
    }
    s.lastFrame = frame_;
    // While the effect plays, its own clock is copied, so a pause or a restart shows at once.
    if (e->IsPlaying()) {
      s.timesPlayed = e->timesPlayed();
      s.seconds = e->playTime();
      s.stoppedAt = -1;
      s.wasPlaying = true;
    } else if (s.wasPlaying && s.timesPlayed == e->timesPlayed()) {
      // Stopped: what was emitted flies on and dies out.
      if (s.stoppedAt < 0) s.stoppedAt = s.seconds;
      // The effect's clock is no longer followed, so time is counted on here. Stopped at 2 s with
      // particles that live 1 s, it is drawn until 3 s.
      s.seconds += dt;
      if (s.seconds - s.stoppedAt > ParticleLifetime(e->kind)) s.wasPlaying = false;
    } else {
      // Not playing, and nothing left in the air from a play that was seen.
      return;
    }
    // The last particles may have died just now, in the branch above.
    if (!s.wasPlaying) return;
    ParticleMoment m;
    m.kind = e->kind;
    m.position = e->transform().position();
    // Bursts fly a few metres at most at scale 1.
    if (!frustum_.MayContainSphere(m.position, 12.0f * std::abs(e->transform().lossyScale().x) + 1)) return;
    m.rotation = e->transform().rotation();
    m.scale = std::abs(e->transform().lossyScale().x);
    m.seconds = s.seconds;
    // Far beyond any play time, so an effect still playing is not cut short.
    m.emitUntil = s.stoppedAt >= 0 ? s.stoppedAt : 1e9f;
    m.loop = e->loop;
    m.duration = e->duration;
    m.calm = world.reducedMotion();
    // Stays the same through one play, so particles keep their paths from frame to frame, and
    // changes with the play count, so a repeat looks different. Unsigned arithmetic may wrap here
    // without harm.
    m.seed = static_cast<unsigned>(s.seed * 1000.0f) * 7919u + static_cast<unsigned>(s.timesPlayed) * 104729u;
    const size_t first = out.effects.size();
    PaintParticles(m, view, sprites_, out);
    if (drawn) ListQuadsSince(first, out.effects, DrawnKind::Effect, e, e->gameObject().name(), view.Depth(m.position));
  });
  for (auto it = effects_.begin(); it != effects_.end();) it = it->second.lastFrame < frame_ - 1 ? effects_.erase(it) : std::next(it);
}

void SceneCollector::AddWorldTexts(platform::World& world, SceneBuckets& out, const ViewAxes& view) {
  world.ForEachObjectOfType<platform::WorldText>([&](platform::WorldText* t) {
    if (!t->enabled() || t->text.empty() || t->fontSize <= 0 || !t->ReadableFrom(view.position)) return;
    const platform::UiStyle* style = t->gameObject().GetComponent<platform::UiStyle>();
    // World labels are short and stand far off: the display face unless their style names another.
    const FontFace face = style && style->font != platform::UiStyle::Font::Auto ? FaceOf(style->font) : FontFace::Display;
    TextBox box;
    box.fontSize = t->fontSize;
    box.alignment = t->alignment;
    box.wordWrap = t->fitWithin;
    box.grow = world.ui().textScale;
    box.holdWithin = t->growWithin;
    // Text that must fit is wrapped at the width it may grow within, then shrunk if it is still
    // too large.
    if (t->fitWithin) {
      box.wrapWidth = t->growWithin.x;
      box.shrinkToHold = true;
    }
    const TextLayout layout = LayOutText(t->Runs(), box, glyphs_.Metrics(face));
    // Labels come forward a little (keeping their size on screen) so a hat or a hand just in front of
    // them does not cut into the letters.
    const Vec3 placed = t->transform().position() + t->shownShift;
    const float distance = glm::length(placed - view.position);
    // The label moves towards the eye and shrinks by the same factor, so it looks the same size.
    // With a pull of 1 and a distance of 4 the factor is 0.75: it stands at distance 3, at three
    // quarters of its size. Labels no further than twice the pull stay put, so they never come
    // more than halfway.
    const float pull = distance > 2 * kLabelPull ? 1 - kLabelPull / distance : 1.0f;
    const Vec3 origin = view.position + (placed - view.position) * pull;
    const Vec3 scale = t->transform().lossyScale() * (pull * t->shownScale);
    Vec3 right, up;
    // `right` and `up` carry the scale as well as the direction, so a point of the layout is
    // placed with two multiplications. A label facing the camera borrows the camera's axes and
    // ignores its own rotation.
    if (t->faceCamera) {
      right = view.right * scale.x;
      up = view.up * scale.y;
    } else {
      const platform::Quat q = t->transform().rotation();
      right = q * Vec3(scale.x, 0, 0);
      up = q * Vec3(0, scale.y, 0);
    }
    TextPaint paint;
    paint.face = face;
    paint.color = t->color;
    paint.outlineWidth = style ? style->outlineWidth : t->fontSize * platform::WorldText::kPlainRimShare;
    paint.outlineColor = style ? style->outlineColor : Color::Rgb(0x1B2340);
    const float seconds = shownTexts_.SecondsShown(t, t->text, realTime_, frame_);
    std::vector<Quad>& into = t->overScene ? out.overScene : out.effects;
    // Labels share these lists with other quads, so the start is noted in order to measure, list
    // or take back just this one.
    const size_t first = into.size();
    AddTextQuads(layout, glyphs_, paint, seconds, [&](Vec2 p) { return origin + right * p.x + up * p.y; }, into);
    if (t->overScene) {
      if (drawn)
        if (DrawnElement* e = ListQuadsSince(first, into, DrawnKind::Label, t, t->gameObject().name() + " \"" + Excerpt(t->PlainText()) + "\"", 0))
          DescribeLabel(*t, face, origin, up, t->fontSize * layout.sizeScale, *e);
      // No group is closed for these: they are drawn after the effects, in the order they were
      // added, and no occluder hides them.
      return;
    }
    if (!occluders_.empty() && out.effects.size() > first) {
      Vec3 lo(1e9f), hi(-1e9f);
      for (size_t i = first; i < out.effects.size(); ++i)
        for (const QuadVertex& v : out.effects[i]) {
          lo = glm::min(lo, Vec3(v.x, v.y, v.z));
          hi = glm::max(hi, Vec3(v.x, v.y, v.z));
        }
      // A label wholly hidden is cut off the end again. The listing then finds no new quads, and
      // CloseGroup records no group.
      if (occluders_.Hides(lo, hi)) out.effects.resize(first);
    }
    if (drawn)
      if (DrawnElement* e = ListQuadsSince(first, out.effects, DrawnKind::Label, t,
                                           t->gameObject().name() + " \"" + Excerpt(t->PlainText()) + "\"", view.Depth(origin)))
        DescribeLabel(*t, face, origin, up, t->fontSize * layout.sizeScale, *e);
    // Sorted by where the label really stands, not by where it was pulled to, so coming forward
    // does not carry it past particles in front of it.
    out.CloseGroup(first, view.Depth(placed));
  });
  shownTexts_.Prune(frame_);
}

}  // namespace render
