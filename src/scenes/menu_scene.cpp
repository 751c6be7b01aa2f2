/*
 * Builds the menu scene entirely in code and registers the builder under the menu's scene name.
 * BuildMenu adds the long-lived managers, the 3D stage and the scene's own managers, then a canvas
 * with the hidden panels, and last the widgets of the main screen. Content loaders fill the
 * managers and panels; load errors are logged and the build goes on with what was loaded. Managers
 * and panels reach their widgets through raw pointers set during the build, while button and field
 * listeners hold Refs and test them before use. Widgets are placed for portrait, and many get a
 * second place for landscape screens.
 */
#include "scenes/menu_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/content_error.h"
#include "content/country_loader.h"
#include "content/names_loader.h"
#include "content/publisher_loader.h"
#include "content/quest_loader.h"
#include "content/question_loader.h"
#include "content/shop_loader.h"
#include "match/ai_manager.h"
#include "match/level_manager.h"
#include "menu/build_version_text.h"
#include "menu/button_haptic.h"
#include "menu/chest_meter.h"
#include "menu/country_manager.h"
#include "menu/country_selector_panel.h"
#include "menu/how_it_works_panel.h"
#include "menu/input_field_haptic.h"
#include "menu/leaderboard_view.h"
#include "menu/menu_manager.h"
#include "menu/menu_stage_framing.h"
#include "menu/menu_widgets.h"
#include "menu/name_change_tutorial.h"
#include "menu/quest_badge.h"
#include "menu/reduced_motion_switch.h"
#include "menu/settings_panel.h"
#include "menu/text_size_switch.h"
#include "platform/animation/animator.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/format.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sky_gradient.h"
#include "platform/graphics/ui_style.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/utf8.h"
#include "platform/ui/visibility_group.h"
#include "presentation/button_press_scale.h"
#include "progression/chest_manager.h"
#include "publisher/privacy/idfa.h"
#include "publisher/privacy/privacy_helper.h"
#include "publisher/publisher_setup.h"
#include "progression/currency_manager.h"
#include "progression/quest_manager.h"
#include "progression/quests_panel.h"
#include "progression/shop_panel.h"
#include "questions/question_manager.h"
#include "scenes/level_pools.h"
#include "scenes/toast_layer.h"
#include "presentation/scene_music.h"
#include "state/sound_cues.h"

namespace scenes {

namespace {

using platform::Color;
using platform::GameObject;
using platform::HapticKind;
using platform::Ref;
using platform::TextAlignment;
using platform::Vec2;
using platform::Vec3;
using namespace quizdown;
using namespace quizdown::widgets;

constexpr int kRoundsPerMatch = 5;

// The stage behind the menu: two characters on a round podium, seen from the front.
const Vec3 kCameraPosition{0, 2.0f, -8.6f};
const Vec3 kCameraLooksAt{0, 0.8f, 0};
constexpr float kCameraFieldOfView = 36;
// The order counts: BuildStage reads positions, yaw and hats by the same index, and BuildMenu
// hands dancer 0 and dancer 1 to smr0 and smr1 of the menu manager.
const Vec3 kDancerPositions[2] = {{-0.75f, 0, 0}, {0.75f, 0, 0}};
// The camera stands on the negative z side, so 180 would point straight at it; 165 and 195 are
// each 15 degrees off that.
constexpr float kDancerYaw[2] = {165, 195};  // both face the camera, turned a little toward each other
constexpr int kDancerHats[2] = {1, 3};       // cap, headphones
// Outfits: bright colours that stay apart for every kind of colour vision.
constexpr unsigned kOutfitColors[] = {0xFF8A3D, 0x3D8BFF, 0xFFD23D, 0xFF5FA2, 0x2EC4B6, 0x9B5DE5, 0x7BD66B, 0xF25F5C};

// The screen by anchors: the top rows in canvas units from the top edge, the bottom rows from the bottom
// edge, both inside the safe area; the stage fills whatever height the screen has between them.
constexpr float kSide = 40;
constexpr float kTopBarTop = 50, kTopBarHeight = 140;
constexpr float kNameCardTop = 230, kNameCardHeight = 226, kCardWidth = 960;
// 230 + 226 + 6 = 462, and with its 80 units the row ends at 542, clear of the hint at 575.
// kHintTop is a plain number, so a taller name card pushes this row down but not the hint.
constexpr float kVictoriesTop = kNameCardTop + kNameCardHeight + 6, kVictoriesHeight = 80;
constexpr float kHintTop = 575, kHintHeight = 120;
constexpr float kPlayBottom = 90, kPlayHeight = 190;
// The bottom rows stack upward from one another: play ends at 90 + 190 = 280, the chest runs from
// 320 to 420, and quests and shop run from 450 to 610. Changing kPlayHeight therefore moves the
// rows above it and the lower edge of the stage.
constexpr float kChestBottom = kPlayBottom + kPlayHeight + 40, kChestHeight = 100;
constexpr float kMenuButtonsBottom = kChestBottom + kChestHeight + 30, kMenuButtonsHeight = 160;
// The stage's band: below the hint, above the quests and shop buttons.
constexpr float kStageTopClear = kHintTop + kHintHeight + 10;
// 450 + 160 + 10 = 620 units are kept free at the bottom, against 575 + 120 + 10 = 705 at the top.
constexpr float kStageBottomClear = kMenuButtonsBottom + kMenuButtonsHeight + 10;
// The dancers' outline with arms out and hats on, around each dancer's feet.
constexpr float kDancerHalfWidth = 1.0f, kDancerHeight = 2.3f, kDancerHalfDepth = 0.45f;
// On a landscape screen the width takes what the portrait column stacks: the card with the hint beside
// it, the chest under the hint, and quests, play and shop in one row at the bottom; the stage between.
constexpr float kWideHintLeft = kSide + kCardWidth + 40, kWideHintTop = kNameCardTop + 40;
// 230 + 226 + 20 = 476, which also clears the hint beside the card, since that ends at 270 + 120 =
// 390.
constexpr float kWideChestTop = kNameCardTop + kNameCardHeight + 20;
constexpr float kWideBottom = 40;
// 476 + 100 + 10 = 586 from the top.
constexpr float kWideStageTopClear = kWideChestTop + kChestHeight + 10;
// 40 + 190 + 10 = 240 from the bottom. It counts with the play button's height because that is the
// tallest of the three buttons in the row, 190 against 160.
constexpr float kWideStageBottomClear = kWideBottom + kPlayHeight + 10;
constexpr float kWideQuestWidth = 900;
constexpr float kWideSwitchColumn = 380;
// An item authored without a picture still shows one.
constexpr const char* kShopItemIcon = "builtin/star";
constexpr int kWideShopColumns = 4;
// A page is 4 x 6 = 24 flags in portrait and 4 x 3 = 12 in landscape; columns and row height stay
// the same in both.
constexpr int kSelectorColumns = 4, kSelectorRowsPerPage = 6;
constexpr float kSelectorRowHeight = 215;
constexpr int kWideSelectorRowsPerPage = 3;
// Letters two lines of a flag cell surely hold at the smallest text size ("Republic of the Congo" may not).
constexpr size_t kTwoLineNameLetters = 20;

// Gives the child just the one component T, with no UiRect such as Place provides, and returns
// that component instead of the object.
template <typename T>
T& Child(GameObject& parent, const std::string& name) {
  return parent.world().CreateObject(name, &parent.transform()).AddComponent<T>();
}

// A screen over the whole canvas with its own visibility group, hidden until opened.
GameObject& Screen(GameObject& canvas, const std::string& name, Color background) {
  GameObject& go = Fill(canvas, name);
  // The panel component goes on this same object and its content goes beneath it, so this one
  // group covers the whole screen.
  go.AddComponent<platform::VisibilityGroup>().Hide();
  auto& backdrop = go.AddComponent<platform::Image>();  // also keeps presses from the screen below
  backdrop.color = background;
  return go;
}

// A drawn icon (one of the atlas's built-ins), tinted.
platform::Image& Icon(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, float size,
                      const std::string& sprite, Color color) {
  auto& image = Place(parent, name, anchor, position, {size, size}).AddComponent<platform::Image>();
  image.sprite = sprite;
  image.color = color;
  image.preserveAspect = true;
  // Icons lie on top of buttons; without this they would take presses meant for the button
  // beneath.
  image.raycastTarget = false;
  return image;
}

// The label of a CaptionButton.
platform::Text* CaptionOf(platform::Button& button) {
  // Searches the direct children by name, so renaming the "Caption" child where CaptionButton
  // makes it would turn the result into null. StackIcon tests for null, while BuildSettingsPanel
  // stores the result as it comes.
  for (platform::Transform* child : button.gameObject().transform().children())
    if (child->gameObject().name() == "Caption") return child->gameObject().GetComponent<platform::Text>();
  return nullptr;
}

// A top-bar button with its icon above a small caption.
void StackIcon(platform::Button& button, const std::string& sprite) {
  if (platform::Text* caption = CaptionOf(button)) {
    auto* rect = caption->gameObject().GetComponent<platform::UiRect>();
    // Anchored along the whole bottom edge, the caption takes its width from the button: -16 makes
    // it 234 wide on the 250-wide settings button, 8 units in from each side. It is 52 high and
    // starts 10 above the edge, which leaves the upper part for the icon.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, 10};
    rect->sizeDelta = {-16, 52};
  }
  Icon(button.gameObject(), "Icon", kTop, {0, -14}, 66, sprite, palette::white);
}

GameObject& Title(GameObject& parent, const std::string& text, float top, Color color = palette::white,
                  CaptionStyle style = CaptionStyle::OverScene) {
  GameObject& go = Place(parent, "Title", kTop, {0, -top}, {900, 130});
  // On a landscape screen the title sits at most 50 below the top: a top of 80 becomes 50, while
  // the 40 of the how-it-works card stays 40.
  Wide(go, kTop, {0, -std::min(top, 50.0f)});
  Caption(go, text, 88, color, TextAlignment::MiddleCenter, style);
  return go;
}

// ---- the long-lived managers ----

void AddLevelManager(platform::World& w) {
  // Filled on each call with no test for a running instance, unlike the managers below; its values
  // come from constants and the registry, not from content files.
  auto& levels = w.CreateObject("Level Manager").AddComponent<LevelManager>();
  levels.roundsPerMatch = kRoundsPerMatch;
  levels.menuSceneName = kMenuScene;
  // The level scenes as they registered themselves with their kinds.
  LevelPools pools = LevelPoolsOf(w.registry());
  // The pools are read from the registry at this moment, so level scenes have to be registered
  // before the menu is built.
  levels.allNonFinalLevelSceneNames = std::move(pools.nonFinal);
  levels.allFinalLevelSceneNames = std::move(pools.final);
  levels.firstSessionLevelSequence = std::move(pools.firstSession);
}

}  // namespace

// Stands between two anonymous namespaces so that it keeps external linkage and other source files
// can call it. It creates the managers on each call but loads content just for those that have no
// running Instance.
void AddLongLivedManagers(platform::World& w) {
  const platform::ContentStore& content = w.content();
  AddLevelManager(w);
  // A copy made while one runs removes itself at once, so only the first is worth filling.
  auto& questions = w.CreateObject("Question Manager").AddComponent<QuestionManager>();
  // The test comes after AddComponent, so it relies on the new component not having claimed
  // Instance by then. If a manager claimed it inside AddComponent, even the first one would stay
  // unfilled. The three managers below follow the same pattern and depend on the same order.
  if (!QuestionManager::Instance) {
    QuestionLoad load = LoadQuestions(content);
    LogContentErrors(load.errors);
    load.lists.AssignTo(questions);
  }
  auto& names = w.CreateObject("AI Manager").AddComponent<AiManager>();
  if (!AiManager::Instance) {
    NamesLoad load = LoadNames(content);
    LogContentErrors(load.errors);
    names.allUsernames = std::move(load.names);
  }
  auto& quests = w.CreateObject("Quest Manager").AddComponent<QuestManager>();
  if (!QuestManager::Instance) {
    QuestLoad load = LoadQuests(content);
    LogContentErrors(load.errors);
    quests.allQuests = std::move(load.quests);
    // Set inside the same test as the quests, so a manager that is already running keeps both its
    // quests and the draw rule it was first given.
    quests.canBeDrawn = QuestDrawRuleOf(w.registry());
  }
  auto& publisher = w.CreateObject("Publisher").AddComponent<PublisherSetup>();
  if (!PublisherSetup::Instance) {
    GameInfosLoad load = LoadGameInfos(content);
    LogContentErrors(load.errors);
    publisher.configuration = std::move(load.infos);
  }
}

namespace {

// ---- the 3D stage ----

struct Stage {
  // Both lists are filled in one pass, so index i means the same dancer in each. The pointers
  // refer to components on objects in the world; the struct owns nothing.
  std::vector<platform::CharacterVisual*> dancers;
  std::vector<platform::Animator*> animators;
};

Stage BuildStage(platform::World& w) {
  GameObject& environment = w.CreateObject("Environment");
  environment.AddComponent<platform::SkyGradient>();
  environment.AddComponent<platform::Lighting>();

  GameObject& camera = w.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<platform::Camera>().fieldOfView = kCameraFieldOfView;
  camera.transform().SetPosition(kCameraPosition);
  // The view direction is target minus position, (0, -1.2, 8.6), which tilts the camera down by
  // about 8 degrees. normalize needs a vector with some length, so the two points must not
  // coincide.
  camera.transform().SetRotation(platform::VirtualCamera::LookRotation(glm::normalize(kCameraLooksAt - kCameraPosition)));
  auto& framing = camera.AddComponent<MenuStageFraming>();
  // These four bounds are canvas units measured from the screen's edges, while the points added
  // below are positions in the 3D world.
  framing.topClear = kStageTopClear;
  framing.bottomClear = kStageBottomClear;
  framing.landscapeTopClear = kWideStageTopClear;
  framing.landscapeBottomClear = kWideStageBottomClear;
  // Adds the eight corners of a box around each dancer, 16 points in total. For the left dancer at
  // x = -0.75 they span x from -1.75 to 0.25, y from 0 to 2.3 and z from -0.45 to 0.45.
  for (const Vec3& at : kDancerPositions)
    for (float x : {-kDancerHalfWidth, kDancerHalfWidth})
      for (float y : {0.0f, kDancerHeight})
        for (float z : {-kDancerHalfDepth, kDancerHalfDepth}) framing.points.push_back(at + Vec3(x, y, z));

  GameObject& podium = w.CreateObject("Podium");
  auto& podiumMesh = podium.AddComponent<platform::MeshRenderer>();
  podiumMesh.mesh = platform::MeshKind::Cylinder;
  podiumMesh.material().color = Color::Rgb(0xFFD6A5);
  // With a mesh one unit high, a height of 0.4 centred at -0.2 puts the top face at y = 0, where
  // the dancers stand. Position and height have to change together.
  podium.transform().SetPosition({0, -0.2f, 0});
  podium.transform().SetLocalScale({5.2f, 0.4f, 3.2f});

  Stage stage;
  // Two passes match the position, yaw and hat arrays, and BuildMenu indexes dancers[0] and
  // dancers[1]; with fewer dancers it would read past the end of the list.
  for (int i = 0; i < 2; ++i) {
    GameObject& dancer = w.CreateObject(i == 0 ? "Dancer Left" : "Dancer Right");
    dancer.transform().SetPosition(kDancerPositions[i]);
    dancer.transform().SetEulerAngles({0, kDancerYaw[i], 0});
    auto& look = dancer.AddComponent<platform::CharacterVisual>();
    look.eyeStyle = platform::CharacterVisual::EyeStyle::Happy;
    look.outfit = kDancerHats[i];
    stage.dancers.push_back(&look);
    stage.animators.push_back(&dancer.AddComponent<platform::Animator>());
  }
  return stage;
}

// Makes one new material per colour in the table's order. The counter is raised before use, so the
// names run from "Outfit 1" to "Outfit 8".
std::vector<platform::MaterialRef> OutfitMaterials() {
  std::vector<platform::MaterialRef> materials;
  int n = 0;
  for (unsigned color : kOutfitColors) {
    auto material = platform::MakeMaterial(Color::Rgb(color));
    material->name = "Outfit " + std::to_string(++n);
    materials.push_back(material);
  }
  return materials;
}

// ---- panels ----

QuestsPanel& BuildQuestsPanel(GameObject& canvas, platform::VisibilityGroup& menuGroup) {
  // Builds three cards with empty texts and hands each card's widgets to the panel under a slot
  // number. The claim button passes the same number to ClaimPressed, so a slot and its button must
  // keep agreeing.
  GameObject& screen = Screen(canvas, "Quests Panel", palette::deepBlue);
  auto& panel = screen.AddComponent<QuestsPanel>();
  panel.cgMenu = &menuGroup;
  panel.cInProgress = palette::orange;
  panel.cComplete = palette::green;
  Title(screen, "QUESTS", 80);
  Ref<QuestsPanel> target(&panel);
  for (int i = 0; i < 3; ++i) {
    // The loop gives Quest A, Quest B and Quest C. In portrait their tops are 260, 630 and 1000
    // units down: a step of 370 for cards 340 high leaves a gap of 30.
    GameObject& cell = Place(screen, "Quest " + std::string(1, static_cast<char>('A' + i)), kTop,
                             {0, -260 - 370 * static_cast<float>(i)}, {kCardWidth, 340});
    // Two columns on a landscape screen: A and B side by side, C under A.
    cell.GetComponent<platform::UiRect>()->SetLandscapePlace(
        kTop, {(i == 1 ? 1.0f : -1.0f) * (kWideQuestWidth + 40) / 2, i < 2 ? -220.0f : -590.0f},
        Vec2(kWideQuestWidth, 340));
    Panel(cell, palette::white);
    auto& animator = cell.AddComponent<platform::Animator>();
    auto& title = Caption(Place(cell, "Title", kTopLeft, {36, -28}, {560, 140}), "", 48, palette::navy,
                          TextAlignment::TopLeft, CaptionStyle::OnPanel);
    Icon(cell, "Coin", kTopRight, {-36, -40}, 70, "builtin/coin", palette::gold);
    auto& coins = Caption(Place(cell, "Reward", kTopRight, {-120, -30}, {180, 90}), "", 56, palette::orange,
                          TextAlignment::MiddleRight, CaptionStyle::OnPanel);
    GameObject& bar = Place(cell, "Progress", kBottomLeft, {36, 40}, {560, 100});
    Panel(bar, palette::paleBlue, 30, false);
    GameObject& fill = Fill(bar, "Fill", 10);
    auto& fillImage = Panel(fill, palette::orange, 24, false);
    // Progress is drawn by filling part of the image sideways, so the bar's rect can stay as it is
    // laid out here.
    fillImage.fillMethod = platform::Image::FillMethod::Horizontal;
    fillImage.raycastTarget = false;
    auto& progress = Caption(Fill(bar, "Count"), "", 44, palette::navy, TextAlignment::MiddleCenter,
                             CaptionStyle::OnPanel);
    // The claim plays its own haptic.
    auto& claim = CaptionButton(cell, "Claim", kBottomRight, {-36, 30}, {260, 140}, "CLAIM", palette::green, 52,
                                std::nullopt);
    // Starts switched off, so a press cannot claim before the panel has enabled the slot.
    claim.interactable = false;
    // The slot number is captured by value: the loop variable is gone by the time of a press, and
    // each button has to keep its own number.
    claim.AddListener([target, i] {
      if (target) target->ClaimPressed(i);
    });
    auto& burst = Child<platform::ParticleEffect>(claim.gameObject(), "Burst");
    burst.kind = "confetti";
    // The braces fill the slot by position. Title, reward and count are all text pointers, so
    // swapping them would still compile and put the values in the wrong places.
    panel.SetSlot(i, {&animator, &title, &coins, &progress, &fillImage, &claim, &burst});
  }
  auto& back = CaptionButton(screen, "Back", kBottom, {0, 110}, {600, 170}, "BACK", palette::orange, 64);
  // In landscape BACK moves to x = (900 + 40) / 2 = 470, the right column, into the fourth place
  // that the three cards leave free beside C.
  Wide(back.gameObject(), kBottom, {(kWideQuestWidth + 40) / 2, 150});
  back.AddListener([target] {
    if (target) target->BackPressed();
  });
  return panel;
}

// A LEVEL price of 7 reads "LEVEL 7"; any other price type is shown as an amount of coins.
std::string PriceText(const ShopItem& item) {
  if (item.priceType == ShopItem::PriceType::LEVEL) return "LEVEL " + std::to_string(item.priceCost);
  return platform::FormatN0(item.priceCost) + " COINS";
}

// The item list belongs to the caller and is gone soon after the build, so whatever a listener
// needs later has to be copied here.
ShopPanel& BuildShopPanel(GameObject& canvas, platform::VisibilityGroup& menuGroup,
                          const std::vector<ShopItem>& items) {
  GameObject& screen = Screen(canvas, "Shop Panel", palette::deepBlue);
  auto& shop = screen.AddComponent<ShopPanel>();
  shop.cgMenu = &menuGroup;
  // front() needs a first element, so an empty list leaves the field at its default. The loop
  // below then makes no cells and the panel shows its heading, the notice and BACK.
  if (!items.empty()) shop.allShopItems = items.front();
  Title(screen, "SHOP", 80);
  GameObject& soon = Place(screen, "Soon", kTop, {0, -210}, {900, 70});
  Wide(soon, kTop, {0, -180});
  Caption(soon, "NEW LOOKS ARRIVE SOON", 44, palette::gold);
  GameObject& cells = Place(screen, "Items", kTop, {0, -300}, {kCardWidth, 1180});
  // The landscape area is 4 x 470 = 1880 wide and 2 x 290 = 580 high, enough for two rows of four.
  cells.GetComponent<platform::UiRect>()->SetLandscapePlace(kTop, {0, -270}, Vec2(kWideShopColumns * 470, 2 * 290));
  shop.cellParent = &cells;
  constexpr int columns = 2, rows = 4;
  // At most 2 x 4 = 8 items get a cell, and later ones in the list are left out. The landscape
  // grid of four columns and two rows holds the same eight, so changing one grid means checking
  // the other.
  const int shown = std::min(static_cast<int>(items.size()), columns * rows);
  Ref<ShopPanel> target(&shop);
  for (int i = 0; i < shown; ++i) {
    const ShopItem& item = items[static_cast<size_t>(i)];
    // Integer division gives the row. Item 5 lands in column 1, row 2: x = 245, y = -590. Cells
    // 470 wide, centred at -245 and 245, leave a gutter of 20.
    const float x = (i % columns == 0 ? -1.0f : 1.0f) * 245, y = -295.0f * static_cast<float>(i / columns);
    GameObject& cell = Place(cells, "Item " + item.id, kTop, {x, y}, {470, 275});
    // The same item 5 is column 1, row 1 in landscape: x = (1 - 1.5) x 470 = -235, y = -290.
    // Subtracting 1.5, half of the last column's index, centres the four columns on the parent.
    const int wideColumn = i % kWideShopColumns, wideRow = i / kWideShopColumns;
    cell.GetComponent<platform::UiRect>()->SetLandscapePlace(
        kTop, {(static_cast<float>(wideColumn) - (kWideShopColumns - 1) / 2.0f) * 470, -290.0f * static_cast<float>(wideRow)},
        Vec2(450, 275));
    Panel(cell, palette::white);
    // A tap says what stands between the player and the item.
    auto& itemButton = cell.AddComponent<platform::Button>();
    cell.AddComponent<ButtonHaptic>().hapticType = HapticKind::Selection;
    cell.AddComponent<ButtonPressScale>();
    // item is a reference into the caller's list, but capturing it by value stores a full copy, so
    // a tap still has its item after that list is destroyed.
    itemButton.AddListener([target, item] {
      if (target) target->ItemPressed(item);
    });
    GameObject& picture = Place(cell, "Picture", kTop, {0, -24}, {120, 120});
    Panel(picture, palette::paleBlue, 24, false).raycastTarget = false;
    Icon(picture, "Icon", kCenter, {0, 0}, 100, item.sprite.empty() ? kShopItemIcon : item.sprite, palette::deepBlue);
    Caption(Place(cell, "Name", kTop, {0, -150}, {420, 60}), item.title, 44, palette::navy,
            TextAlignment::MiddleCenter, CaptionStyle::OnPanel);
    Caption(Place(cell, "Price", kTop, {0, -210}, {420, 50}), PriceText(item), 38, palette::orange,
            TextAlignment::MiddleCenter, CaptionStyle::Body);
  }
  auto& back = CaptionButton(screen, "Back", kBottom, {0, 110}, {600, 170}, "BACK", palette::orange, 64);
  Wide(back.gameObject(), kBottom, {0, 40});
  back.AddListener([target] {
    if (target) target->BackPressed();
  });
  return shop;
}

// What the game does not hide: who the opponents are, how they play and where the counts come from.
HowItWorksPanel& BuildHowItWorksPanel(GameObject& canvas) {
  GameObject& screen = Screen(canvas, "How It Works", palette::dim);
  auto& page = screen.AddComponent<HowItWorksPanel>();
  GameObject& card = Place(screen, "Card", kCenter, {0, 0}, {kCardWidth, 1640});
  card.GetComponent<platform::UiRect>()->SetLandscapePlace(kCenter, {0, 0}, Vec2(2 * kCardWidth - 80, 1020));
  Panel(card, palette::white);
  Title(card, "HOW IT WORKS", 40, palette::navy, CaptionStyle::OnPanel);
  // The text ends above CLOSE in both layouts: at 180 + 1240 = 1420 of 1640 in portrait, where the
  // button starts at 1450, and at 170 + 640 = 810 of 1020 in landscape, where it starts at 830.
  // Longer text needs a taller card.
  GameObject& body = Place(card, "Body", kTop, {0, -180}, {880, 1240});
  body.GetComponent<platform::UiRect>()->SetLandscapePlace(kTop, {0, -170}, Vec2(2 * kCardWidth - 200, 640));
  // Left empty here; the page component receives the text element and is the one to fill it.
  page.tBody = &Caption(body, "", 40, palette::navy, TextAlignment::TopLeft, CaptionStyle::Body);
  Ref<HowItWorksPanel> target(&page);
  CaptionButton(card, "Close", kBottom, {0, 40}, {500, 150}, "CLOSE", palette::orange, 60).AddListener([target] {
    if (target) target->Hide();
  });
  return page;
}

// Takes the how-it-works page as a reference because one of the buttons opens it, so BuildMenu has
// to build that page first.
SettingsPanel& BuildSettingsPanel(GameObject& canvas, HowItWorksPanel& howItWorks) {
  GameObject& screen = Screen(canvas, "Settings Panel", palette::dim);
  auto& settings = screen.AddComponent<SettingsPanel>();
  // One toggle a switch, top to bottom.
  const struct {
    const char* name;
    Setting setting;
    const char* label;
    const char* icon;  // "builtin/<icon>-on" and "-off"
  } kSwitches[] = {
      {"Haptics", Setting::Haptics, "HAPTICS", "haptics"},
      {"Sound", Setting::Sound, "SOUND", "sound"},
      {"Music", Setting::Music, "MUSIC", "music"},
  };
  // Below the switches: the text size, reduced motion and how it works; then CLOSE at the bottom. The card
  // keeps clear of the menu's top bar. On a landscape screen the switches stand in a column on the left and
  // the three buttons in one on the right.
  constexpr float kToggleHeight = 140, kToggleGap = 10, kButtonHeight = 140, kButtonGap = 10;
  constexpr int kRows = 3;
  const auto count = static_cast<float>(std::size(kSwitches));
  // Three switches and three buttons give 390 + 450 + 450 = 1290. The 390 is the room outside the
  // rows: 190 above the first one for the title, and the rest for CLOSE and its margins.
  const float cardHeight = 390 + count * (kToggleHeight + kToggleGap) + kRows * (kButtonHeight + kButtonGap);
  // The two columns stand side by side, so their rows count once: 390 + 450 = 840. This fits as
  // long as there are no more switches than kRows.
  const float wideCardHeight = 390 + kRows * (kToggleHeight + kToggleGap);
  GameObject& card = Place(screen, "Card", kCenter, {0, 0}, {900, cardHeight});
  card.GetComponent<platform::UiRect>()->SetLandscapePlace(kCenter, {0, 0}, Vec2(2 * kWideSwitchColumn + 940, wideCardHeight));
  Panel(card, palette::white);
  Title(card, "SETTINGS", 60, palette::navy, CaptionStyle::OnPanel);
  // Gives a row's centre relative to the middle of the card: rows 0, 1 and 2 come out at 160, 10
  // and -140.
  auto wideRow = [&](int row) { return wideCardHeight / 2 - 190 - kToggleHeight / 2 - static_cast<float>(row) * (kToggleHeight + kToggleGap); };

  Ref<SettingsPanel> target(&settings);
  // y is the centre of the next row in portrait and runs down through both groups: 385, 235 and 85
  // for the switches, then -65, -215 and -365 for the buttons.
  float y = cardHeight / 2 - 190 - kToggleHeight / 2;
  int row = 0;
  for (const auto& sw : kSwitches) {
    // Laid out in the on look: a first run leaves the switch as it is.
    GameObject& toggle = Place(card, sw.name, kCenter, {0, y}, {700, kToggleHeight});
    Wide(toggle, kCenter, {-kWideSwitchColumn, wideRow(row++)});
    y -= kToggleHeight + kToggleGap;
    auto& toggleImage = Panel(toggle, settings.cOn, kButtonCorner);
    toggle.GetComponent<platform::UiStyle>()->shade = 0.22f;
    auto& toggleButton = toggle.AddComponent<platform::Button>();
    toggle.AddComponent<ButtonPressScale>();
    // The icon "haptics" becomes "builtin/haptics-on", and its counterpart below becomes
    // "builtin/haptics-off".
    const std::string iconOn = std::string("builtin/") + sw.icon + "-on";
    auto& icon = Icon(toggle, "Icon", kLeft, {40, 0}, 90, iconOn, palette::white);
    auto& caption = Caption(Place(toggle, "Caption", kRight, {-30, 0}, {520, kToggleHeight - 20}), std::string(sw.label) + " ON", 60);
    // The panel keeps both icon names along with pointers to the toggle's image, icon and caption,
    // so it can change a switch's look without searching for its parts.
    settings.switches.push_back({sw.setting, sw.label, iconOn, std::string("builtin/") + sw.icon + "-off", &toggleImage, &icon,
                                 &caption, false});
    // sw points into a table local to this function, so the listener stores its own copy of the
    // setting.
    toggleButton.AddListener([target, setting = sw.setting] {
      if (target) target->SwitchPressed(setting);
    });
    // After the toggle's own listener, so switching haptics on is felt at once.
    toggle.AddComponent<ButtonHaptic>().hapticType = HapticKind::LightImpact;
  }
  // After the loop y is the centre of a further switch. This shifts it to the centre of a button
  // with the same top edge, which keeps the gap right if the heights ever differ; with both at 140
  // it adds 0.
  y += (kToggleHeight - kButtonHeight) / 2;
  // Starts the count again, because in landscape the buttons form their own column beginning level
  // with the first switch.
  row = 0;
  // Captures y and row by reference, so each call places one button and moves both on; the order
  // of the calls is the order on screen. kRows has to equal the number of calls, since the card's
  // height is computed from it.
  auto button = [&](const char* name, const char* caption, Color color) -> platform::Button& {
    platform::Button& made = CaptionButton(card, name, kCenter, {0, y}, {700, kButtonHeight}, caption, color, 52, HapticKind::LightImpact);
    Wide(made.gameObject(), kCenter, {kWideSwitchColumn, wideRow(row++)});
    y -= kButtonHeight + kButtonGap;
    return made;
  };

  platform::Button& sizeButton = button("Text Size", "TEXT SIZE: NORMAL", palette::deepBlue);
  auto& sizeSwitch = sizeButton.gameObject().AddComponent<TextSizeSwitch>();
  // CaptionButton returns just the button, so its text is looked up through CaptionOf for the
  // switch component to rewrite.
  sizeSwitch.tCaption = CaptionOf(sizeButton);
  Ref<TextSizeSwitch> toSize(&sizeSwitch);
  sizeButton.AddListener([toSize] {
    if (toSize) toSize->Pressed();
  });

  platform::Button& motionButton = button("Reduced Motion", "REDUCED MOTION OFF", palette::grey);
  auto& motionSwitch = motionButton.gameObject().AddComponent<ReducedMotionSwitch>();
  motionSwitch.iButton = motionButton.gameObject().GetComponent<platform::Image>();
  motionSwitch.tCaption = CaptionOf(motionButton);
  Ref<ReducedMotionSwitch> toMotion(&motionSwitch);
  motionButton.AddListener([toMotion] {
    if (toMotion) toMotion->Pressed();
  });

  Ref<HowItWorksPanel> toHowItWorks(&howItWorks);
  button("How It Works", "HOW IT WORKS", palette::deepBlue).AddListener([toHowItWorks] {
    if (toHowItWorks) toHowItWorks->Show();
  });

  CaptionButton(card, "Close", kBottom, {0, 40}, {500, 150}, "CLOSE", palette::orange, 60).AddListener([target] {
    if (target) target->Hide();
  });
  return settings;
}

// Asked once, on the first launch, over everything else: the answer is stored and it never shows again.
void BuildPrivacyPanel(GameObject& canvas) {
  // Nothing is returned because no other part of the menu refers to this panel. BuildMenu calls
  // this after the other panels, which makes it the canvas's last child and keeps it drawn on top.
  GameObject& screen = Screen(canvas, "Privacy Panel", palette::dim);
  // The prompt's holder first: the panel, made next, writes its text into the holder, not into a default
  // the holder has already copied.
  screen.AddComponent<IDFA>();
  auto& privacy = screen.AddComponent<PrivacyHelper>();
  GameObject& card = Place(screen, "Card", kCenter, {0, 0}, {900, 1000});
  Panel(card, palette::white);
  Title(card, "YOUR PRIVACY", 60, palette::navy, CaptionStyle::OnPanel);
  Caption(Place(card, "Question", kCenter, {0, 110}, {800, 400}),
          "May we use your data to make\nthe ads you see personal?\n\nYou can play the same\neither way.", 52, palette::navy,
          TextAlignment::MiddleCenter, CaptionStyle::OnPanel);
  Ref<PrivacyHelper> target(&privacy);
  CaptionButton(card, "Opt In", kBottom, {0, 240}, {640, 150}, "YES, PERSONAL ADS", palette::green, 52).AddListener([target] {
    if (target) target->OptInPressed();
  });
  CaptionButton(card, "Opt Out", kBottom, {0, 60}, {640, 150}, "NO, THANKS", palette::deepBlue, 52).AddListener([target] {
    if (target) target->OptOutPressed();
  });
}

LeaderboardView& BuildLeaderboard(GameObject& canvas, const std::string& leaderboardId) {
  GameObject& screen = Screen(canvas, "Leaderboard", palette::dim);
  auto& view = screen.AddComponent<LeaderboardView>();
  view.leaderboardId = leaderboardId;
  GameObject& card = Place(screen, "Card", kCenter, {0, 0}, {kCardWidth, 1500});
  card.GetComponent<platform::UiRect>()->SetLandscapePlace(kCenter, {0, 0}, Vec2(2 * kCardWidth - 80, 1000));
  Panel(card, palette::white);
  Title(card, "LEADERBOARD", 50, palette::navy, CaptionStyle::OnPanel);
  GameObject& subtitle = Place(card, "Subtitle", kTop, {0, -180}, {900, 60});
  Wide(subtitle, kTop, {0, -185});
  Caption(subtitle, "MATCH VICTORIES", 44, palette::grey, TextAlignment::MiddleCenter, CaptionStyle::OnPanel);
  // The list starts 260 from the top and CLOSE begins 210 above the bottom, so there is room for
  // 1500 - 260 - 210 = 1030 units in portrait, and for 1000 - 260 - 210 = 530 per column in
  // landscape. Check both before raising maxRows or the row height.
  constexpr float rowsHeight = LeaderboardView::maxRows * (LeaderboardView::rowHeight + LeaderboardView::rowGap);
  GameObject& rows = Place(card, "Rows", kTop, {0, -260}, {900, rowsHeight});
  // Dividing the height by the columns is exact when maxRows divides evenly: nine rows in two
  // columns would get the height of 4.5 rows while the longer column needs five.
  rows.GetComponent<platform::UiRect>()->SetLandscapePlace(
      kTop, {0, -260}, Vec2(2 * kCardWidth - 160, rowsHeight / LeaderboardView::landscapeColumns));
  view.rowParent = &rows;
  view.tEmpty = &Caption(Place(card, "Empty", kTop, {0, -400}, {900, 100}), "NO SCORES YET", 52, palette::grey,
                         TextAlignment::MiddleCenter, CaptionStyle::OnPanel);
  Ref<LeaderboardView> target(&view);
  CaptionButton(card, "Close", kBottom, {0, 50}, {500, 160}, "CLOSE", palette::orange, 60).AddListener([target] {
    if (target) target->Close();
  });
  return view;
}

// The selector's flag cells: a tile with the flag above the country's name.
void DressCountryCells(const std::vector<platform::Button*>& buttons, const std::vector<Country>& table) {
  // Button i is dressed as country i, so the buttons must come in the table's order. The double
  // test stops at the shorter of the two lists.
  for (size_t i = 0; i < buttons.size() && i < table.size(); ++i) {
    GameObject& cell = buttons[i]->gameObject();
    auto* tile = cell.GetComponent<platform::Image>();
    // The button's own image becomes a plain white tile; the flag goes into a child image instead,
    // so that it can leave room for the name.
    tile->sprite.clear();
    tile->preserveAspect = false;
    tile->color = palette::white;
    auto& style = cell.AddComponent<platform::UiStyle>();
    style.cornerRadius = 24;
    style.shade = 0.1f;
    cell.AddComponent<ButtonHaptic>().hapticType = HapticKind::Selection;
    cell.AddComponent<ButtonPressScale>();
    // A name too long for two lines at the smallest text size takes a third from the flag.
    const float nameTop = platform::Utf8Length(table[i].name) > kTwoLineNameLetters ? 0.6f : 0.4f;
    GameObject& flag = cell.world().CreateObject("Flag", &cell.transform());
    auto& flagRect = flag.AddComponent<platform::UiRect>();
    // Anchors are fractions of the cell and sizeDelta is zero, so flag and name meet exactly at
    // nameTop. A name of 20 letters leaves the flag the band from 0.4 to 0.94; the 21 letters of
    // "Republic of the Congo" leave it 0.6 to 0.94.
    flagRect.anchorMin = {0.08f, nameTop};
    flagRect.anchorMax = {0.92f, 0.94f};
    flagRect.sizeDelta = Vec2(0);
    auto& flagImage = flag.AddComponent<platform::Image>();
    flagImage.sprite = table[i].flagSprite;
    flagImage.preserveAspect = true;
    GameObject& name = cell.world().CreateObject("Name", &cell.transform());
    auto& nameRect = name.AddComponent<platform::UiRect>();
    nameRect.anchorMin = {0.03f, 0.02f};
    nameRect.anchorMax = {0.97f, nameTop};
    nameRect.sizeDelta = Vec2(0);
    Caption(name, "", kMinText, palette::navy, TextAlignment::MiddleCenter, CaptionStyle::Body)
        .SetPlainText(table[i].name);
  }
}

// The country table must be loaded before this call, because the flag cells are made from it here.
// The screen comes from Fill rather than Screen, so it has no visibility group and is hidden by
// being inactive.
GameObject& BuildCountrySelector(GameObject& canvas, CountryManager& countries) {
  GameObject& screen = Fill(canvas, "Country Selector");
  screen.AddComponent<platform::Image>().color = palette::deepBlue;
  auto& selector = screen.AddComponent<CountrySelectorPanel>();
  Caption(Place(screen, "Title", kTop, {0, -50}, {1000, 120}), "CHOOSE YOUR COUNTRY", 72);
  // The window is exactly one page high: 6 x 215 = 1290 in portrait and 3 x 215 = 645 in
  // landscape. The selector gets the same constants below, so the window and its paging stay in
  // step.
  GameObject& window = Place(screen, "Flags", kTop, {0, -180},
                             {kCardWidth + 40, kSelectorRowsPerPage * kSelectorRowHeight});
  window.GetComponent<platform::UiRect>()->SetLandscapePlace(
      kTop, {0, -170}, Vec2(kCardWidth + 40, kWideSelectorRowsPerPage * kSelectorRowHeight));
  GameObject& grid = Fill(window, "Grid");
  DressCountryCells(AddCountryButtons(countries, grid, kSelectorColumns), countries.countries);
  selector.grid = grid.GetComponent<platform::UiRect>();
  selector.columns = kSelectorColumns;
  selector.rowsPerPage = kSelectorRowsPerPage;
  selector.landscapeRowsPerPage = kWideSelectorRowsPerPage;
  selector.rowHeight = kSelectorRowHeight;

  Ref<CountrySelectorPanel> target(&selector);
  auto& previous = CaptionButton(screen, "Previous", kBottomLeft, {kSide, 210}, {300, 150}, "PREV", palette::orange);
  previous.AddListener([target] {
    if (target) target->PreviousPage();
  });
  auto& next = CaptionButton(screen, "Next", kBottomRight, {-kSide, 210}, {300, 150}, "NEXT", palette::orange);
  next.AddListener([target] {
    if (target) target->NextPage();
  });
  // In portrait the arrows stand in a row above BACK, which ends at 40 + 150 = 190 while they
  // start at 210. In landscape they move to the middle of the side edges, beside the flags.
  Wide(previous.gameObject(), kLeft, {kSide, 0});
  Wide(next.gameObject(), kRight, {-kSide, 0});
  GameObject& page = Place(screen, "Page", kBottom, {0, 210}, {300, 150});
  Wide(page, kBottomRight, {-kSide, 40});
  selector.tPage = &Caption(page, "", 56);
  auto& close = CaptionButton(screen, "Back", kBottom, {0, 40}, {600, 150}, "BACK", palette::green, 60);
  close.AddListener([target] {
    if (target) target->Close();
  });
  selector.bPrevious = &previous;
  selector.bNext = &next;
  selector.bClose = &close;
  screen.SetActive(false);  // the country component shows it when a choice is wanted
  // Returns the object, not the panel component, because the menu manager holds the selector as a
  // GameObject.
  return screen;
}

// ---- the menu screen ----

void BuildMenu(platform::World& w) {
  // Several steps depend on earlier ones: the dancers exist before the menu manager takes them,
  // the countries are loaded before the selector is built, and the panels exist before the main
  // screen's buttons get Refs to them.
  const platform::ContentStore& content = w.content();
  AddLongLivedManagers(w);
  Stage stage = BuildStage(w);
  w.CreateObject("Music").AddComponent<SceneMusic>().loop = cue::kMenuMusic;

  auto& countries = w.CreateObject("Country Manager").AddComponent<CountryManager>();
  {
    // No Instance is tested here, so the country table is read again each time the menu is built.
    CountryLoad load = LoadCountries(content);
    LogContentErrors(load.errors);
    countries.countries = std::move(load.countries);
  }
  auto& currency = w.CreateObject("Currency Manager").AddComponent<CurrencyManager>();
  auto& chest = w.CreateObject("Chest Manager").AddComponent<ChestManager>();

  GameObject& menuObject = w.CreateObject("Menu Manager");
  auto& menu = menuObject.AddComponent<MenuManager>();
  menu.smr0 = stage.dancers[0];
  menu.smr1 = stage.dancers[1];
  for (auto* animator : stage.animators) menu.playerAnims.push_back(animator);
  menu.randomPlayerMaterials = OutfitMaterials();
  menu.countryManager = &countries;
  Ref<MenuManager> toMenu(&menu);
  Ref<CountryManager> toCountries(&countries);

  GameObject& canvas = w.CreateObject("Menu Canvas");
  canvas.AddComponent<platform::Canvas>();
  GameObject& main = Fill(canvas, "Main Menu");
  // Set on the main menu's own rect, not on the canvas, so the panels beside it are not held in by
  // it and their backdrops can cover the full screen.
  main.GetComponent<platform::UiRect>()->insideSafeArea = true;
  auto& menuGroup = main.AddComponent<platform::VisibilityGroup>();

  // The panels are later siblings of the menu, so they are drawn over it.
  ShopPanel* shopPanel = nullptr;
  QuestsPanel* questsPanel = nullptr;
  SettingsPanel* settingsPanel = nullptr;
  {
    // load ends with this block. The shop panel has copied the items its listeners need by then,
    // so no pointer into the list may be kept.
    ShopLoad load = LoadShopItems(content);
    LogContentErrors(load.errors);
    questsPanel = &BuildQuestsPanel(canvas, menuGroup);
    shopPanel = &BuildShopPanel(canvas, menuGroup, load.items);
  }
  HowItWorksPanel& howItWorks = BuildHowItWorksPanel(canvas);
  settingsPanel = &BuildSettingsPanel(canvas, howItWorks);
  // The id is taken from the menu manager, so it is set in one place for both.
  BuildLeaderboard(canvas, menu.leaderboardId);
  menu.countrySelector = &BuildCountrySelector(canvas, countries);
  BuildPrivacyPanel(canvas);
  Ref<ShopPanel> toShop(shopPanel);
  Ref<QuestsPanel> toQuests(questsPanel);
  Ref<SettingsPanel> toSettings(settingsPanel);

  // Top bar: coins, leaderboard, settings.
  auto& coinPill = CaptionButton(main, "Coins", kTopLeft, {kSide, -kTopBarTop}, {330, kTopBarHeight}, "",
                                 palette::navy);
  // The coin balance is a second way into the shop and makes the same call as the SHOP button.
  coinPill.AddListener([toShop] {
    if (toShop) toShop->ShopPressed();
  });
  Icon(coinPill.gameObject(), "Coin", kLeft, {24, 0}, 90, "builtin/coin", palette::gold);
  auto& coinText = Caption(Place(coinPill.gameObject(), "Balance", kRight, {-24, 0}, {190, 120}), "", 60,
                           palette::white, TextAlignment::MiddleRight);
  // Replaces the list of texts, so this balance becomes the one text the currency manager has
  // here.
  currency.coinsTexts = {&coinText};
  auto& settingsButton = CaptionButton(main, "Settings", kTopRight, {-kSide, -kTopBarTop}, {250, kTopBarHeight}, "SETTINGS",
                                       palette::deepBlue, 38);
  settingsButton.AddListener([toSettings] {
    if (toSettings) toSettings->Show();
  });
  StackIcon(settingsButton, "builtin/gear");
  // The extra 270 is the settings button's width of 250 plus a gap of 20.
  auto& ranksButton = CaptionButton(main, "Ranks", kTopRight, {-kSide - 270, -kTopBarTop}, {230, kTopBarHeight},
                                    "RANKS", palette::deepBlue, 38);
  ranksButton.AddListener([toMenu] {
    if (toMenu) toMenu->ShowLeaderboards();
  });
  StackIcon(ranksButton, "builtin/trophy");

  // The player: flag, name and victories.
  GameObject& card = Place(main, "Player Card", kTop, {0, -kNameCardTop}, {kCardWidth, kNameCardHeight});
  // Landscape keeps the card's height on screen but moves it from the centre to the left edge,
  // which frees the space from x = 40 + 960 + 40 = 1040 for the hint.
  Wide(card, kTopLeft, {kSide, -kNameCardTop});
  Panel(card, palette::white);
  // Tapping the flag changes the country.
  GameObject& flagButton = Place(card, "My Flag", kTopLeft, {36, -40}, {220, 146});
  Panel(flagButton, palette::paleBlue, 24, false);
  auto& flag = Fill(flagButton, "Flag", 10).AddComponent<platform::Image>();
  flag.preserveAspect = true;
  flagButton.AddComponent<platform::Button>().AddListener([toCountries] {
    if (toCountries) toCountries->ShowCountrySelector();
  });
  flagButton.AddComponent<ButtonHaptic>();
  flagButton.AddComponent<ButtonPressScale>();
  menu.myFlagImage = &flag;

  GameObject& nameObject = Place(card, "Player Name", kTopRight, {-36, -40}, {640, 146});
  Panel(nameObject, palette::paleBlue, 30, false);
  auto& field = nameObject.AddComponent<platform::InputField>();
  // The limit and the character filter both come from MenuManager, which also receives the typed
  // name, so the field and the manager keep to one rule.
  field.characterLimit = MenuManager::playerNameLimit;
  field.characterFilter = &MenuManager::FilterNameCharacter;
  field.placeholder = "YOUR NAME";
  field.textComponent = &Caption(Fill(nameObject, "Text", 24), "", 64, palette::navy, TextAlignment::MiddleLeft,
                                 CaptionStyle::OnPanel);
  field.placeholderComponent = &Caption(Fill(nameObject, "Placeholder", 24), "", 64, palette::grey,
                                        TextAlignment::MiddleLeft, CaptionStyle::OnPanel);
  auto& fieldHaptic = nameObject.AddComponent<InputFieldHaptic>();
  menu.ifPlayerName = &field;
  // Under the card, over the stage: with no victories yet it is simply not there, and the card stays full.
  GameObject& victories = Place(main, "Victories", kTop, {0, -kVictoriesTop}, {880, kVictoriesHeight});
  // Centres the 880-wide row under the 960-wide card: 40 + 80 / 2 = 80 from the left.
  Wide(victories, kTopLeft, {kSide + (kCardWidth - 880) / 2, -kVictoriesTop});
  menu.tVictories = &Caption(victories, "", 56);

  // The hint lets presses through to the name field beneath it; editing the name dismisses it.
  GameObject& hint = Place(main, "Name Hint", kTop, {0, -kHintTop}, {780, kHintHeight});
  Wide(hint, kTopLeft, {kWideHintLeft, -kWideHintTop});
  Panel(hint, palette::navy, 60).raycastTarget = false;
  // Hidden from the start, so the hint does not flash up before the tutorial component on the same
  // object wants it.
  hint.AddComponent<platform::VisibilityGroup>().Hide();
  auto& tutorial = hint.AddComponent<NameChangeTutorial>();
  Caption(Fill(hint, "Caption", 16), "TAP YOUR NAME TO CHANGE IT", 44);

  Ref<InputFieldHaptic> toFieldHaptic(&fieldHaptic);
  Ref<NameChangeTutorial> toTutorial(&tutorial);
  Ref<platform::InputField> toField(&field);
  // The manager is given the text on each change, not just at the end of an edit, so a name does
  // not depend on being submitted.
  field.onValueChanged.AddListener([toMenu, toTutorial](const std::string& value) {
    if (toMenu) toMenu->OnPlayerNameUpdated(value);
    if (toTutorial) toTutorial->NameChanged();
  });
  // Selecting the field puts the hint away for the moment; the change listener above is what
  // reports a real edit. A player who taps the field and types nothing has therefore not used the
  // hint up.
  field.onSelect.AddListener([toFieldHaptic, toTutorial](const std::string&) {
    if (toFieldHaptic) toFieldHaptic->OnStartEdit();
    if (toTutorial) toTutorial->HideForNow();
  });
  field.onEndEdit.AddListener([toFieldHaptic](const std::string&) {
    if (toFieldHaptic) toFieldHaptic->OnEndEdit();
  });
  field.onSubmit.AddListener([toField](const std::string&) {
    if (toField) toField->DeactivateInputField();
  });

  // Quests and shop, with the badge that says a reward waits.
  auto& quests = CaptionButton(main, "Quests", kBottom, {-245, kMenuButtonsBottom}, {450, kMenuButtonsHeight}, "QUESTS",
                               palette::orange, 64);
  Wide(quests.gameObject(), kBottomLeft, {kSide, kWideBottom});
  quests.AddListener([toQuests] {
    if (toQuests) toQuests->QuestsPressed();
  });
  // Placed 24 units beyond the button's corner on both axes, so it overhangs. A corner radius of
  // 42 on an 84-unit square makes a circle, and with raycastTarget off a tap on it reaches the
  // button.
  GameObject& badge = Place(quests.gameObject(), "Badge", kTopRight, {24, 24}, {84, 84});
  Panel(badge, palette::red, 42).raycastTarget = false;
  Caption(Fill(badge, "Mark"), "!", 60);
  menu.animQuestBadge = &badge.AddComponent<platform::Animator>();
  badge.AddComponent<QuestBadge>();
  auto& shop = CaptionButton(main, "Shop", kBottom, {245, kMenuButtonsBottom}, {450, kMenuButtonsHeight}, "SHOP",
                             palette::deepBlue, 64);
  Wide(shop.gameObject(), kBottomRight, {-kSide, kWideBottom});
  shop.AddListener([toShop] {
    if (toShop) toShop->ShopPressed();
  });

  // The chest: how far the next reward is.
  GameObject& chestRow = Place(main, "Chest", kBottom, {0, kChestBottom}, {900, kChestHeight});
  Wide(chestRow, kTopRight, {-kSide, -kWideChestTop});
  Panel(chestRow, palette::navy, 40);
  GameObject& chestIcon = Icon(chestRow, "Chest Icon", kLeft, {20, 0}, 80, "builtin/chest", palette::gold).gameObject();
  chest.chestAnimator = &chestIcon.AddComponent<platform::Animator>();
  Caption(Place(chestRow, "Label", kLeft, {115, 0}, {170, 100}), "CHEST", 48, palette::white, TextAlignment::MiddleLeft);
  // The parts run from left to right without touching: icon 20 to 100, label 115 to 285, meter 295
  // to 735, percent 746 to 876, in a row of 900.
  GameObject& meter = Place(chestRow, "Meter", kLeft, {295, 0}, {440, 56});
  Panel(meter, palette::paleBlue, 28, false);
  // An inset of 6 leaves a fill 44 high, so a radius of 22 rounds its ends fully, as 28 does for
  // the 56-high track around it.
  auto& meterFill = Panel(Fill(meter, "Fill", 6), palette::gold, 22, false);
  meterFill.fillMethod = platform::Image::FillMethod::Horizontal;
  // Agrees with the "0%" caption made next, so bar and number match until something updates them.
  meterFill.fillAmount = 0;
  auto& percent = Caption(Place(chestRow, "Percent", kRight, {-24, 0}, {130, 100}), "0%", 48, palette::white,
                          TextAlignment::MiddleRight);
  chest.fillChestImage = &meterFill;
  chest.progressionText = &percent;
  // Takes exactly the place and size of the percent text, so the two would overlap if both were
  // visible; this one therefore starts inactive.
  GameObject& chestCoins = Place(chestRow, "Coins", kRight, {-24, 0}, {130, 100});
  Caption(chestCoins, "+100", 48, palette::gold, TextAlignment::MiddleRight);
  chestCoins.SetActive(false);
  chest.coins = &chestCoins;
  // The chest manager and the chest meter receive the same image and text, so replacing either
  // widget means updating both components.
  auto& chestMeter = chestRow.AddComponent<ChestMeter>();
  chestMeter.iFill = &meterFill;
  chestMeter.tPercent = &percent;

  // Play, and the build's version.
  auto& play = CaptionButton(main, "Play", kBottom, {0, kPlayBottom}, {760, kPlayHeight}, "PLAY", palette::green, 110,
                             HapticKind::MediumImpact);
  Wide(play.gameObject(), kBottom, {0, kWideBottom});
  play.AddListener([toMenu] {
    if (toMenu) toMenu->StartGame();
  });
  GameObject& version = Place(main, "Version", kBottomRight, {-30, 24}, {300, 60});
  // In landscape the version moves under the chest, 476 + 100 + 10 = 586 from the top, because the
  // shop button takes the bottom right corner.
  Wide(version, kTopRight, {-kSide, -(kWideChestTop + kChestHeight + 10)});
  Caption(version, "", kMinText, palette::white, TextAlignment::MiddleRight);
  version.AddComponent<BuildVersionText>();

  // Toasts over everything.
  AddToastLayer(w, kNameCardTop);
}

}  // namespace

// Hands over the builder without running it. The level manager gets the same kMenuScene as its
// menuSceneName, so both must keep using the one constant for a match to find its way back to the
// menu.
void RegisterMenuScene(platform::World& world) {
  world.registry().AddScene(kMenuScene, BuildMenu, "MENU");
}

}  // namespace scenes
