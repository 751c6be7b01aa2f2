/*
 * Builds a single display scene that shows the game's look at once: a track with doors and
 * scenery, six contestants in different states, an orbiting camera and a full interface.
 * BuildShowcase runs the parts in order and passes two things between them: a focus transform,
 * placed by BuildContestants and followed by the camera, and the director, which BuildContestants
 * creates and BuildInterface finishes wiring. Most of the motion comes from looping effects,
 * animations and a tween that start by themselves; the director handles the jump, the thinking,
 * the bar and the clock.
 */
#include "scenes/showcase_scene.h"

#include <string>

#include "platform/animation/animator.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/sky_gradient.h"
#include "platform/particles/particle_effect.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/world_text.h"
#include "presentation/button_press_scale.h"
#include "presentation/camera_orbit_target.h"
#include "presentation/nameplate_face_camera.h"
#include "presentation/ripple_post_processor.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_kit.h"
#include "scenes/showcase_director.h"

namespace scenes {

namespace {

using platform::Color;
using platform::MeshKind;
using platform::Vec2;
using platform::Vec3;
using namespace kit;

// Tuning of the look.
constexpr float kTrackWidth = 9;
constexpr float kTrackLength = 70;
// The track's near end; with the length of 70 it runs from z = -30 to z = 40.
constexpr float kTrackStartZ = -30;
constexpr float kTrackTop = 0;
constexpr float kCameraHeading = 163;  // degrees; the camera circles from here at the orbit's pace
// Offset from the focus before the orbit heading turns it: 14 back and 5 up.
const Vec3 kCameraOffset(0, 5.0f, -14.0f);
constexpr float kRippleMax = 9;
constexpr float kRippleFriction = 0.93f;

const Color kTrack = Color::Rgb(0xFFE2BD);
const Color kTrackStripe = Color::Rgb(0xFFF3E3);
const Color kRail = Color::Rgb(0xFF9EB4);
const Color kUnderside = Color::Rgb(0xF6B98F);
const Color kNavy = Color::Rgb(0x1B2340);
// Colour-blind-safe door colours, each door also lettered.
const unsigned kDoorColours[] = {0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442};

// One row of the cast. `colour` is 0xRRGGBB, `position` is relative to the track's surface,
// `heading` is in degrees about y, and an empty `effect` means none.
struct Contestant {
  const char* name;
  unsigned colour;
  const char* flag;
  const char* state;
  bool tiptoe;
  platform::CharacterVisual::EyeStyle eyes;
  int outfit;
  Vec3 position;
  float heading;
  const char* effect;
};

// Some strings here also select roles in BuildContestants: the name "YOU" marks the player, and
// the states "Jump", "Think" and "Victory" choose the director's jumper, its thinker and the
// swelling winner. If two rows had "Jump", the director would drive the later one only.
const Contestant kContestants[] = {
    {"YOU", 0xFF7B3A, "countries/flags/small/ca.png", "Run", false, platform::CharacterVisual::EyeStyle::Determined, 1, {0, 0, 0}, 0, "speed"},
    {"Łukasz", 0x4C8DFF, "countries/flags/small/no.png", "Run", true, platform::CharacterVisual::EyeStyle::Sleepy, 0, {-2.8f, 0, -1.8f}, 0, "angry"},
    {"PixelPanda", 0x43C46B, "countries/flags/small/jp.png", "Think", false, platform::CharacterVisual::EyeStyle::Round, 3, {2.8f, 0, -1.6f}, -25, ""},
    {"Marta_92", 0xB86BFF, "countries/flags/small/br.png", "Jump", false, platform::CharacterVisual::EyeStyle::Round, 2, {1.3f, 0, -4.4f}, 10, ""},
    {"luca.r", 0xFF5C8A, "countries/flags/small/it.png", "Victory", false, platform::CharacterVisual::EyeStyle::Happy, 4, {-1.5f, 0, -4.6f}, 0, "happy"},
    {"Zoë", 0xFFC93C, "countries/flags/small/ke.png", "Dance2", false, platform::CharacterVisual::EyeStyle::Happy, 0, {0.2f, 0, -7.6f}, 180, ""},
};

void BuildWorld(platform::World& world) {
  auto& light = world.CreateObject("Light");
  // The camera looks back up the track at the contestants' faces: the sun stands behind it.
  light.AddComponent<platform::Lighting>().sunDirection = glm::normalize(Vec3(0.4f, -0.75f, -0.55f));
  light.AddComponent<platform::SkyGradient>();

  // The track: a long rounded slab with rails, stripes and a pale underside.
  Shape(world, "Track", MeshKind::RoundedBox, kTrack, {0, kTrackTop - 0.5f, kTrackStartZ + kTrackLength / 2}, {kTrackWidth, 1, kTrackLength})
      .cornerRadius = 0.35f;
  // Its top at -0.9 reaches 0.1 into the slab, whose bottom is at -1, so no gap shows between
  // them. Being 1.2 narrower, it leaves an overhang of 0.6 on each side.
  Shape(world, "Underside", MeshKind::RoundedBox, kUnderside, {0, kTrackTop - 1.6f, kTrackStartZ + kTrackLength / 2},
        {kTrackWidth - 1.2f, 1.4f, kTrackLength - 1.2f})
      .cornerRadius = 0.5f;
  // Runs for -1 and 1, the left and right sides. The rail's centre at 4.25 plus half its width of
  // 0.5 puts its outer face flush with the track's edge at 4.5.
  for (int side = -1; side <= 1; side += 2)
    Shape(world, "Rail", MeshKind::RoundedBox, kRail, {static_cast<float>(side) * (kTrackWidth / 2 - 0.25f), kTrackTop + 0.2f, kTrackStartZ + kTrackLength / 2},
          {0.5f, 0.5f, kTrackLength - 0.4f})
        .cornerRadius = 0.22f;
  // The stripes lie every 6 from z = -27 to z = 39. Each is 0.01 thick and rests on the surface,
  // so its top stands clear of the track and does not flicker against it.
  for (int i = 0; i < 12; ++i)
    Shape(world, "Stripe", MeshKind::Box, kTrackStripe, {0, kTrackTop + 0.005f, kTrackStartZ + 3 + static_cast<float>(i) * 6}, {kTrackWidth - 1.4f, 0.01f, 1.2f});

  // Doors ahead and the start arch behind, posts and lintels in the four answer colours.
  auto arch = [&world](float z, int doors) {
    // The doors share the width left after 0.5 is kept free at each edge: 8 / 4 = 2 each for four
    // doors, about 2.67 for three.
    const float span = (kTrackWidth - 1.0f) / static_cast<float>(doors);
    for (int d = 0; d < doors; ++d) {
      // The centre of slot `d`: with four doors this gives x = -3, -1, 1 and 3.
      const float x = -kTrackWidth / 2 + 0.5f + span * (static_cast<float>(d) + 0.5f);
      // The remainder keeps the index inside the four colours; a fifth door would repeat the
      // first.
      const Color c = Color::Rgb(kDoorColours[d % 4]);
      Shape(world, "Door", MeshKind::RoundedBox, c, {x, 1.6f, z}, {span - 0.3f, 3.2f, 0.35f}).cornerRadius = 0.16f;
      auto& letter = world.CreateObject("Door Letter");
      // The door is 0.35 deep, so its face is at z + 0.175 and the letter floats just in front of
      // it. The half turn makes it readable from the +z side, where the contestants with heading 0
      // are looking.
      letter.transform().SetPosition({x, 2.7f, z + 0.2f});
      letter.transform().SetEulerAngles({0, 180, 0});
      auto& text = letter.AddComponent<platform::WorldText>();
      // Door 0 is "A", door 1 "B" and so on; the letter comes from the position in the row, as the
      // colour does.
      text.text = std::string(1, static_cast<char>('A' + d));
      text.fontSize = 0.8f;
      text.faceCamera = false;
    }
    Shape(world, "Lintel", MeshKind::RoundedBox, Color::Rgb(0xFFFFFF), {0, 3.45f, z}, {kTrackWidth - 0.4f, 0.5f, 0.6f}).cornerRadius = 0.2f;
  };
  // Four doors, A to D, stand behind the rearmost contestant at z = -7.6; three, A to C, stand
  // beyond the foremost one at z = 0.
  arch(-15, 4);
  arch(14, 3);

  // A flag on a pole beside the track.
  Shape(world, "Flag Pole", MeshKind::Cylinder, Color::Rgb(0xFFFFFF), {-kTrackWidth / 2 - 0.6f, 2.5f, -9}, {0.16f, 5, 0.16f});
  Shape(world, "Pole Top", MeshKind::Sphere, Color::Rgb(0xFFD23F), {-kTrackWidth / 2 - 0.6f, 5.05f, -9}, Vec3(0.32f));
  // The flag is 2 wide and centred 1.05 outside the pole's axis, so its inner edge ends inside the
  // pole, whose radius is 0.08, and looks attached. The half turn points its front the same way as
  // the door letters.
  auto& flag = Shape(world, "Flag", MeshKind::RoundedBox, Color::Rgb(0xFFFFFF), {-kTrackWidth / 2 - 1.65f, 4.3f, -9}, {2.0f, 1.3f, 0.06f},
                     nullptr, {0, 180, 0});
  flag.material().texture = "countries/flags/large/ca.png";
  flag.cornerRadius = 0.05f;

  // Islands, trees and clouds around the course, softened by the distance fog.
  struct Island {
    Vec3 at, size;
    unsigned colour;
  };
  const Island islands[] = {
      {{-16, -3, -20}, {9, 3, 9}, 0x9EE6C8}, {{18, -4, -32}, {12, 3.5f, 10}, 0xC9B8FF}, {{-22, -6, -60}, {14, 4, 14}, 0xFFC4A8},
      {{24, -2, 5}, {8, 2.5f, 8}, 0xA8E0FF},  {{-20, -5, 12}, {10, 3, 10}, 0xFFE29A},  {{6, -9, -85}, {20, 5, 16}, 0x9EE6C8},
  };
  for (const Island& i : islands) {
    Shape(world, "Island", MeshKind::RoundedBox, Color::Rgb(i.colour), i.at, i.size).cornerRadius = 1.2f;
    // Half the island's height is its top, and 0.8 is half the trunk, so the trunk stands on the
    // surface. For a height of 3 the trunk runs from 1.5 to 3.1 above the island's centre, and the
    // crown, from 2.7 up, covers its end.
    Shape(world, "Trunk", MeshKind::Cylinder, Color::Rgb(0xB57A4E), i.at + Vec3(1, i.size.y / 2 + 0.8f, 0), {0.5f, 1.6f, 0.5f});
    Shape(world, "Crown", MeshKind::Sphere, Color::Rgb(0x5ED38A), i.at + Vec3(1, i.size.y / 2 + 2.4f, 0), Vec3(2.4f));
  }
  const Vec3 clouds[] = {{-9, 9, -40}, {12, 12, -55}, {-4, 14, -80}, {16, 8, -18}, {-18, 11, 0}};
  // Each cloud is three flattened spheres that overlap around one centre, which reads as a single
  // puffy shape.
  for (const Vec3& c : clouds) {
    Shape(world, "Cloud", MeshKind::Sphere, Color::Rgb(0xFFFFFF), c, {4, 2.4f, 3});
    Shape(world, "Cloud", MeshKind::Sphere, Color::Rgb(0xFFFFFF), c + Vec3(2.2f, -0.3f, 0.3f), {3, 2, 2.6f});
    Shape(world, "Cloud", MeshKind::Sphere, Color::Rgb(0xFFFFFF), c + Vec3(-2.0f, -0.4f, -0.2f), {2.6f, 1.7f, 2.2f});
  }

  // Confetti cannons at the track's sides, aimed up and inwards.
  for (int side = -1; side <= 1; side += 2) {
    const float x = static_cast<float>(side) * (kTrackWidth / 2 - 0.4f);
    // The tilt takes the sign of the side: at x = 4.1 it is +20 degrees, which leans the top
    // towards -x, and at -4.1 the reverse, so both point inwards.
    Shape(world, "Cannon", MeshKind::Cylinder, Color::Rgb(0x5B5FEF), {x, 0.5f, -5}, {0.6f, 1, 0.6f}, nullptr, {0, 0, static_cast<float>(side) * 20});
    // A separate object with the same tilt, not a child of the barrel, so the barrel's uneven
    // scale does not distort the burst. At 1.1 it starts just above the barrel's mouth.
    auto& cannon = world.CreateObject("Confetti");
    cannon.transform().SetPosition({x, 1.1f, -5});
    cannon.transform().SetEulerAngles({0, 0, static_cast<float>(side) * 20});
    auto& effect = cannon.AddComponent<platform::ParticleEffect>();
    effect.kind = "confetti";
    effect.loop = true;
    effect.playOnAwake = true;
  }
}

// Creates the director, then one object for each row of the table, and finally places the camera
// focus. The returned director has only its two animators set; its interface references are still
// empty.
ShowcaseDirector& BuildContestants(platform::World& world, platform::Transform& focus) {
  auto& director = world.CreateObject("Showcase Director").AddComponent<ShowcaseDirector>();
  for (const Contestant& c : kContestants) {
    auto& go = world.CreateObject(c.name);
    // The name is turned into a string because comparing two char pointers would compare
    // addresses, not letters. The same holds for the other comparisons in this loop.
    go.SetTag(std::string(c.name) == "YOU" ? "Player" : "AI");
    go.transform().SetPosition(c.position + Vec3(0, kTrackTop, 0));
    go.transform().SetEulerAngles({0, c.heading, 0});
    auto& visual = go.AddComponent<platform::CharacterVisual>();
    visual.bodyColor = Color::Rgb(c.colour);
    visual.flagSprite = c.flag;
    visual.eyeStyle = c.eyes;
    visual.outfit = c.outfit;
    visual.isPlayer = std::string(c.name) == "YOU";
    auto& animator = go.AddComponent<platform::Animator>();
    animator.Play(c.state);
    // Sets a flag beside the state, so a contestant can run on tiptoe without a state of its own.
    animator.SetBool("tiptoe", c.tiptoe);
    // The director takes this animator over and replays its states, so the pose set above is only
    // the starting one.
    if (std::string(c.state) == "Jump") director.jumper = &animator;
    if (std::string(c.state) == "Think") director.thinker = &animator;

    auto& label = world.CreateObject("Nameplate", &go.transform());
    // As a child, the nameplate follows the jumps and also grows with its owner: at the winner's
    // peak scale of 1.2 it sits at 2.34 instead of 1.95.
    label.transform().SetLocalPosition({0, 1.95f, 0});
    auto& text = label.AddComponent<platform::WorldText>();
    text.SetPlainText(c.name);
    text.fontSize = 0.38f;
    text.color = visual.isPlayer ? Color::Rgb(0xFFE14D) : Color::Rgb(0xFFFFFF);
    // The text's own facing is off because a separate component for it is added to the same object
    // below.
    text.faceCamera = false;
    label.AddComponent<quizdown::NameplateFaceCamera>();

    // Tests the first character: an empty string begins with its terminator, so no effect object
    // is made.
    if (*c.effect) {
      auto& fx = world.CreateObject("Effect", &go.transform());
      // The speed effect sits low by the feet, the others at head height.
      fx.transform().SetLocalPosition({0, std::string(c.effect) == "speed" ? 0.2f : 1.7f, 0});
      auto& effect = fx.AddComponent<platform::ParticleEffect>();
      effect.kind = c.effect;
      effect.loop = true;
      effect.playOnAwake = true;
    }
    // The winner swells and settles, over and over, as right answers make it grow.
    if (std::string(c.state) == "Victory")
      world.tweens().Scale(go.transform(), Vec3(1.2f), 0.9f)->SetEase(platform::Ease::InOutSine)->SetLoops(-1, platform::LoopType::Yoyo);
  }
  // Raised to 1.6 above the track and set between the foremost contestant at z = 0 and the
  // rearmost at -7.6, so the orbit circles the group and not one member.
  focus.SetPosition({0, kTrackTop + 1.6f, -2.5f});
  return director;
}

// Separates the real camera, which carries the screen effect, from the virtual one, which
// describes the framing. The virtual camera keeps the address of `focus`, so that object has to
// stay alive with it.
void BuildCameras(platform::World& world, platform::Transform& focus) {
  auto& main = world.CreateObject("Main Camera");
  main.SetTag("MainCamera");
  main.AddComponent<platform::Camera>();
  auto& ripple = main.AddComponent<quizdown::RipplePostProcessor>();
  // The component gets a material of its own, so changing the shader on it affects nothing else.
  ripple.rippleMaterial = platform::MakeMaterial(Color::Rgb(0xFFFFFF));
  ripple.rippleMaterial->shader = "ripple";
  ripple.maxAmount = kRippleMax;
  ripple.friction = kRippleFriction;

  auto& rig = world.CreateObject("Orbit Camera");
  auto& vcam = rig.AddComponent<platform::VirtualCamera>();
  // Following and looking at the same point keeps it in the middle of the view at every heading of
  // the orbit.
  vcam.follow = &focus;
  vcam.lookAt = &focus;
  vcam.followOffset = kCameraOffset;
  vcam.orbital = true;
  vcam.orbitHeading = kCameraHeading;
  vcam.fieldOfView = 55;
  rig.AddComponent<quizdown::CameraOrbitTarget>();
}

// Builds the canvas from the top captions down to the answer panel, and gives the director the
// bar, the clock's ring and digits, and the answer field. Most elements use their anchor's own
// corner or edge as pivot, so their offsets read as distances from that edge; a negative y goes
// down from the top.
void BuildInterface(platform::World& world, ShowcaseDirector& director) {
  auto& canvasObject = world.CreateObject("Canvas");
  canvasObject.AddComponent<platform::Canvas>();
  platform::Transform& canvas = canvasObject.transform();
  const Color white = Color::Rgb(0xFFFFFF);

  // Progress along the course.
  auto& bar = Element(world, "Progress", canvas, {0.5f, 1}, {0, -70}, {640, 40});
  Paint(bar, kNavy.WithAlpha(0.55f));
  Rounded(bar, 20);
  // Inset by 6, the fill is 28 high and its radius of 14 is half of that, just as 20 is half of
  // the bar's 40, so both have fully round ends.
  auto& fill = Fill(world, "Progress Fill", bar.transform(), 6);
  auto& fillImage = Paint(fill, Color::Rgb(0x6BE36B));
  // Needed for fillAmount to act as a length: the director changes only that amount, never the
  // element's size.
  fillImage.fillMethod = platform::Image::FillMethod::Horizontal;
  Rounded(fill, 14);
  director.progressFill = &fillImage;

  // Captions.
  auto& round = Element(world, "Round", canvas, {0.5f, 1}, {0, -170}, {900, 110});
  // The rims are given by hand and grow with the letters: 9 for size 84, 14 for 170 and 8 for 64.
  Caption(Label(round, "<pend>ROUND 1</pend>", 84, white), 9);
  auto& kind = Element(world, "Level Kind", canvas, {0.5f, 1}, {0, -320}, {1000, 190});
  Caption(Label(kind, "<slide>DASH</slide>", 170, white), 14);
  auto& hint = Element(world, "Hint", canvas, {0.5f, 1}, {0, -465}, {1000, 100});
  Caption(Label(hint, "<wave>Pick the right door!</wave>", 64, Color::Rgb(0xFFE14D)), 8);

  // Players left, top left.
  auto& pill = Element(world, "Players Left", canvas, {0, 1}, {40, -120}, {300, 120}, {0, 1});
  Paint(pill, kNavy.WithAlpha(0.85f));
  // A radius of 60 on a height of 120 makes the ends half circles.
  Rounded(pill, 60, 16);
  auto& count = Fill(world, "Count", pill.transform(), 8);
  Label(count, "<bounce>826</bounce> <size=40>LEFT</size>", 62, white);

  // The clock, top right: a ring that empties clockwise.
  auto& clock = Element(world, "Clock", canvas, {1, 1}, {-40, -110}, {150, 150}, {1, 1});
  auto& back = Paint(clock, kNavy.WithAlpha(0.85f), "builtin/circle");
  (void)back;
  auto& ring = Fill(world, "Clock Fill", clock.transform(), 10);
  auto& ringImage = Paint(ring, Color::Rgb(0xFFD23F), "builtin/circle");
  // The director sets the amount to the share of time left, so the ring is full at the start of
  // each round of 12 seconds.
  ringImage.fillMethod = platform::Image::FillMethod::Radial;
  director.clockFill = &ringImage;
  // Covers the ring's middle: with insets of 10 and 28 in a 150 clock, the ring is 130 across and
  // the face 94, which leaves a band 18 wide.
  auto& inner = Fill(world, "Clock Face", clock.transform(), 28);
  Paint(inner, kNavy, "builtin/circle");
  auto& digits = Fill(world, "Clock Digits", clock.transform(), 0);
  // The starting text matches the director's clockSeconds; its first Update overwrites it.
  director.clockText = &Label(digits, "12", 62, white);
  // The reference was filled on the line above, so it can be dereferenced here. The font is set
  // after Caption has dressed the text, so this choice is the one that stays.
  Caption(*director.clockText.Get(), 0).font = platform::UiStyle::Font::Display;

  // The answer panel.
  auto& panel = Element(world, "Answer Panel", canvas, {0.5f, 0}, {0, 50}, {1000, 520}, {0.5f, 0});
  Paint(panel, white);
  Rounded(panel, 54, 34).shadowOffset = Vec2(0, -14);
  auto& question = Element(world, "Question", panel.transform(), {0.5f, 1}, {0, -40}, {920, 90}, {0.5f, 1});
  Label(question, "Which country's flag is this?", 52, kNavy);
  auto& flagImage = Element(world, "Question Flag", panel.transform(), {0, 1}, {50, -145}, {220, 150}, {0, 1});
  Paint(flagImage, white, "countries/flags/large/jp.png").preserveAspect = true;
  Rounded(flagImage, 16, 12);

  // Starts at 310, which is 40 past the flag's right edge at 50 + 220 = 270, and ends at 950,
  // which leaves the same margin of 50 on the right of the 1000 wide panel as on the left.
  auto& fieldRect = Element(world, "Answer Field", panel.transform(), {0, 1}, {310, -140}, {640, 160}, {0, 1});
  Paint(fieldRect, Color::Rgb(0xEEF2FB));
  auto& fieldStyle = Rounded(fieldRect, 36);
  fieldStyle.outlineWidth = 5;
  fieldStyle.outlineColor = Color::Rgb(0xC5D0EE);
  auto& field = fieldRect.gameObject().AddComponent<platform::InputField>();
  field.characterLimit = 20;
  field.placeholder = "Type your answer";
  auto& fieldText = Fill(world, "Text", fieldRect.transform(), 30);
  auto& typed = Label(fieldText, "", 64, kNavy, platform::TextAlignment::MiddleLeft);
  // Keeps a long answer on one line inside the field.
  typed.wordWrap = false;
  auto& fieldHint = Fill(world, "Placeholder", fieldRect.transform(), 30);
  // The label is left empty because the words are given to the field as `placeholder`, and the
  // field is given this text component below.
  Label(fieldHint, "", 56, Color::Rgb(0x9AA6C8), platform::TextAlignment::MiddleLeft).wordWrap = false;
  field.textComponent = &typed;
  field.placeholderComponent = fieldHint.gameObject().GetComponent<platform::Text>();
  // Follows the wiring of both text components. It shows a half-typed answer, within the limit of
  // 20, without raising the change event.
  field.SetTextWithoutNotify("JAPA");
  director.answerField = &field;

  // Anchored to the field's top right corner and pushed 20 further out both ways, so the badge
  // overlaps the corner instead of covering the typed text.
  auto& tick = Element(world, "Right Badge", fieldRect.transform(), {1, 1}, {20, 20}, {80, 80}, {1, 1});
  Paint(tick, Color::Rgb(0x3BCB6B), "builtin/circle");
  auto& tickMark = Fill(world, "Tick", tick.transform(), 14);
  Paint(tickMark, white, "builtin/tick");

  auto& go = Element(world, "Go Button", panel.transform(), {0.5f, 0}, {0, 36}, {440, 150}, {0.5f, 0});
  Paint(go, Color::Rgb(0x3BCB6B));
  Rounded(go, 48, 14, 0.28f).shadowOffset = Vec2(0, -10);
  go.gameObject().AddComponent<platform::Button>();
  go.gameObject().AddComponent<quizdown::ButtonPressScale>().pressedScale = 0.9f;
  // The label is an element of its own because the button already carries a style for its corners
  // and shadow, while the caption needs another for its rim.
  auto& goLabel = Fill(world, "Label", go.transform(), 0);
  auto& goText = Label(goLabel, "<swing>GO!</swing>", 92, white);
  Caption(goText, 7).outlineColor = Color::Rgb(0x1E7A3E);
}

// The order matters: the focus has to exist before the contestants are built, since that step
// places it, and the director comes from that step before the interface can be attached to it.
void BuildShowcase(platform::World& world) {
  BuildWorld(world);
  auto& focus = world.CreateObject("Camera Focus");
  ShowcaseDirector& director = BuildContestants(world, focus.transform());
  BuildCameras(world, focus.transform());
  BuildInterface(world, director);
}

}  // namespace

// Registers the builder under the name that StartScene falls back to; the scene itself is not
// built here.
void RegisterShowcaseScene(platform::World& world) { world.registry().AddScene(kShowcaseScene, BuildShowcase, "SHOWCASE"); }

}  // namespace scenes
