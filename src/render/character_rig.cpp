/*
 * Turns a contestant's look and pose into mesh instances and flat quads for one frame. PoseFrames
 * derives a heading frame and a leaning body frame from the root, and the parts are placed
 * relative to these, with +z as the front and sizes as fractions of the height. Meshes go to the
 * buckets at one common depth, while the shadow, ring and arrow are built directly in world
 * coordinates and so apply the root's scale themselves. HeadFrame gives the top of the posed body,
 * which the outfits here use too.
 */
#include "render/character_rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "render/billboard.h"
#include "render/mesh_data.h"

namespace render {

using platform::Color;
using platform::Mat4;
using platform::Vec2;
using platform::Vec3;
using EyeStyle = platform::CharacterVisual::EyeStyle;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The alpha of the player's ring where it shows through what stands before it.
constexpr float kRingSeenThrough = 0.45f;
// Body proportions against the height.
constexpr float kWidth = 0.62f;
constexpr float kDepth = 0.58f;

// These three multiply on the right, so each works in the frame built so far and the last one
// written reaches the mesh first. Scale therefore comes last, or it would stretch the moves and
// turns after it.
Mat4 Scale(Mat4 m, Vec3 s) { return glm::scale(m, s); }
Mat4 Move(Mat4 m, Vec3 t) { return glm::translate(m, t); }
Mat4 Turn(Mat4 m, float radians, Vec3 axis) { return glm::rotate(m, radians, axis); }

Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The accessory colour: the first of a small palette that stands out from the body.
Color AccentFor(Color body, int outfit) {
  static const unsigned kPalette[] = {0x2B2D42, 0xFFFFFF, 0xFFD23F, 0xEE4266, 0x3BCEAC, 0x5B5FEF};
  const int n = static_cast<int>(std::size(kPalette));
  // The search starts at the outfit's own entry and goes once round the palette: a white body with
  // outfit 1 starts at white, finds a difference of 0 and goes on to 0xFFD23F. The difference sums
  // three channels.
  for (int i = 0; i < n; ++i) {
    const Color c = Color::Rgb(kPalette[(outfit + i) % n]);
    const float d = std::abs(c.r - body.r) + std::abs(c.g - body.g) + std::abs(c.b - body.b);
    if (d > 0.9f) return c;
  }
  // Nothing stood out far enough, so the first entry serves.
  return Color::Rgb(kPalette[0]);
}

// The fourth column of the matrix is its position in the world.
float Depth(const ViewAxes& view, const Mat4& m) { return view.Depth(Vec3(m[3])); }

// The feet turn with the body's heading; the body also leans, tilts and squashes from its feet.
struct BodyFrames {
  Mat4 heading, body;
  float squash;
};
// The turn comes before lean and tilt, so those follow the body's own axes whichever way it faces.
// The squash is clamped here, which keeps the square root and division in BuildCharacter away from
// zero.
BodyFrames PoseFrames(const CharacterLook& look, const CharacterPose& pose, const Mat4& root) {
  const float h = look.height;
  const Mat4 heading = Turn(Move(root, Vec3(0, pose.lift * h, 0)), pose.turn, Vec3(0, 1, 0));
  return {heading, Turn(Turn(heading, pose.lean, Vec3(1, 0, 0)), pose.tilt, Vec3(0, 0, 1)), std::clamp(pose.squash, 0.6f, 1.5f)};
}

}  // namespace

Mat4 HeadFrame(const CharacterLook& look, const CharacterPose& pose, const Mat4& root) {
  const BodyFrames frames = PoseFrames(look, pose, root);
  // The squash is not part of the body matrix, so the height is multiplied by it here. The move
  // runs along the body's own up axis and so follows lean and tilt.
  return Move(frames.body, Vec3(0, look.height * frames.squash, 0));
}

Mat4 RestingHeadFrame(const CharacterLook& look, const Mat4& root) { return Move(root, Vec3(0, look.height, 0)); }

void BuildCharacter(const CharacterLook& look, const CharacterPose& pose, const Mat4& root, float clock,
                    const ViewAxes& view, const float* ground, SpriteSource& sprites, SceneBuckets& out) {
  const float h = look.height;
  const float w = kWidth * h, d = kDepth * h;
  const BodyFrames frames = PoseFrames(look, pose, root);
  const float sq = frames.squash;
  // Width and depth both take this factor, which keeps the volume: a squash of 0.64 gives 1 / 0.8
  // = 1.25, and 0.64 x 1.25 x 1.25 = 1.
  const float thin = 1.0f / std::sqrt(sq);
  const SpriteInfo white = sprites.White();
  // All parts are sorted by the root's depth, so a character keeps one place in the order however
  // its limbs move.
  const float depth = Depth(view, root);
  auto add = [&](RenderMesh mesh, const Mat4& m, Color c, float radius = 0, bool unlit = false, float shine = 0.3f,
                 const SpriteInfo* sprite = nullptr) {
    out.AddMesh(mesh, MakeInstance(m, c, sprite ? *sprite : white, radius, unlit, shine), depth);
  };

  const Mat4& heading = frames.heading;
  const Mat4& body = frames.body;
  const float bw = w * thin, bd = d * thin, bh = h * sq;
  add(RenderMesh::Bean, Scale(body, Vec3(bw, bh, bd)), look.body, 0, false, 0.35f);

  // A point on the body's surface at height fraction y, side x (fraction of the half width), front or back.
  auto surface = [&](float y, float x, float side) {
    // The body's cross-section is an ellipse, so z follows from x: at x = 0.6 the point lies at
    // 0.8 of the half depth. A side of 0 gives the middle plane, used for shoulders and ears. The
    // limits keep the root from going negative and the division from hitting a zero radius.
    const float r = BeanRadiusAt(y);
    const float hx = r * bw, hz = r * bd;
    const float px = x * hx;
    const float pz = hz * std::sqrt(std::max(0.0f, 1 - (px / std::max(hx, 1e-4f)) * (px / std::max(hx, 1e-4f))));
    return Vec3(px, y * bh, side * pz);
  };

  // Eyes.
  const float open = std::clamp(pose.eyeOpen, 0.08f, 1.0f);
  // Joy counts for at most 0.5, so the cheeks, which need more than 0.45, appear only above a joy
  // of 0.9; the Happy style has them at any joy.
  const float happy = look.eyes == EyeStyle::Happy ? 1.0f : std::clamp(pose.joy, 0.0f, 1.0f) * 0.5f;
  for (int side = -1; side <= 1; side += 2) {
    const float sx = static_cast<float>(side);
    const Vec3 at = surface(0.7f, sx * 0.4f, 1);
    // Set slightly into the body so that the eyeball bulges out of it instead of resting on the
    // surface.
    const Mat4 eye = Move(body, at + Vec3(0, 0, -0.015f * h));
    const float eyeH = 0.24f * h * open * (1 - 0.35f * happy);
    add(RenderMesh::Ball, Scale(eye, Vec3(0.19f * h, eyeH, 0.08f * h)), Color::Rgb(0xFFFFFF), 0, false, 0.6f);
    // A nearly closed eye shows only its white slit; a pupil would not fit in it.
    if (open > 0.3f) {
      const Vec3 pupilAt(pose.look.x * 0.032f * h, pose.look.y * 0.04f * h - 0.01f * h, 0.035f * h);
      const Mat4 pupil = Move(eye, pupilAt);
      const float ph = 0.145f * h * open * (1 - 0.3f * happy);
      add(RenderMesh::Ball, Scale(pupil, Vec3(0.105f * h, ph, 0.06f * h)), Color::Rgb(0x1D1B2E), 0, false, 0.9f);
      add(RenderMesh::Ball, Scale(Move(pupil, Vec3(0.022f * h, 0.03f * h * open, 0.022f * h)), Vec3(0.035f * h)),
          Color::Rgb(0xFFFFFF), 0, true);
    }
    // Lids in the body's colour give the sleepy and determined looks.
    if (look.eyes == EyeStyle::Sleepy || look.eyes == EyeStyle::Determined) {
      // The sign of sx mirrors the slant between the two eyes.
      const float slant = look.eyes == EyeStyle::Determined ? -sx * 0.45f : 0.0f;
      const float drop = look.eyes == EyeStyle::Sleepy ? 0.055f : 0.085f;
      const Mat4 lid = Turn(Move(eye, Vec3(0, drop * h, 0.012f * h)), slant, Vec3(0, 0, 1));
      add(RenderMesh::Ball, Scale(lid, Vec3(0.22f * h, 0.13f * h, 0.09f * h)), look.body, 0, false, 0.35f);
    }
    // Rosy cheeks when happy.
    if (happy > 0.45f) {
      const Vec3 cheek = surface(0.57f, sx * 0.62f, 1);
      add(RenderMesh::Ball, Scale(Move(body, cheek), Vec3(0.09f * h, 0.05f * h, 0.03f * h)),
          Color::Rgb(0xFF9AB0), 0, true);
    }
  }

  // Arms hang from the shoulders and swing or rise to the sides.
  for (int side = -1; side <= 1; side += 2) {
    const float sx = static_cast<float>(side);
    const float raise = side < 0 ? pose.armRaiseLeft : pose.armRaiseRight;
    const float swing = side < 0 ? pose.armSwingLeft : pose.armSwingRight;
    const Vec3 shoulder = surface(0.46f, sx * 0.9f, 0) + Vec3(-sx * 0.02f * h, 0, 0);
    Mat4 arm = Move(body, shoulder);
    // The arm hangs along -y, so a negative turn about x brings it forward, to +z.
    arm = Turn(arm, -swing, Vec3(1, 0, 0));
    // Multiplying by sx makes both arms rise outwards.
    arm = Turn(arm, sx * raise, Vec3(0, 0, 1));
    // Moved after the turns, so the arm swings about the shoulder and not about its own middle.
    arm = Move(arm, Vec3(0, -0.12f * h, 0));
    add(RenderMesh::Capsule, Scale(arm, Vec3(0.1f * h, 0.125f * h, 0.1f * h)), look.body, 0, false, 0.35f);
  }

  // Feet.
  const Mat4 feet = Turn(Move(root, Vec3(0, pose.lift * h * 0.85f, 0)), pose.turn, Vec3(0, 1, 0));
  // The feet have a frame of their own, without lean, tilt or squash, and take only 85% of the
  // lift: at a lift of 0.2 the body rises 0.2 h and the feet 0.17 h, so they trail in a jump.
  for (int side = -1; side <= 1; side += 2) {
    const Vec2 f = side < 0 ? pose.footLeft : pose.footRight;
    // A foot's offset is (forward, up), so its y goes to the height and its x to z.
    const Mat4 foot = Move(feet, Vec3(static_cast<float>(side) * 0.15f * h, (0.05f + f.y) * h, (0.04f + f.x) * h));
    add(RenderMesh::RoundedBox, Scale(foot, Vec3(0.2f * h, 0.1f * h, 0.27f * h)), Darker(look.body, 0.62f), 0.045f * h, false, 0.2f);
  }

  // The flag, worn on the back like a patch.
  if (look.flag.found) {
    const Vec3 back = surface(0.45f, 0, -1) + Vec3(0, 0, -0.012f * h);
    // The height is fixed and the width follows the picture up to a cap: 3:2 gives 0.36 h, while
    // 2:1 would give 0.48 h and is cut to 0.42 h. Without a pixel height 3:2 is assumed.
    const float aspect = look.flag.pixelSize.y > 0 ? look.flag.pixelSize.x / look.flag.pixelSize.y : 1.5f;
    const float fh = 0.24f * h;
    const float fw = std::min(fh * aspect, 0.42f * h);
    add(RenderMesh::RoundedBox, Scale(Move(body, back), Vec3(fw, fh, 0.03f * h)), Color::Rgb(0xFFFFFF), 0.025f * h, false, 0.2f,
        &look.flag);
  }

  // Outfits on the head.
  const int outfit = look.outfit <= 0 ? 0 : (look.outfit - 1) % 4 + 1;
  // The shape repeats every four outfits but the colour search uses the full number: outfit 5 is a
  // cap again, as outfit 1 is, yet starts at the palette's last entry.
  const Color accent = AccentFor(look.body, look.outfit);
  const Mat4 head = HeadFrame(look, pose, root);
  switch (outfit) {
    case 1:  // cap with a peak
      add(RenderMesh::Sphere, Scale(Move(head, Vec3(0, -0.1f * h, 0)), Vec3(bw * 0.84f, 0.3f * h, bd * 0.84f)), accent, 0, false, 0.4f);
      add(RenderMesh::RoundedBox, Scale(Move(head, Vec3(0, -0.13f * h, bd * 0.38f)), Vec3(bw * 0.5f, 0.035f * h, bd * 0.42f)), accent,
          0.015f * h);
      break;
    case 2:  // beanie with a bobble
      add(RenderMesh::Sphere, Scale(Move(head, Vec3(0, -0.11f * h, 0)), Vec3(bw * 0.9f, 0.32f * h, bd * 0.9f)), accent, 0, false, 0.1f);
      add(RenderMesh::Ball, Scale(Move(head, Vec3(0, 0.06f * h, 0)), Vec3(0.15f * h)), Color::Rgb(0xFFFFFF), 0, false, 0.1f);
      break;
    case 3: {  // headphones
      for (int side = -1; side <= 1; side += 2) {
        const Vec3 ear = surface(0.74f, static_cast<float>(side), 0) + Vec3(static_cast<float>(side) * 0.02f * h, 0, 0);
        // Placed on the body rather than the head frame, at ear height; the quarter turn lays the
        // cylinder's axis across the head.
        add(RenderMesh::Cylinder, Scale(Turn(Move(body, ear), kPi / 2, Vec3(0, 0, 1)), Vec3(0.2f * h, 0.07f * h, 0.2f * h)), accent, 0,
            false, 0.5f);
      }
      add(RenderMesh::RoundedBox, Scale(Move(head, Vec3(0, -0.02f * h, 0)), Vec3(bw * 0.78f, 0.05f * h, 0.09f * h)), accent, 0.02f * h);
      break;
    }
    case 4:  // top hat
      add(RenderMesh::Cylinder, Scale(Move(head, Vec3(0, -0.05f * h, 0)), Vec3(bw * 0.66f, 0.03f * h, bd * 0.66f)), accent);
      add(RenderMesh::Cylinder, Scale(Move(head, Vec3(0, 0.11f * h, 0)), Vec3(bw * 0.42f, 0.3f * h, bd * 0.42f)), accent, 0, false, 0.5f);
      break;
    default:
      break;
  }

  // The soft shadow under it, fainter the higher it is; the player's ring and arrow. Sizes in the world
  // follow the object's scale.
  const Vec3 feetAt(root[3]);
  // The length of the root's first column is its scale along x, taken to hold for all axes.
  const float hs = h * glm::length(Vec3(root[0]));
  const Vec3 lifted(heading[3]);
  // Without a ground height there is neither shadow nor ring, but the arrow further down is still
  // drawn.
  if (ground) {
    const float above = std::max(0.0f, lifted.y - *ground);
    // Measured from the lifted body: at hs = 2 and 1 above the ground, fade is 1 - 1 / 5 = 0.8 and
    // the shadow's alpha 0.34 x 0.8 = 0.272. From 2.5 heights up there is no shadow.
    const float fade = std::clamp(1 - above / (2.5f * hs), 0.0f, 1.0f);
    // Raised a little so that the quads do not coincide with the ground; the ring goes another
    // 0.005 higher, over the shadow.
    const Vec3 at(feetAt.x, *ground + 0.01f, feetAt.z);
    if (fade > 0)
      out.ground.push_back(SoftDisc(at, 0.42f * hs * (1 + 0.15f * (1 - fade)), 0.16f * hs, Color{0.1f, 0.12f, 0.3f, 0.34f * fade}));
    if (look.isPlayer) {
      const float pulse = 1 + 0.06f * std::sin(clock * 5);
      const SpriteInfo ring = sprites.Sprite("builtin/ring");
      auto ringOf = [&](float alpha) {
        return FlatQuad(at + Vec3(0, 0.005f, 0), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec2(1.25f * hs * pulse), ring, Color::Rgb(0xFFE14D, alpha));
      };
      out.ground.push_back(ringOf(0.95f));
      // And faintly through the contestants standing before it, so the player finds itself in a crowd.
      out.throughScene.push_back(ringOf(kRingSeenThrough));
    }
  }
  if (look.arrow) {
    // Over the whole scene: the player finds itself through any crowd standing before it.
    using Visual = platform::CharacterVisual;
    const SpriteInfo arrow = sprites.Sprite("builtin/arrow");
    const Vec3 over = lifted + Vec3(0, (Visual::kArrowHeight + Visual::kArrowBob * std::sin(clock * 4.2f)) * hs, 0);
    // The dark copy goes in first as a backing; the yellow one follows, shifted up and slightly
    // against the view direction.
    out.overScene.push_back(Billboard(view, over, Vec2(Visual::kArrowSize * hs), 0, arrow, Color::Rgb(0x1B2340)));
    out.overScene.push_back(Billboard(view, over + view.up * (0.02f * hs) - view.forward * 0.01f, Vec2(0.36f * hs), 0, arrow,
                                      Color::Rgb(0xFFE14D)));
  }
}

}  // namespace render
