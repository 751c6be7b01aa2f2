/*
 * Answers the page's questions about a running game: the editable field under a point, where an
 * interface element or scene object appears, and a JSON snapshot of the game's state. Element and
 * Object split a slash path and check it against an object and its ancestors. Both then turn
 * framebuffer positions, whose origin is at the bottom, into CSS pixels from the top, using the
 * scale given at construction. That scale is the probe's only state, so a probe must be built anew
 * when the canvas's layout changes.
 */
#include "app/web/page_probe.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "match/game_ui.h"
#include "menu/menu_manager.h"
#include "platform/camera/camera.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace app {
namespace {

// Empty segments are kept: "a//b" gives "a", "" and "b", and an empty path gives one empty
// segment. The loop runs while `at` equals the size so that a trailing slash still yields its
// last, empty segment.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  size_t at = 0;
  while (at <= path.size()) {
    const size_t end = std::min(path.find('/', at), path.size());
    parts.push_back(path.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

// The object is named by the last segment and the others name ancestors, nearest last.
bool Matches(const platform::GameObject& object, const std::vector<std::string>& parts) {
  if (parts.empty() || object.name() != parts.back()) return false;
  size_t wanted = parts.size() - 1;
  // Climbs once towards the root, crossing off wanted names from the last to the first. Ancestors
  // that don't match are skipped, so "A/C" matches an object C under B under A, while "B/A/C" does
  // not, because B would have to lie above A.
  for (const platform::Transform* t = object.transform().parent(); t && wanted > 0; t = t->parent())
    if (t->gameObject().name() == parts[wanted - 1]) --wanted;
  return wanted == 0;
}

const char* KeyboardName(platform::InputField::KeyboardType type) {
  using Type = platform::InputField::KeyboardType;
  switch (type) {
    case Type::NumberPad: return "number";
    case Type::DecimalPad: return "decimal";
    case Type::PhonePad: return "phone";
    case Type::EmailAddress: return "email";
    case Type::Url: return "url";
    case Type::Default: break;
  }
  return "text";
}

}  // namespace

platform::InputField* PageProbe::FieldAt(platform::World& world, platform::Vec2 pixels) {
  platform::GameObject* hit = world.ui().HitTest(platform::ScreenToCanvas(world, pixels));
  // The hit may be a child of the field, so the search climbs from it. The nearest field decides:
  // if it is not interactable the answer is null, even if another field lies further up.
  for (platform::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    platform::GameObject& object = t->gameObject();
    if (auto* field = object.GetComponent<platform::InputField>()) return field->IsInteractable() ? field : nullptr;
    // A canvas bounds the search, after its own object has been tried for a field.
    if (object.GetComponent<platform::Canvas>()) break;
  }
  return nullptr;
}

std::optional<PageProbe::ElementBox> PageProbe::Element(platform::World& world, const std::string& path) const {
  const std::vector<std::string> parts = Split(path);
  const std::vector<platform::UiSystem::DrawItem> items = world.ui().DrawList();
  const float screenHeight = world.screenSize().y;
  // The top-most one that shows; when none shows, the top-most (a level scene keeps a hidden question
  // panel for every gap ahead).
  auto found = items.rend();
  // The draw list is walked from its end because later items are drawn over earlier ones. The
  // first match is remembered as a fallback and replaced by the first one with some alpha.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!Matches(*item->object, parts)) continue;
    if (found == items.rend()) found = item;
    if (item->alpha > 0) {
      found = item;
      break;
    }
  }
  if (found == items.rend()) return std::nullopt;
  const platform::UiSystem::DrawItem& item = *found;
  ElementBox box;
  // Starts inside out, so the first corner sets both ends of the box.
  box.min = platform::Vec2(1e9f);
  box.max = platform::Vec2(-1e9f);
  const platform::Rect& r = item.rect;
  // The matrix may rotate the rectangle, so the four corners are needed to find the upright box
  // around it.
  for (const platform::Vec2 corner : {r.min, r.max, platform::Vec2(r.min.x, r.max.y), platform::Vec2(r.max.x, r.min.y)}) {
    const glm::vec3 drawn = item.matrix * glm::vec3(corner, 1);
    const platform::Vec2 pixels = platform::CanvasToScreen(world, {drawn.x, drawn.y});
    // The flip uses the height in framebuffer pixels, so it has to come before the scaling to CSS
    // pixels.
    const platform::Vec2 css{pixels.x * cssPerPixel_.x, (screenHeight - pixels.y) * cssPerPixel_.y};
    box.min = glm::min(box.min, css);
    box.max = glm::max(box.max, css);
  }
  box.alpha = item.alpha;
  box.interactable = item.interactable;
  if (const auto* text = item.object->GetComponentInChildren<platform::Text>()) box.text = text->text;
  return box;
}

std::optional<PageProbe::WorldPoint> PageProbe::Object(platform::World& world, const std::string& path) const {
  const std::vector<std::string> parts = Split(path);
  platform::GameObject* object = parts.empty() ? nullptr : world.FindObject(parts.back());
  if (!object || !Matches(*object, parts)) return std::nullopt;
  WorldPoint point;
  point.position = object->transform().position();
  // Local angles, unlike the world position above: a parent's turn is not included.
  point.eulerAngles = object->transform().localEulerAngles();
  // Without a main camera the point keeps its defaults: css at zero and inView false.
  if (const platform::Camera* camera = platform::Camera::Main(world)) {
    const platform::Vec2 pixels = camera->WorldToScreenPoint(point.position);
    point.css = {pixels.x * cssPerPixel_.x, (world.screenSize().y - pixels.y) * cssPerPixel_.y};
    const platform::Vec3 toObject = point.position - camera->transform().position();
    // A positive dot product means the object lies in the half space ahead of the camera. It may
    // still be outside the picture, so a caller must also compare css with the canvas's bounds.
    point.inView = glm::dot(toObject, camera->transform().rotation() * platform::Forward()) > 0;
  }
  return point;
}

std::string PageProbe::Describe(platform::World& world, long frame) {
  nlohmann::json state = nlohmann::json::object();
  state["scene"] = world.sceneName();
  state["frame"] = frame;
  state["time"] = world.time().time;
  state["timeScale"] = world.time().timeScale;
  state["menu"] = static_cast<bool>(quizdown::MenuManager::Instance);
  // The keys are present in either case, with null when no field is focused or no player is found,
  // so a reader can tell absence without testing for the key.
  if (platform::InputField* field = world.ui().focusedField()) {
    state["field"] = {{"name", field->gameObject().name()},
                      {"text", field->text()},
                      {"caret", field->caretPosition()},
                      {"keyboard", KeyboardName(field->keyboardType)}};
  } else {
    state["field"] = nullptr;
  }
  if (platform::GameObject* player = world.FindWithTag("Player")) {
    const platform::Vec3 at = player->transform().position();
    state["player"] = {{"x", at.x}, {"y", at.y}, {"z", at.z}};
  } else {
    state["player"] = nullptr;
  }
  const quizdown::GameUi* ui = quizdown::GameUi::Instance.Get();
  // The panel counts only when it is active together with its parents; a missing interface or
  // panel reads as false.
  state["endPanel"] = ui && ui->endGamePanel && ui->endGamePanel->activeInHierarchy();
  // The round's result shows two seconds before the end panel (whose NEXT a bot may take at once).
  state["won"] = ui && ui->cgWin && ui->cgWin->alpha > 0.5f;
  state["lost"] = ui && ui->cgLose && ui->cgLose->alpha > 0.5f;
  // Player text may be bad UTF-8; replace rather than fail.
  return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
