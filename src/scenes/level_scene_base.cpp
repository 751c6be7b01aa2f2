#include "scenes/level_scene_base.h"

#include <algorithm>
#include <optional>

#include "content/content_error.h"
#include "content/country_loader.h"
#include "match/end_game_panel.h"
#include "match/finish_camera.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "match/intro_level_type_text.h"
#include "match/level_manager.h"
#include "match/progress_bar_fill.h"
#include "match/tutorial_overlay.h"
#include "menu/country_manager.h"
#include "menu/menu_manager.h"
#include "menu/reduced_motion_switch.h"
#include "menu/settings_panel.h"
#include "menu/text_size_switch.h"
#include "platform/animation/animator.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"
#include "presentation/button_press_scale.h"
#include "presentation/fade_once_acted.h"
#include "presentation/hide_on_show.h"
#include "presentation/names_off_text.h"
#include "progression/chest_manager.h"
#include "progression/currency_manager.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_kit.h"
#include "scenes/toast_layer.h"
#include "state/dip.h"
#include "presentation/scene_music.h"
#include "state/sound_cues.h"

namespace scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using quizdown::LevelType;

namespace {

const Color kPanel = Color::Rgb(0x263A8C);
const Color kTrack = Color::Rgb(0x1B2340);
constexpr float kPanelCorner = 36, kButtonCorner = 48;
// The end panel, from the canvas's middle; the win caption's middle this far above the panel's top
// (its letters bounce by about a third of their size).
constexpr float kEndPanelY = -120;
const Vec2 kEndPanelSize{920, 1100};
constexpr float kWinCaptionAbovePanel = 150;
// On a landscape screen the panel is wide and low: the captions across its top, the chest and the coins
// on the left, the buttons on the right.
constexpr float kWideEndPanelY = -130;
const Vec2 kWideEndPanelSize{1500, 760};
constexpr float kWideColumn = 370;  // the columns' middles from the panel's
constexpr float kWideWinCaptionAbovePanel = 130;
// Tall enough for a finger on the narrowest phones (44 CSS pixels where 1080 units span 360).
constexpr float kMenuButtonHeight = 140;
// The how-to-play card: its own panel, so its words never stand on the scene's signs behind them.
const Vec2 kTutorialCardSize{1000, 720}, kWideTutorialCardSize{1500, 600};
const Color kDim{0.02f, 0.03f, 0.08f, 0.72f};
const Color kGold = Color::Rgb(0xFFC83D);
const Color kGreen = Color::Rgb(0x4CD964);
const Color kRed = Color::Rgb(0xFF5A5F);
constexpr float kToastTop = 330;  // canvas units below the top edge: clear of the round caption and place

// Where `go` (made by Element) sits on a landscape canvas: pinned at `anchor`, `size` if given.
void Wide(GameObject& go, Vec2 anchor, Vec2 position, std::optional<Vec2> size = std::nullopt) {
  go.GetComponent<platform::UiRect>()->SetLandscapePlace(anchor, position, size);
}

// An interface element pinned at `anchor` of its parent (its pivot there too), `size` units big.
GameObject& Element(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& go = parent.world().CreateObject(name, &parent.transform());
  auto& rect = go.AddComponent<platform::UiRect>();
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return go;
}

GameObject& Stretched(GameObject& parent, const std::string& name) {
  GameObject& go = parent.world().CreateObject(name, &parent.transform());
  go.AddComponent<platform::UiRect>().SetStretch();
  return go;
}

platform::Text& Label(GameObject& go, const std::string& text, float fontSize, Color color = Color{}) {
  auto& label = go.AddComponent<platform::Text>();
  label.SetRichText(text);
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

platform::Text& Label(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                      const std::string& text, float fontSize, Color color = Color{}) {
  return Label(Element(parent, name, anchor, position, size), text, fontSize, color);
}

platform::Image& Fill(GameObject& go, Color color) {
  auto& image = go.AddComponent<platform::Image>();
  image.color = color;
  return image;
}

// A raised, rounded button that squashes when pressed, its caption in the game's caption look.
platform::Button& MakeButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                             const std::string& caption, Color color) {
  GameObject& go = Element(parent, name, anchor, position, size);
  Fill(go, color);
  kit::Rounded(*go.GetComponent<platform::UiRect>(), kButtonCorner, 0, 0.22f);
  auto& button = go.AddComponent<platform::Button>();
  go.AddComponent<quizdown::ButtonPressScale>();
  kit::Caption(Label(Stretched(go, "Caption"), caption, 64));
  return button;
}

// A caption over the 3D view without a backing: the rim alone.
platform::Text& RimmedLabel(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                            const std::string& text, float fontSize, Color color = Color{}) {
  platform::Text& label = Label(parent, name, anchor, position, size, text, fontSize, color);
  kit::Caption(label);
  return label;
}

platform::Text& Backed(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                       const std::string& text, float fontSize) {
  return kit::BackedCaption(parent.world(), name, parent.transform(), anchor, position, size, text, fontSize);
}

platform::VirtualCamera& MakeVirtualCamera(platform::World& world, const std::string& name, int priority) {
  auto& vcam = world.CreateObject(name).AddComponent<platform::VirtualCamera>();
  vcam.priority = priority;
  return vcam;
}

}  // namespace

void AddLevelSceneManagers(platform::World& world) {
  const bool opensTheRun = !quizdown::LevelManager::Instance;
  AddLongLivedManagers(world);
  if (quizdown::CountryManager::staticCountries.empty()) {
    quizdown::CountryLoad load = quizdown::LoadCountries(world.content());
    quizdown::LogContentErrors(load.errors);
    world.CreateObject("Country Manager").AddComponent<quizdown::CountryManager>().countries = std::move(load.countries);
  }
  if (opensTheRun) {
    quizdown::MenuManager::LoadPlayerName(world);
    quizdown::SettingsPanel::ApplyStoredSwitch(world);
    quizdown::ReducedMotionSwitch::Apply(world);
    quizdown::TextSizeSwitch::Apply(world);
  }
}

quizdown::NamesOffText& KeepNamesUncrowded(platform::World& world, std::vector<platform::Ref<platform::WorldText>> keepClear) {
  auto& names = world.CreateObject("Names").AddComponent<quizdown::NamesOffText>();
  names.keepClear = std::move(keepClear);
  names.hudTop = kHudBandHeight;
  names.hudBottom = kHudBottomBandHeight;
  return names;
}

const char* ReadyCaptionFor(LevelType type) {
  switch (type) {
    case LevelType::DASH: return "Run through the door with the right answer!";
    case LevelType::TRAPDOOR: return "Stand on the door with the right answer!";
    case LevelType::GAPJUMP: return "Type the answer to jump the gap!";
    case LevelType::WINDUP: return "Turn the dial to the right answer!";
    case LevelType::RAPIDFIRE: return "Answer fast to rise to the top!";
  }
  return "";
}

const char* TutorialCaptionFor(LevelType type) {
  switch (type) {
    case LevelType::DASH:
      return "Drag to steer.\nRun through the door that shows the right answer.\nThe first runners through "
             "qualify.";
    case LevelType::TRAPDOOR:
      return "Drag your player onto the door with the right answer\nbefore the clock runs out.\nThe other "
             "doors drop!";
    case LevelType::GAPJUMP:
      return "Stop at each gap and type the answer.\nRight answers jump you across.";
    case LevelType::WINDUP:
      return "Turn the dial to the right answer\nto wind up your propeller hat.\nThe furthest flights qualify.";
    case LevelType::RAPIDFIRE:
      return "Tap the right answers as fast as you can.\nEvery right answer lifts you higher.\nThe highest "
             "player wins the match!";
  }
  return "";
}

LevelSceneParts BuildLevelSceneBase(platform::World& world, const LevelSceneSetup& setup) {
  LevelSceneParts parts;
  const LevelType type = setup.levelType;
  const bool final = type == LevelType::RAPIDFIRE;
  world.CreateObject("Music").AddComponent<quizdown::SceneMusic>().loop = quizdown::cue::kLevelMusic[static_cast<int>(type)];

  // Cameras: the intro's outranks play's while both are on; the finish camera takes over from play's.
  GameObject& mainCamera = world.CreateObject("Main Camera");
  mainCamera.SetTag("MainCamera");
  mainCamera.AddComponent<platform::Camera>();

  auto& vcamIntro = MakeVirtualCamera(world, "Intro Camera", 30);
  vcamIntro.transform().SetPosition(setup.introCameraPosition);
  vcamIntro.transform().SetEulerAngles(setup.introCameraEuler);

  auto& vcamMain = MakeVirtualCamera(world, "Play Camera", 10);
  vcamMain.transform().SetPosition(setup.mainCameraPosition);
  vcamMain.transform().SetEulerAngles(setup.mainCameraEuler);
  auto& vcamFinish = MakeVirtualCamera(world, "Finish Camera", 20);
  vcamFinish.transform().SetPosition(setup.mainCameraPosition);
  vcamFinish.transform().SetEulerAngles(setup.mainCameraEuler);
  if (setup.cameraTarget) {
    vcamMain.follow = setup.cameraTarget;
    vcamMain.lookAt = setup.cameraTarget;
    vcamMain.followOffset = setup.mainFollowOffset;
    vcamFinish.follow = setup.cameraTarget;
    vcamFinish.lookAt = setup.cameraTarget;
    vcamFinish.followOffset = setup.finishFollowOffset;
  }
  vcamFinish.gameObject().AddComponent<quizdown::FinishCamera>().levelType = type;
  vcamFinish.gameObject().SetActive(false);

  // The intro caption belongs to the intro's view: it goes when the intro camera is switched off.
  GameObject& introLayer = world.CreateObject("Intro Caption Canvas", &vcamIntro.transform());
  introLayer.AddComponent<platform::Canvas>();
  auto& intro = introLayer.AddComponent<quizdown::IntroLevelTypeText>();
  intro.text = &RimmedLabel(introLayer, "Level Type Caption", {0.5f, 0.62f}, {0, 0}, {1000, 220}, "", 150);
  GameObject& badge = Element(introLayer, "Final Round Badge", {0.5f, 0.62f}, {0, 200}, {560, 110});
  Fill(badge, kGold);
  kit::Rounded(*badge.GetComponent<platform::UiRect>(), 55, 18);
  Label(Stretched(badge, "Caption"), "FINAL ROUND", 64, Color::Rgb(0x1B2340));
  intro.finalRound = &badge;

  // The director.
  auto& director = world.CreateObject("Game Manager").AddComponent<quizdown::GameManager>();
  director.levelType = type;
  director.questionType = setup.questionType;
  director.levelKind = setup.levelKind;
  director.howManyQuestionsPerRound = setup.howManyQuestionsPerRound;
  director.dashSegmentPrefab_2Doors = setup.dashSegmentPrefab_2Doors;
  director.dashSegmentPrefab_3Doors = setup.dashSegmentPrefab_3Doors;
  director.dashSegmentPrefab_4Doors = setup.dashSegmentPrefab_4Doors;
  director.dashFinishPrefab = setup.dashFinishPrefab;
  director.gapJumpSegmentPrefab = setup.gapJumpSegmentPrefab;
  director.gapJumpFinishPrefab = setup.gapJumpFinishPrefab;
  director.vcamIntro = &vcamIntro.gameObject();
  director.vcamMain = &vcamMain.gameObject();
  director.vcamFinish = &vcamFinish.gameObject();

  // The chest and the coin balance live outside the end panel, so they are up before any victory.
  GameObject& progression = world.CreateObject("Progression");
  auto& chest = progression.AddComponent<quizdown::ChestManager>();
  auto& coins = progression.AddComponent<quizdown::CurrencyManager>();

  // The round display.
  GameObject& canvasObject = world.CreateObject("Level Canvas");
  canvasObject.AddComponent<platform::Canvas>();
  auto& ui = canvasObject.AddComponent<quizdown::GameUi>();

  // The round display keeps to a band at the top (kHudBandHeight) and a caption at the bottom, inside the
  // screen's safe area, so the play cameras can keep the question and the doors in the open between.
  GameObject& layer = Stretched(canvasObject, "Game UI Layer");
  layer.GetComponent<platform::UiRect>()->insideSafeArea = true;
  director.gameUiLayer = &layer;
  ui.tRoundIndex = &Backed(layer, "Round Caption", {0.5f, 1}, {0, -24}, {500, 100}, "", 66);
  // Only races have a place to show; elsewhere its backing would stand empty.
  if (quizdown::IsRaceKind(type)) ui.tCurrentPlace = &Backed(layer, "Place", {0, 1}, {24, -24}, {220, 100}, "1st", 70);
  GameObject& bar = Element(layer, "Progress Bar", {0.5f, 1}, {0, -142}, {620, 40});
  Fill(bar, Color::Rgb(0x1B2340, 0.75f)).raycastTarget = false;
  kit::Rounded(*bar.GetComponent<platform::UiRect>(), 20);
  auto& slider = bar.AddComponent<platform::Slider>();
  slider.interactable = false;
  GameObject& fillObject = Stretched(bar, "Fill");
  fillObject.GetComponent<platform::UiRect>()->sizeDelta = Vec2(-8);
  auto& fill = Fill(fillObject, kGreen);
  kit::Rounded(*fillObject.GetComponent<platform::UiRect>(), 16);
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  fill.raycastTarget = false;
  auto& barFill = bar.AddComponent<quizdown::ProgressBarFill>();
  barFill.slider = &slider;
  barFill.fill = &fill;
  ui.fillSlider = &slider;
  GameObject& ready = Backed(layer, "Ready Texts", {0.5f, 0}, {0, 110}, {1000, 150},
                             setup.readyCaption.empty() ? ReadyCaptionFor(type) : setup.readyCaption, 54)
                          .transform()
                          .parent()
                          ->gameObject();
  // The hint goes once the player has acted on it, so it never stands over what the action brings.
  ready.AddComponent<platform::VisibilityGroup>();
  ready.AddComponent<quizdown::FadeOnceActed>();
  director.goReadyTexts = &ready;
  layer.SetActive(false);  // shown when the intro ends

  // Win content: captions only, so it never stops a press on the end panel that follows. Placed from the
  // middle as the panel is, so on every screen shape it stays above the panel when that comes up.
  GameObject& win = Stretched(canvasObject, "Win Content");
  auto& cgWin = win.AddComponent<platform::VisibilityGroup>();
  platform::Text& winCaption =
      RimmedLabel(win, "Win Caption", {0.5f, 0.5f}, {0, kEndPanelY + kEndPanelSize.y / 2 + kWinCaptionAbovePanel},
                  {1000, 200}, final ? "<bounce>WINNER!</bounce>" : "<bounce>QUALIFIED!</bounce>", 130, kGold);
  Wide(winCaption.gameObject(), {0.5f, 0.5f}, {0, kWideEndPanelY + kWideEndPanelSize.y / 2 + kWideWinCaptionAbovePanel});
  cgWin.Hide();
  ui.cgWin = &cgWin;

  // The end panel, in the menu's panel look: rounded, raised, with a soft shadow.
  GameObject& panel = Element(canvasObject, "End Panel", {0.5f, 0.5f}, {0, kEndPanelY}, kEndPanelSize);
  Wide(panel, {0.5f, 0.5f}, {0, kWideEndPanelY}, kWideEndPanelSize);
  Fill(panel, kPanel);
  kit::Rounded(*panel.GetComponent<platform::UiRect>(), kPanelCorner, 24, 0.08f);
  auto& endPanel = panel.AddComponent<quizdown::EndGamePanel>();
  GameObject& qualified = Element(panel, "Qualified Caption", {0.5f, 1}, {0, -60}, {860, 120});
  kit::Caption(Label(qualified, "ROUND OVER", 84, kGold));
  GameObject& congrats = Element(panel, "Congrats Caption", {0.5f, 1}, {0, -60}, {860, 240});
  kit::Caption(Label(congrats, "CONGRATULATIONS!\nYOU WON THE MATCH!", 72, kGold));
  congrats.SetActive(false);
  ui.qualifiedText = &qualified;
  ui.congratsText = &congrats;
  Wide(qualified, {0.5f, 1}, {0, -40});
  ui.tPlayersLeft = &RimmedLabel(panel, "Players Left", {0.5f, 1}, {0, -220}, {860, 110}, "", 66);
  Wide(ui.tPlayersLeft->gameObject(), {0.5f, 1}, {0, -170});

  GameObject& chestBox = Element(panel, "Chest", {0.5f, 0.5f}, {0, 0}, {700, 260});
  Wide(chestBox, {0.5f, 0}, {-kWideColumn, 50});
  chest.chestAnimator = &chestBox.AddComponent<platform::Animator>();
  RimmedLabel(chestBox, "Chest Caption", {0.5f, 1}, {0, 0}, {700, 80}, "CHEST", 52);
  GameObject& chestIcon = Element(chestBox, "Chest Icon", {0.5f, 1}, {-120, 0}, {76, 76});
  auto& chestImage = Fill(chestIcon, kGold);
  chestImage.sprite = "builtin/chest";
  chestImage.raycastTarget = false;
  GameObject& meter = Element(chestBox, "Chest Meter", {0.5f, 0.5f}, {0, -10}, {600, 76});
  Fill(meter, kTrack).raycastTarget = false;
  kit::Rounded(*meter.GetComponent<platform::UiRect>(), 38);
  GameObject& chestFillObject = Stretched(meter, "Chest Fill");
  chestFillObject.GetComponent<platform::UiRect>()->sizeDelta = Vec2(-12);
  kit::Rounded(*chestFillObject.GetComponent<platform::UiRect>(), 32);
  auto& chestFill = Fill(chestFillObject, kGold);
  chestFill.fillMethod = platform::Image::FillMethod::Horizontal;
  // The stored value shows from the start; the chest redraws the meter when the round adds its points.
  const int stored = std::clamp(quizdown::ReadPref(world.prefs(), quizdown::ChestManager::ppChest, 0), 0,
                                quizdown::ChestManager::fullChest);
  chestFill.fillAmount = static_cast<float>(stored) / static_cast<float>(quizdown::ChestManager::fullChest);
  chestFill.raycastTarget = false;
  chest.fillChestImage = &chestFill;
  chest.progressionText = &RimmedLabel(meter, "Chest Percent", {0.5f, 0.5f}, {0, 0}, {600, 76},
                                        std::to_string(stored * 100 / quizdown::ChestManager::fullChest) + "%", 48);
  GameObject& chestCoins = Element(chestBox, "Chest Coins", {0.5f, 0}, {0, 0}, {600, 80});
  std::string reward = "+";
  reward += std::to_string(quizdown::ChestManager::chestReward);
  reward += " COINS";
  platform::Text& rewardText = Label(chestCoins, reward, 56, kGold);
  kit::Caption(rewardText);
  chestCoins.SetActive(false);
  chest.coins = &chestCoins;
  // The balance in a pill between the players left and the chest, the coin drawn beside it.
  GameObject& coinPill = Element(panel, "Coins", {0.5f, 1}, {0, -322}, {320, 88});
  Wide(coinPill, {0.5f, 1}, {-kWideColumn, -310});
  Fill(coinPill, kTrack).raycastTarget = false;
  kit::Rounded(*coinPill.GetComponent<platform::UiRect>(), 48);
  GameObject& coinIcon = Element(coinPill, "Coin", {0, 0.5f}, {16, 0}, {72, 72});
  auto& coinImage = Fill(coinIcon, kGold);
  coinImage.sprite = "builtin/coin";
  coinImage.raycastTarget = false;
  coins.coinsTexts = {&RimmedLabel(coinPill, "Balance", {1, 0.5f}, {-24, 0}, {210, 90}, "", 56, kGold)};
  coins.coinsTexts.front()->alignment = platform::TextAlignment::MiddleRight;

  platform::Ref<quizdown::GameUi> uiRef(&ui);
  platform::Button& next = MakeButton(panel, "Next Button", {0.5f, 0}, {0, 250}, {560, 150}, "NEXT", kGreen);
  Wide(next.gameObject(), {0.5f, 0}, {kWideColumn, 250});
  next.AddListener([uiRef] {
    if (uiRef) uiRef->EndPanelNextPressed();
  });
  endPanel.bNext = &next.transform();
  platform::Button& menu =
      MakeButton(panel, "Menu Button", {0.5f, 0}, {0, 70}, {400, kMenuButtonHeight}, "MENU", kRed);
  Wide(menu.gameObject(), {0.5f, 0}, {kWideColumn, 60});
  menu.AddListener([uiRef] {
    if (uiRef) uiRef->EndPanelMenuPressed();
  });
  endPanel.bMenu = &menu.transform();
  panel.SetActive(false);
  // Added while the panel is hidden, so it acts when the panel first shows.
  panel.AddComponent<quizdown::HideOnShow>().hides = {&layer, &ready};
  ui.endGamePanel = &panel;
  // No name stands behind it.
  for (quizdown::NamesOffText* names : world.FindObjectsOfType<quizdown::NamesOffText>())
    names->keepClearOfPanels.emplace_back(panel.GetComponent<platform::UiRect>());

  // Lose content: a beaten player's one panel, over everything and taking every press; it can only leave.
  GameObject& lose = Stretched(canvasObject, "Lose Content");
  auto& cgLose = lose.AddComponent<platform::VisibilityGroup>();
  Fill(lose, kDim);
  RimmedLabel(lose, "Lose Caption", {0.5f, 0.72f}, {0, 0}, {1000, 200}, "<pend>ELIMINATED</pend>", 130, kRed);
  platform::Button& loseMenu =
      MakeButton(lose, "Lose Menu Button", {0.5f, 0}, {0, 160}, {560, 150}, "BACK TO MENU", kRed);
  loseMenu.AddListener([uiRef] {
    if (uiRef) uiRef->EndPanelMenuPressed();
  });
  cgLose.Hide();
  ui.cgLose = &cgLose;

  // Quests complete in rounds: their toasts show over the round, below its caption and place.
  AddToastLayer(world, kToastTop);

  // The tutorial card, over everything while it shows.
  if (setup.withTutorial) {
    GameObject& card = Stretched(canvasObject, "Tutorial Overlay");
    auto& group = card.AddComponent<platform::VisibilityGroup>();
    Fill(card, kDim);
    auto& animator = card.AddComponent<platform::Animator>();
    GameObject& board = Element(card, "Tutorial Card", {0.5f, 0.5f}, {0, 0}, kTutorialCardSize);
    Wide(board, {0.5f, 0.5f}, {0, 0}, kWideTutorialCardSize);
    Fill(board, kPanel);
    kit::Rounded(*board.GetComponent<platform::UiRect>(), kPanelCorner, 24, 0.08f);
    RimmedLabel(board, "Tutorial Title", {0.5f, 1}, {0, -50}, {900, 140}, "HOW TO PLAY", 96, kGold);
    platform::Text& words = RimmedLabel(board, "Tutorial Caption", {0.5f, 0}, {0, 50},
                                        {kTutorialCardSize.x - 60, kTutorialCardSize.y - 260},
                                        setup.tutorialCaption.empty() ? TutorialCaptionFor(type) : setup.tutorialCaption, 56);
    Wide(words.gameObject(), {0.5f, 0}, {0, 40}, Vec2(kWideTutorialCardSize.x - 60, kWideTutorialCardSize.y - 240));
    auto& overlay = card.AddComponent<quizdown::TutorialOverlay>();
    overlay.animator = &animator;
    overlay.group = &group;
    overlay.showSeconds = quizdown::GameManager::tutorialDur;
    group.Hide();
    director.animTutorial = &animator;
    parts.animTutorial = &animator;
  }

  parts.director = &director;
  parts.ui = &ui;
  parts.endPanel = &endPanel;
  parts.chest = &chest;
  parts.vcamIntro = &vcamIntro;
  parts.vcamMain = &vcamMain;
  parts.vcamFinish = &vcamFinish;
  parts.bNext = &next;
  parts.bMenu = &menu;
  parts.bLoseMenu = &loseMenu;
  return parts;
}

}  // namespace scenes
