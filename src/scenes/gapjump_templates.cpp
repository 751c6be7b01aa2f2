#include "scenes/gapjump_templates.h"

#include "levels/dash/finish.h"
#include "levels/gapjump/gap_behavior.h"
#include "levels/gapjump/gapjump_ai_controller.h"
#include "levels/gapjump/gapjump_player_controller.h"
#include "levels/gapjump/question_panel_show.h"
#include "match/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/visibility_group.h"
#include "platform/ui/world_text.h"
#include "presentation/player_nameplate.h"
#include "presentation/verdict_mark.h"
#include "scenes/contestant_parts.h"
#include "scenes/dash_templates.h"
#include "scenes/scene_kit.h"

namespace scenes::gapjump {

namespace {

using platform::Color;
using platform::GameObject;
using kit::Child;
using kit::Volume;
using platform::MeshKind;
using platform::Vec2;
using platform::Vec3;
using kit::Shape;

// The look.
const Color kEdge = Color::Rgb(0xFF7B54);  // the lip at the gap
const Color kStopLine = Color::Rgb(0xFFFFFF);
const Color kInk = Color::Rgb(0x1B2340);
const Color kRight = Color::Rgb(0x1E9E5A);
const Color kPanel = Color::Rgb(0xFFFFFF);
const Color kField = Color::Rgb(0xEEF2FB);
const Color kFieldRim = Color::Rgb(0x5B5FEF);
const Color kHint = Color::Rgb(0x8A96BC);

constexpr float kTrackMid = (kTrackLeft + kTrackRight) / 2;
constexpr float kTrackWidth = kTrackRight - kTrackLeft;
constexpr float kVolumeHeight = 3;

// The question panel, on the 1080-wide canvas: under the round display at the top and above where a
// phone's keyboard comes up, so the question, the field and the runner all stay in sight.
constexpr float kPanelTop = -350;  // from the top of the canvas, below the place and progress bar
const Vec2 kPanelSize{1000, 560};
constexpr float kQuestionSize = 58;
constexpr float kAnswerSize = 76;
constexpr float kHintSize = 50;
// The tick or cross left of the feedback word.
constexpr float kFeedbackMarkX = -230;
constexpr float kFeedbackMarkSize = 64;
constexpr int kPanelSortOrder = 5;  // over the round display, under the end panel's later canvases

// Runners.
constexpr float kRunnerMass = 1;  // with the jump impulse: 8.5 forward and 5.8 up, a leap of about 10

// The segment's underside stops short of both of its ends by half of this.
constexpr float kUndersideTrim = 0.6f;

// The low trigger a jumping runner comes down into, tagged for the runners.
GameObject& LandingTrigger(GameObject& parent, float z0) {
  GameObject& land = Child(parent, "Jump Land Hitbox");
  land.SetTag(quizdown::GapJumpRunner::landTag);
  Volume(land, {kTrackMid, kLandingHeight / 2, z0 + kLandingDepth / 2}, {kTrackWidth, kLandingHeight, kLandingDepth}, true);
  return land;
}

platform::Text& Text(platform::UiRect& rect, const std::string& text, float size, Color color,
                     platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter) {
  auto& label = kit::Label(rect, text, size, color, alignment);
  label.SetPlainText(text);
  return label;
}

// The question panel on its own canvas: the question, the answer field showing what is typed, a hint.
void QuestionPanel(GameObject& root, quizdown::GapBehavior& segment) {
  platform::World& w = root.world();
  GameObject& canvasObject = Child(root, "Question Canvas");
  canvasObject.AddComponent<platform::Canvas>().sortOrder = kPanelSortOrder;

  auto& panel = kit::Element(w, "Question Panel", canvasObject.transform(), {0.5f, 1}, {0, kPanelTop}, kPanelSize, {0.5f, 1});
  kit::Paint(panel, kPanel);
  // A rim rather than a soft shadow: a blurred shadow this big costs a phone's GPU a fifth of its frame.
  auto& frame = kit::Rounded(panel, 48);
  frame.outlineWidth = 5;
  frame.outlineColor = kFieldRim;
  panel.gameObject().AddComponent<platform::VisibilityGroup>();
  segment.animQuestion = &panel.gameObject().AddComponent<platform::Animator>();
  panel.gameObject().AddComponent<quizdown::QuestionPanelShow>();

  auto& question = kit::Element(w, "Question", panel.transform(), {0.5f, 1}, {0, -34}, {920, 230}, {0.5f, 1});
  segment.questionText = &Text(question, "", kQuestionSize, kInk);
  segment.questionText->mustRead = true;
  kit::Legible(*segment.questionText);
  question.gameObject().GetComponent<platform::Text>()->raycastTarget = false;

  auto& fieldRect = kit::Element(w, "Answer Field", panel.transform(), {0.5f, 1}, {0, -290}, {900, 150}, {0.5f, 1});
  kit::Paint(fieldRect, kField);
  auto& rim = kit::Rounded(fieldRect, 36);
  rim.outlineWidth = 6;
  rim.outlineColor = kFieldRim;
  auto& field = fieldRect.gameObject().AddComponent<platform::InputField>();
  field.placeholder = "Type the answer";
  auto& typedRect = kit::Fill(w, "Typed Answer", fieldRect.transform(), 28);
  auto& typed = Text(typedRect, "", kAnswerSize, segment.cNormalText);
  typed.wordWrap = false;
  kit::Legible(typed);
  auto& hintRect = kit::Fill(w, "Placeholder", fieldRect.transform(), 28);
  Text(hintRect, "", kHintSize, kHint).wordWrap = false;
  field.textComponent = &typed;
  field.placeholderComponent = hintRect.gameObject().GetComponent<platform::Text>();
  segment.answerInputFieldObj = &fieldRect.gameObject();
  segment.ifAnswer = &field;
  segment.tAnswer = &typed;

  auto& note = kit::Element(w, "Hint", panel.transform(), {0.5f, 0}, {0, 26}, {920, 80}, {0.5f, 0});
  Text(note, "The right answer jumps at once", 40, kHint);

  // Each word with its tick or cross, so the colour is never all that tells them apart.
  auto feedback = [&](const char* name, const char* word, Color colour, const char* mark) -> platform::UiRect& {
    auto& rect = kit::Element(w, name, panel.transform(), {0.5f, 0}, {0, 26}, {920, 80}, {0.5f, 0});
    Text(rect, word, 56, colour).mustRead = true;
    auto& icon = kit::Element(w, "Mark", rect.transform(), {0.5f, 0.5f}, {kFeedbackMarkX, 0}, Vec2(kFeedbackMarkSize));
    kit::Paint(icon, colour, mark).preserveAspect = true;
    rect.gameObject().SetActive(false);
    return rect;
  };
  auto& good = feedback("Good Text", "RIGHT!", kRight, quizdown::VerdictMark::kTick);
  auto& bad = feedback("Bad Text", "TRY AGAIN", Color::Rgb(0xD64545), quizdown::VerdictMark::kCross);
  segment.goodText = &good.gameObject();
  segment.badText = &bad.gameObject();
  segment.hintText = &note.gameObject();

  // The field's events, bound as scene data.
  platform::Ref<quizdown::GapBehavior> toSegment(&segment);
  field.onValueChanged.AddListener([toSegment](const std::string& input) {
    if (toSegment) toSegment->OnAnswerInputUpdated(input);
  });
  field.onDeselect.AddListener([toSegment](const std::string& input) {
    if (toSegment) toSegment->OnDeselect(input);
  });
}

void BuildSegment(GameObject& root) {
  platform::World& w = root.world();
  auto& segment = root.AddComponent<quizdown::GapBehavior>();
  segment.length = kSegmentLength;
  segment.cNormalText = kInk;
  segment.cCorrectText = kRight;
  const float L = static_cast<float>(kSegmentLength);

  dash::TrackFloor(root, "Track", 0, L, kUndersideTrim);
  // The lip at the gap and a line where the runners stop.
  Shape(w, "Gap Lip", MeshKind::Box, kEdge, {kTrackMid, 0.01f, L - 0.3f}, {kTrackWidth, 0.02f, 0.6f}, &root.transform());
  Shape(w, "Stop Line", MeshKind::Box, kStopLine, {kTrackMid, 0.012f, L - kStopBeforeGap}, {kTrackWidth - 1.0f, 0.02f, 0.25f},
        &root.transform());
  // The stop trigger: on the segment itself, which handles who enters it.
  Volume(root, {kTrackMid, kVolumeHeight / 2, L - kStopBeforeGap + 0.5f}, {kTrackWidth, kVolumeHeight, 1}, true);
  segment.jumpLandHitbox = &LandingTrigger(root, 0);
  QuestionPanel(root, segment);
}

// The course's end: a landing floor where the last jump comes down, then the shared finish line.
void BuildFinish(GameObject& root, int segments) {
  const float landing = FinishLandingZ(segments);
  LandingTrigger(root, landing);
  // The shared finish line's own floor reaches kFinishRunIn back from the line: to the landing exactly.
  root.world().Spawn(dash::kFinishLine, {0, 0, 0}, platform::Quat(1, 0, 0, 0), &root.transform());
  for (platform::Transform* child : root.transform().children())
    if (child->gameObject().GetComponent<quizdown::Finish>()) child->SetLocalPosition({0, 0, landing + kFinishRunIn});
}

// What both runners are made of: the shared contestant body, falling, of a set mass.
platform::CharacterVisual& RunnerBody(GameObject& root) {
  auto& look = ContestantBody(root, kRunnerLayer, true);
  root.GetComponent<platform::Rigidbody>()->mass = kRunnerMass;
  return look;
}

template <typename Runner>
Runner& WireRunner(GameObject& root, platform::CharacterVisual& look) {
  auto& runner = root.AddComponent<Runner>();
  runner.animator = root.GetComponent<platform::Animator>();
  runner.flag = &look;
  runner.rb = root.GetComponent<platform::Rigidbody>();
  runner.bodyCentreY = kRunnerCentreY;
  return runner;
}

void BuildPlayerRunner(GameObject& root) {
  root.SetTag("Player");
  auto& look = RunnerBody(root);
  look.isPlayer = true;
  look.eyeStyle = platform::CharacterVisual::EyeStyle::Determined;
  WireRunner<quizdown::GapJumpPlayerController>(root, look);
  PlayerNameTag(root);
}

void BuildAiRunner(GameObject& root) {
  root.SetTag("AI");
  auto& look = RunnerBody(root);
  WireRunner<quizdown::GapJumpAiController>(root, look).nameText = &Nameplate(root, Color::Rgb(0xFFFFFF));
}

}  // namespace

std::string FinishTemplate(int segments) { return "Gap Jump Finish " + std::to_string(segments); }

float FinishLandingZ(int segments) {
  // The next segment would start at segments x (length + gap); the director puts the finish at
  // segments x length + the finish gap.
  const float n = static_cast<float>(segments);
  return n * kGapLength - quizdown::GameManager::gapJumpFinishGap;
}

void RegisterGapJumpTemplates(platform::World& world, int maxSegments) {
  auto& registry = world.registry();
  registry.AddTemplate(kSegment, BuildSegment);
  for (int n = 1; n <= maxSegments; ++n)
    registry.AddTemplate(FinishTemplate(n), [n](GameObject& root) { BuildFinish(root, n); });
  registry.AddTemplate(kPlayerRunner, BuildPlayerRunner);
  registry.AddTemplate(kAiRunner, BuildAiRunner);
}

}  // namespace scenes::gapjump
