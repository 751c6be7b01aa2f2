#include "scenes/rapid_fire_scenes.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "levels/rapidfire/answer_board_motion.h"
#include "levels/rapidfire/rapid_fire_ai_controller.h"
#include "levels/rapidfire/rapid_fire_behavior.h"
#include "levels/rapidfire/rapid_fire_camera_focus.h"
#include "levels/rapidfire/rapid_fire_height_ladder.h"
#include "levels/rapidfire/rapid_fire_pedestal.h"
#include "levels/rapidfire/rapid_fire_player_controller.h"
#include "levels/rapidfire/rapid_fire_question_board.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "platform/animation/animator.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/sky_gradient.h"
#include "platform/graphics/ui_style.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/visibility_group.h"
#include "platform/ui/world_text.h"
#include "presentation/camera_orbit_target.h"
#include "presentation/verdict_mark.h"
#include "scenes/level_scene_base.h"
#include "scenes/rapid_fire_templates.h"
#include "scenes/scene_kit.h"

namespace scenes {

namespace {

using platform::Color;
using platform::GameObject;
using platform::MeshKind;
using platform::Vec2;
using platform::Vec3;

// ---- Tuning ----
// The field: three AIs and the player, four players left in the final. The AIs' odds, thinking time and
// step are theirs by rule; what the scene decides is how many stand against the player. With three, an
// always-right player (about nine answers in the 30 s) clears the best of three AIs that are right half
// the time on about five answers each, while a player guessing among four answers almost never climbs
// past the AIs' best.
constexpr int kOpponents = 3;
// The final asks only the easiest questions. The AIs' odds fall steeply with difficulty (half right on
// the easiest, about one in eight on the hardest); over the whole bank they are right about a third of
// the time, so all three often end on the ground, where a tie goes to the player and a player who taps
// at random wins about a quarter of finals. On easy questions that is about one in eight, while a player
// who knows the answers still wins nearly every final: the final is won by knowing, not by luck.
constexpr int kHardestQuestionDifficulty = 1;
// Side by side on the stage, facing the audience (+z). The player stands second from the row's end, so
// the view centred on the row shows both neighbours; the spacing leaves room for a grown contestant.
const float kContestantX[] = {-4.2f, -1.4f, 1.4f, 4.2f};
constexpr int kPlayerSlot = 1;
constexpr float kRowZ = 0;

// Cameras. Play's camera keeps the player's feet 0.9 above the middle of the view, so the contestant
// and its name stand in the band between the goal line and the board, 16 units in front of the row
// (all four fit across a portrait screen); the finish camera
// circles closer. Play's camera draws back by 0.8 of each size step the player grows, so a grown
// contestant with its name still fits between the clock and the board; the finish camera by the whole.
constexpr float kFocusBelow = 0.9f;
constexpr float kZoomPerSize = 0.8f;
const Vec3 kMainOffset{0, 2.2f, 16};
const Vec3 kFinishOffset{0, 1.5f, 8};
constexpr float kFinishLookUp = 1.0f;  // the finish camera aims this far above the feet, per size
const Vec3 kIntroCameraPosition{0, 7, 24};
const Vec3 kIntroCameraEuler{12, 180, 0};
constexpr float kFollowDamping = 0.25f;  // real seconds: the rise is smooth, not a jolt

// Height marks every step of the player's up to this many.
constexpr int kMarkedSteps = 12;

// The interface, canvas units. The clock sits under the round caption, the goal line under it; the board
// takes the lower part of the screen and slides away between questions.
constexpr float kTimeBarY = -175;
const Vec2 kTimeBarSize{820, 56};
constexpr float kTimeCaptionY = -252;
constexpr float kTimeCaptionSize = 62;
constexpr float kReadyCaptionY = -330;
constexpr float kBoardY = 40;
// The judged answer's tick or cross and word, above the board for a little over the flash.
constexpr float kVerdictGap = 24;
const Vec2 kVerdictSize{440, 120};
constexpr float kVerdictSeconds = 0.9f;
constexpr float kBoardWidth = 1020;
constexpr float kQuestionSize = 58;
constexpr float kAnswerSize = 50;
constexpr float kLetterSize = 60;
// On a landscape screen the board lies along the bottom: the question across, the four answers in a row.
constexpr float kWideAnswerWidth = 455, kWideAnswerHeight = 180;
const Vec2 kWideAnswerSize{kWideAnswerWidth, kWideAnswerHeight};
constexpr float kWideGap = 20;
constexpr float kWideQuestionHeight = 200;
constexpr float kWideBoardWidth = 4 * kWideAnswerWidth + 3 * kWideGap;
constexpr float kWideBoardHeight = kWideQuestionHeight + kWideGap + kWideAnswerHeight;
// The height gauge at the right edge, between the goal line and the board: a lane per contestant in
// stage order, its top at least eight of the player's steps up.
constexpr float kLadderTopY = -420;       // from the top of the canvas
constexpr float kLadderBottomGap = 60;    // above the board
constexpr float kLadderLane = 34;
constexpr float kLadderMarker = 40;
constexpr float kLadderPlayerMarker = 50;
constexpr float kLadderScoreSize = 38;
constexpr float kLadderMinTopSteps = 8;

// Colours. The four slots wear colours that stay apart for every kind of colour vision, and each slot is
// lettered too; right and wrong flash bluish green and vermilion, which differ in lightness as well.
const unsigned kSlotColours[] = {0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442};
const char* const kSlotLetters[] = {"A", "B", "C", "D"};
const Color kCorrect = Color::Rgb(0x009E73);
const Color kWrong = Color::Rgb(0xD55E00);
const Color kInk = Color::Rgb(0x1B2340);
const Color kCard = Color::Rgb(0xFFFFFF);
const Color kBarBack = Color::Rgb(0x1B2340, 0.7f);
constexpr unsigned kPlayerColour = 0xFF7B3A;
constexpr unsigned kAiColours[] = {0x3D8BFF, 0xB86BFF, 0x43C46B};
constexpr platform::CharacterVisual::EyeStyle kAiEyes[] = {platform::CharacterVisual::EyeStyle::Happy,
                                                             platform::CharacterVisual::EyeStyle::Round,
                                                             platform::CharacterVisual::EyeStyle::Sleepy};

enum class BoardLayout { TwoByTwo, Column };
enum class Stage { Studio, Sky };

struct RapidFireScene {
  const char* name;
  Stage stage;
  BoardLayout layout;
};
constexpr RapidFireScene kScenes[] = {{kRapidFireStudioScene, Stage::Studio, BoardLayout::TwoByTwo},
                                      {kRapidFireSkyScene, Stage::Sky, BoardLayout::Column}};

// ---- The stage ----

void HeightMark(platform::World& w, int step, float x, float z, float width, Color color, Color numberColor) {
  const float y = static_cast<float>(step) * quizdown::RapidFirePlayerController::moveUpAmountValue;
  kit::Shape(w, "Height Mark", MeshKind::Box, color, {x, y, z}, {width, 0.12f, 0.1f});
  GameObject& number = w.CreateObject("Height Number");
  number.transform().SetPosition({x - width / 2 - 0.6f, y, z});
  auto& text = number.AddComponent<platform::WorldText>();
  text.SetPlainText(std::to_string(step));
  text.fontSize = 0.8f;
  text.color = numberColor;
}

void BuildStudio(platform::World& w) {
  GameObject& environment = w.CreateObject("Environment");
  auto& sky = environment.AddComponent<platform::SkyGradient>();
  sky.zenith = Color::Rgb(0x140C33);
  sky.horizon = Color::Rgb(0x3A2A7A);
  sky.ground = Color::Rgb(0x221650);
  auto& light = environment.AddComponent<platform::Lighting>();
  light.sunDirection = glm::normalize(Vec3(0.2f, -0.7f, -0.7f));
  light.ambientSky = Color::Rgb(0xC9B8FF);
  light.fogStart = 60;
  light.fogEnd = 220;
  // The stage floor with a lit rim, and the wall behind with a mark at every step.
  kit::Shape(w, "Stage", MeshKind::RoundedBox, Color::Rgb(0x2B2F77), {0, -0.6f, 0.5f}, {16, 1.2f, 8}).cornerRadius = 0.4f;
  kit::Shape(w, "Stage Rim", MeshKind::RoundedBox, Color::Rgb(0xFFC83D), {0, -0.55f, 4.45f}, {16.2f, 0.3f, 0.2f});
  kit::Shape(w, "Back Wall", MeshKind::Box, Color::Rgb(0x362A85), {0, 32, -3.5f}, {22, 68, 0.4f});
  for (int step = 1; step <= kMarkedSteps; ++step)
    HeightMark(w, step, 0, -3.2f, 18, Color::Rgb(0x8F7BFF), Color::Rgb(0xFFFFFF));
  for (int side = -1; side <= 1; side += 2) {
    const float x = static_cast<float>(side) * 9.5f;
    kit::Shape(w, "Light Tower", MeshKind::RoundedBox, Color::Rgb(0x4A3DB0), {x, 32, -2.6f}, {1.2f, 68, 1.2f});
    for (int i = 0; i < kMarkedSteps; ++i)
      kit::Shape(w, "Lamp", MeshKind::Sphere, i % 2 == 0 ? Color::Rgb(0xFFE14D) : Color::Rgb(0xFF5C8A),
                 {x, 2.7f + 5.4f * static_cast<float>(i), -1.9f}, Vec3(0.7f))
          .material()
          .shader = "unlit";
  }
}

void BuildSky(platform::World& w) {
  GameObject& environment = w.CreateObject("Environment");
  environment.AddComponent<platform::SkyGradient>();
  auto& light = environment.AddComponent<platform::Lighting>();
  light.fogStart = 60;
  light.fogEnd = 240;
  // A floating island for a stage, a pole with a flag of marks at each end, and clouds at every height.
  kit::Shape(w, "Island", MeshKind::RoundedBox, Color::Rgb(0x9EE6C8), {0, -0.8f, 0.5f}, {15, 1.6f, 8}).cornerRadius = 0.8f;
  kit::Shape(w, "Island Rock", MeshKind::Sphere, Color::Rgb(0xC9A27A), {0, -2.6f, 0.5f}, {13, 3.5f, 7});
  for (int side = -1; side <= 1; side += 2) {
    const float x = static_cast<float>(side) * 7.6f;
    kit::Shape(w, "Pole", MeshKind::Cylinder, Color::Rgb(0xFFFFFF), {x, 33, -1.5f}, {0.35f, 66, 0.35f});
    for (int step = 1; step <= kMarkedSteps; ++step)
      HeightMark(w, step, x - static_cast<float>(side) * 0.6f, -1.5f, 1.2f, Color::Rgb(0xFF9F1C), Color::Rgb(0x1B2340));
  }
  for (int i = 0; i < 14; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const Vec3 at{side * (12.0f + static_cast<float>(i % 3) * 3), 4.0f * static_cast<float>(i) - 6, -10.0f - static_cast<float>(i % 4) * 4};
    kit::Shape(w, "Cloud", MeshKind::Sphere, Color::Rgb(0xFFFFFF), at, {5, 2.4f, 3});
    kit::Shape(w, "Cloud", MeshKind::Sphere, Color::Rgb(0xFFFFFF), at + Vec3(2.4f, -0.3f, 0.4f), {3.4f, 2, 2.6f});
  }
}

// ---- The board ----

platform::Button& AnswerButton(platform::World& w, platform::Transform& board, int slot, Vec2 position, Vec2 size,
                               quizdown::RapidFireQuestionBoard& qb) {
  auto& rect = kit::Element(w, std::string("Answer ") + kSlotLetters[slot], board, {0.5f, 0}, position, size, {0.5f, 0});
  kit::Paint(rect, kCard);
  kit::Rounded(rect, 28, 14, 0.12f);
  auto& button = rect.gameObject().AddComponent<platform::Button>();
  platform::Ref<quizdown::RapidFireQuestionBoard> boardRef(&qb);
  button.AddListener([boardRef, slot] {
    if (boardRef) boardRef->OnAnswerSelected(slot);
  });
  // The slot's letter on a badge in its colour, told apart by letter and place as well as by colour.
  auto& badge = kit::Element(w, "Letter Badge", rect.transform(), {0, 0.5f}, {24, 0}, {96, 96}, {0, 0.5f});
  kit::Paint(badge, Color::Rgb(kSlotColours[slot])).raycastTarget = false;
  // A white rim keeps the badge apart from its button when that flashes the badge's own colour.
  auto& rim = kit::Rounded(badge, 24);
  rim.outlineWidth = 6;
  rim.outlineColor = kCard;
  auto& letter = kit::Label(kit::Fill(w, "Letter", badge.transform()), kSlotLetters[slot], kLetterSize, kInk);
  letter.gameObject().AddComponent<platform::UiStyle>().font = platform::UiStyle::Font::Display;
  auto& area = kit::Fill(w, "Answer Text", rect.transform(), 12);
  area.SetOffsetMin({136, area.offsetMin().y});
  auto& text = kit::Label(area, "", kAnswerSize, kInk);
  text.mustRead = true;
  auto& style = kit::Legible(text);
  // A thin dark rim: the letters read on the white card and, white, on a button flashing green or red; a
  // thicker one would close the legible face's gaps between letters.
  style.outlineWidth = 2;
  style.outlineColor = kInk;
  qb.answerButtons.emplace_back(&button);
  qb.answerTexts.emplace_back(&text);
  return button;
}

quizdown::RapidFireQuestionBoard& BuildBoard(platform::World& w, platform::Transform& canvas, BoardLayout layout) {
  const bool grid = layout == BoardLayout::TwoByTwo;
  // Two rows of two tall buttons, or one column of four wide ones.
  const Vec2 buttonSize = grid ? Vec2(500, 250) : Vec2(kBoardWidth, 140);
  const float gap = grid ? 20 : 16;
  const float buttonsHeight = grid ? 2 * buttonSize.y + gap : 4 * buttonSize.y + 3 * gap;
  const float questionHeight = grid ? 300 : 260;
  const float height = buttonsHeight + gap + questionHeight;

  auto& rect = kit::Element(w, "Answer Board", canvas, {0.5f, 0}, {0, kBoardY}, {kBoardWidth, height}, {0.5f, 0});
  rect.SetLandscapePlace({0.5f, 0}, {0, kBoardY}, Vec2(kWideBoardWidth, kWideBoardHeight));
  GameObject& go = rect.gameObject();
  auto& board = go.AddComponent<quizdown::RapidFireQuestionBoard>();
  board.animator = &go.AddComponent<platform::Animator>();
  board.cCorrect = kCorrect;
  board.cWrong = kWrong;
  auto& group = go.AddComponent<platform::VisibilityGroup>();
  group.Hide();
  auto& motion = go.AddComponent<quizdown::AnswerBoardMotion>();
  motion.animator = board.animator;
  motion.group = &group;
  motion.rect = &rect;
  motion.shownY = kBoardY;

  auto& question = kit::Element(w, "Question Card", rect.transform(), {0.5f, 1}, {0, 0}, {kBoardWidth, questionHeight}, {0.5f, 1});
  question.SetLandscapePlace({0.5f, 1}, {0, 0}, Vec2(kWideBoardWidth, kWideQuestionHeight));
  // Opaque: the names of the contestants behind would show through.
  kit::Paint(question, Color::Rgb(0x24306B));
  kit::Rounded(question, 36, 18);
  auto& questionText = kit::Label(kit::Fill(w, "Question", question.transform(), 28), "", kQuestionSize, Color::Rgb(0xFFFFFF));
  kit::Caption(questionText, 6);
  kit::Legible(questionText);
  questionText.mustRead = true;
  board.tCurrentQuestion = &questionText;

  for (int slot = 0; slot < quizdown::RapidFireQuestionBoard::answerSlots; ++slot) {
    Vec2 at;
    if (grid) {
      const int column = slot % 2;
      const int row = slot / 2;  // 0 on top
      at = {(column == 0 ? -1.0f : 1.0f) * (buttonSize.x + gap) / 2, static_cast<float>(1 - row) * (buttonSize.y + gap)};
    } else {
      at = {0, static_cast<float>(3 - slot) * (buttonSize.y + gap)};
    }
    platform::Button& button = AnswerButton(w, rect.transform(), slot, at, buttonSize, board);
    const float across = (static_cast<float>(slot) - 1.5f) * (kWideAnswerSize.x + kWideGap);
    button.gameObject().GetComponent<platform::UiRect>()->SetLandscapePlace({0.5f, 0}, {across, 0}, kWideAnswerSize);
  }
  // Over the stage, just above the board, where the answer given stays judged while the board turns over.
  board.verdict = &kit::Verdict(w, "Verdict", canvas, {0.5f, 0}, {0, kBoardY + height + kVerdictGap}, kVerdictSize);
  board.verdict->gameObject().GetComponent<platform::UiRect>()->SetLandscapePlace(
      {0.5f, 0}, {0, kBoardY + kWideBoardHeight + kVerdictGap}, kVerdictSize);
  board.verdict->cRight = kCorrect;
  board.verdict->cWrong = kWrong;
  board.verdict->showSeconds = kVerdictSeconds;
  return board;
}

// The clock under the round caption: a bar that empties and turns from green to red, and its caption.
void BuildClock(platform::World& w, platform::Transform& canvas, quizdown::RapidFireBehavior& round) {
  auto& bar = kit::Element(w, "Time Bar", canvas, {0.5f, 1}, {0, kTimeBarY}, kTimeBarSize);
  kit::Paint(bar, kBarBack).raycastTarget = false;
  kit::Rounded(bar, 28);
  auto& fillRect = kit::Fill(w, "Time Fill", bar.transform(), 6);
  auto& fill = kit::Paint(fillRect, Color::Rgb(0x4CD964));
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  fill.raycastTarget = false;
  kit::Rounded(fillRect, 22);
  auto& caption = kit::Label(kit::Element(w, "Time Left", bar.transform(), {0.5f, 0.5f}, {0, kTimeCaptionY - kTimeBarY}, {900, 90}),
                             "", kTimeCaptionSize, Color::Rgb(0xFFFFFF));
  kit::Caption(caption);
  caption.mustRead = true;
  round.timeBar = &bar.gameObject();
  round.iTimeFill = &fill;
  round.tTimeLeft = &caption;
  round.timeBarGradient = platform::ColorGradient({{0, Color::Rgb(0xE5484D)}, {0.5f, Color::Rgb(0xFFC83D)}, {1, Color::Rgb(0x4CD964)}});
}

// The gauge: a lane for each contestant in the order given, each with a marker in the contestant's colour
// showing its score; the player's is larger and ringed in white.
void BuildHeightLadder(platform::World& w, platform::Transform& canvas, float bottomY,
                       const std::vector<quizdown::RapidFireContestant*>& contestants,
                       const quizdown::RapidFireContestant* player) {
  auto& ladder = w.CreateObject("Height Ladder", &canvas).AddComponent<quizdown::RapidFireHeightLadder>();
  auto& track = ladder.gameObject().AddComponent<platform::UiRect>();
  track.anchorMin = {1, 0};
  track.anchorMax = {1, 1};
  track.pivot = {1, 0};
  const float width = kLadderLane * static_cast<float>(contestants.size()) + 8;
  track.SetOffsetMin({-width - 10, bottomY});
  track.SetOffsetMax({-10, kLadderTopY});
  kit::Paint(track, Color::Rgb(0x1B2340, 0.25f)).raycastTarget = false;  // the stage shows through
  kit::Rounded(track, 24);
  ladder.track = &track;
  ladder.minTop = kLadderMinTopSteps * quizdown::RapidFirePlayerController::moveUpAmountValue;
  for (size_t i = 0; i < contestants.size(); ++i) {
    quizdown::RapidFireContestant* c = contestants[i];
    if (!c || !c->smr) continue;
    const bool isPlayer = c == player;
    const float size = isPlayer ? kLadderPlayerMarker : kLadderMarker;
    const float x = 4 + kLadderLane * (static_cast<float>(i) + 0.5f);
    auto& marker = kit::Element(w, "Marker", track.transform(), {0, 0}, {x, 0}, {size, size}, {0.5f, 0.5f});
    kit::Paint(marker, c->smr->bodyColor).raycastTarget = false;
    auto& style = kit::Rounded(marker, size / 2);
    if (isPlayer) {
      style.outlineWidth = 6;
      style.outlineColor = Color::Rgb(0xFFFFFF);
    }
    auto& score = kit::Label(kit::Fill(w, "Score", marker.transform()), "0", kLadderScoreSize, Color::Rgb(0xFFFFFF));
    kit::Caption(score, 5);
    ladder.lanes.push_back({c, &marker, &score});
  }
}

// ---- The contestants ----

quizdown::RapidFireContestant* Place(platform::World& w, const char* templateName, float x, unsigned colour,
                                     platform::Color pedestalColour) {
  GameObject* go = w.Spawn(templateName, {x, 0, kRowZ});
  auto* contestant = go ? go->GetComponent<quizdown::RapidFireContestant>() : nullptr;
  if (!contestant) return nullptr;
  // Bare heads: the winner's crown goes there.
  if (contestant->smr) contestant->smr->bodyColor = Color::Rgb(colour);
  auto& column = kit::Shape(w, "Pedestal", MeshKind::RoundedBox, pedestalColour, {x, 0, kRowZ}, Vec3(1));
  column.cornerRadius = 0.12f;
  column.gameObject().AddComponent<quizdown::RapidFirePedestal>().contestant = &go->transform();
  return contestant;
}

void BuildRapidFire(platform::World& w, const RapidFireScene& scene) {
  AddLevelSceneManagers(w);
  if (scene.stage == Stage::Studio)
    BuildStudio(w);
  else
    BuildSky(w);

  auto& round = w.CreateObject("Rapid Fire Round").AddComponent<quizdown::RapidFireBehavior>();
  KeepNamesUncrowded(w);

  auto* player = static_cast<quizdown::RapidFirePlayerController*>(
      Place(w, rapidfire::kPlayerContestant, kContestantX[kPlayerSlot], kPlayerColour, Color::Rgb(0xFFB36B)));
  if (player) {
    round.player = player;
    for (int side = -1; side <= 1; side += 2) {
      GameObject& cannon = w.CreateObject("Confetti Cannon", &player->transform());
      cannon.transform().SetLocalPosition({static_cast<float>(side) * 1.1f, 0.4f, 0.6f});
      auto& confetti = cannon.AddComponent<platform::ParticleEffect>();
      confetti.kind = "confetti";
      confetti.duration = 2.5f;
      round.confettiCannons.emplace_back(&confetti);
    }
  }
  int ai = 0;
  for (int slot = 0; slot < static_cast<int>(std::size(kContestantX)) && ai < kOpponents; ++slot) {
    if (slot == kPlayerSlot) continue;
    const unsigned colour = kAiColours[static_cast<size_t>(ai) % std::size(kAiColours)];
    auto* contestant = static_cast<quizdown::RapidFireAiController*>(
        Place(w, rapidfire::kAiContestant, kContestantX[slot], colour, Color::Rgb(colour)));
    if (contestant) {
      contestant->gameObject().SetName("Contestant " + std::to_string(ai + 1));
      if (contestant->smr) contestant->smr->eyeStyle = kAiEyes[static_cast<size_t>(ai) % std::size(kAiEyes)];
      round.ais.emplace_back(contestant);
    }
    ++ai;
  }

  LevelSceneSetup setup;
  setup.levelType = quizdown::LevelType::RAPIDFIRE;
  setup.questionType = quizdown::QuestionManager::QuestionType::MULTI_CHOICE;
  setup.levelKind = &round;
  setup.introCameraPosition = kIntroCameraPosition;
  setup.introCameraEuler = kIntroCameraEuler;
  const LevelSceneParts parts = BuildLevelSceneBase(w, setup);
  if (parts.director) parts.director->hardestQuestionDifficulty = kHardestQuestionDifficulty;

  // The board on a canvas of its own under the round display, so the tutorial card and the end panel
  // cover it; the clock and the gauge join the round display's layer, which shows when the intro ends.
  GameObject& canvas = w.CreateObject("Board Canvas");
  canvas.AddComponent<platform::Canvas>().sortOrder = -1;
  // The answers stay clear of the screen's bars and rounded corners.
  auto& safe = kit::Fill(w, "Safe Area", canvas.transform());
  safe.insideSafeArea = true;
  round.questionBoard = &BuildBoard(w, safe.transform(), scene.layout);
  platform::Transform& hud =
      parts.director && parts.director->gameUiLayer ? parts.director->gameUiLayer->transform() : canvas.transform();
  BuildClock(w, hud, round);
  // The lanes as the contestants appear on screen: the camera faces the row, so the highest x is leftmost.
  std::vector<quizdown::RapidFireContestant*> onStage;
  for (size_t slot = 0, next = 0; slot < std::size(kContestantX); ++slot)
    if (static_cast<int>(slot) == kPlayerSlot)
      onStage.insert(onStage.begin(), player);
    else if (next < round.ais.size())
      onStage.insert(onStage.begin(), round.ais[next++].Get());
  const float boardTop = kBoardY + round.questionBoard->gameObject().GetComponent<platform::UiRect>()->sizeDelta.y;
  BuildHeightLadder(w, hud, boardTop + kLadderBottomGap, onStage, player);
  // The round caption goes with its backing, so no empty pill stays at the top.
  if (parts.ui && parts.ui->tRoundIndex) {
    platform::Transform* backing = parts.ui->tRoundIndex->transform().parent();
    round.roundText = backing ? &backing->gameObject() : &parts.ui->tRoundIndex->gameObject();
  }
  // The goal line sits under the clock and goes with it when time is up.
  if (parts.director && parts.director->goReadyTexts && round.timeBar)
    if (auto* ready = parts.director->goReadyTexts->GetComponent<platform::UiRect>()) {
      ready->transform().SetParent(&round.timeBar->transform(), false);
      ready->anchorMin = ready->anchorMax = {0.5f, 0.5f};
      ready->pivot = {0.5f, 1};
      ready->anchoredPosition = {0, kReadyCaptionY - kTimeBarY};
    }

  if (!player) return;
  player->vcam = parts.vcamMain;
  auto& focus = w.CreateObject("Camera Focus").AddComponent<quizdown::RapidFireCameraFocus>();
  focus.target = &player->transform();
  focus.stageX = 0;
  focus.below = kFocusBelow;
  focus.zoomPerSize = kZoomPerSize;
  // The finish camera circles the winner's middle, however big it has grown.
  auto& winner = w.CreateObject("Finish Camera Focus").AddComponent<quizdown::RapidFireCameraFocus>();
  winner.target = &player->transform();
  winner.stageX = kContestantX[kPlayerSlot];
  winner.below = -kFinishLookUp;
  winner.zoomPerSize = 1;
  if (parts.vcamMain) {
    parts.vcamMain->follow = &focus.transform();
    parts.vcamMain->lookAt = &focus.transform();
    parts.vcamMain->followDamping = kFollowDamping;
    focus.followers.push_back({parts.vcamMain, kMainOffset});
  }
  if (parts.vcamFinish) {
    parts.vcamFinish->follow = &winner.transform();
    parts.vcamFinish->lookAt = &winner.transform();
    parts.vcamFinish->orbital = true;
    parts.vcamFinish->gameObject().AddComponent<quizdown::CameraOrbitTarget>();
    winner.followers.push_back({parts.vcamFinish, kFinishOffset});
  }
  focus.LateUpdate();  // in place before the first frame's camera pose
  winner.LateUpdate();
}

}  // namespace

void RegisterRapidFireScenes(platform::World& world) {
  rapidfire::RegisterRapidFireTemplates(world);
  for (const RapidFireScene& scene : kScenes)
    world.registry().AddScene(scene.name, [scene](platform::World& w) { BuildRapidFire(w, scene); }, "RAPIDFIRE");
}

}  // namespace scenes
