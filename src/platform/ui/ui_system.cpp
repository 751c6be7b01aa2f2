/*
 * Flattens the active scene into a list of interface elements in draw order, and turns pointer and
 * keyboard input into presses, clicks, slider drags, selection and typing. A depth-first walk from
 * the sorted roots hands rect, matrix and group state down by value; hit testing reads the
 * resulting list backwards, so what is drawn last is hit first. The selection and the pressed
 * control outlive a frame as Refs, which are resolved again after listeners have run. ProcessInput
 * drops stale state first, then handles press or drag, release, text and keys in that order.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace platform {

namespace {

// What a parent hands to its children. Collect takes it by value, so a change made for one branch
// never reaches its siblings.
struct Inherited {
  Rect rect;
  glm::mat3 matrix{1};
  float alpha = 1;
  bool interactable = true;
  bool blocksInput = true;
  bool underCanvas = false;
};

void Collect(GameObject& object, Inherited state, std::vector<UiSystem::DrawItem>& out) {
  // Testing the object's own flag is enough: the walk never gets below an inactive ancestor.
  if (!object.activeSelf()) return;
  // This runs over every object of the scene when the interface is laid out: the object's remembered
  // lookups answer at once, and only an object with a visibility group has its components gone over.
  const bool isCanvas = object.GetComponent<Canvas>() != nullptr;
  const UiRect* rect = object.GetComponent<UiRect>();
  if (object.GetComponent<VisibilityGroup>()) {
    for (const auto& component : object.components()) {
      if (!component->IsAlive()) continue;
      if (auto* group = dynamic_cast<VisibilityGroup*>(component.get()); group && group->enabled()) {
        // Groups multiply, on one object as well as down the tree: alpha 0.5 above alpha 0.4 gives
        // 0.2.
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksInput = state.blocksInput && group->blocksInput;
      }
    }
  }
  // A canvas starts layout afresh with the whole canvas and no transform, even when nested or
  // carrying a UiRect. Alpha and the two group flags are kept, so a group above the canvas still
  // governs it.
  if (isCanvas) {
    state.underCanvas = true;
    state.rect = {Vec2(0), CanvasSize(object.world())};
    state.matrix = glm::mat3(1);
  } else if (rect) {
    // The rect must be replaced first, because the pivot is placed in the element's own rect. The
    // parent's matrix stays on the left, so a point gets this element's transform before its
    // ancestors'.
    state.rect = rect->LayoutIn(state.rect);
    state.matrix = state.matrix * rect->PivotTransform(state.rect);
  }
  // An object without a UiRect is not listed but still passes its parent's state on to its
  // children.
  if (state.underCanvas && (isCanvas || rect))
    out.push_back({&object, state.rect, state.matrix, state.alpha, state.interactable, state.blocksInput});
  for (Transform* child : object.transform().children()) Collect(child->gameObject(), state, out);
}

// Whether the item itself stops a press, groups aside.
bool TakesHits(const UiSystem::DrawItem& item) {
  for (const auto& component : item.object->components()) {
    if (!component->IsAlive() || !component->enabled()) continue;
    Component* c = component.get();
    if (auto* image = dynamic_cast<Image*>(c); image && image->raycastTarget) return true;
    if (auto* text = dynamic_cast<Text*>(c); text && text->raycastTarget) return true;
    // A control that is not interactable does not stop a press by itself, though a raycastTarget
    // image or text on the same object still does.
    if (auto* s = dynamic_cast<Selectable*>(c); s && s->interactable && item.interactable) return true;
  }
  return false;
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {}

UiSystem::~UiSystem() = default;

Rect UiSystem::SafeRect() const {
  const Vec2 canvas = CanvasSize(world_);
  const SafeAreaInset& in = safeAreaInset;
  Rect r{{std::max(0.0f, in.left), std::max(0.0f, in.bottom)},
         {canvas.x - std::max(0.0f, in.right), canvas.y - std::max(0.0f, in.top)}};
  // With a width of 100, left 70 and right 50, max.x comes out as 50 and is raised to 70, leaving
  // zero width rather than a negative one.
  r.max = glm::max(r.max, r.min);
  return r;
}

std::vector<UiSystem::DrawItem> UiSystem::DrawList() const {
  std::vector<DrawItem> items;
  DrawListInto(items);
  return items;
}

void UiSystem::DrawListInto(std::vector<DrawItem>& items) const {
  world_.RootObjectsInto(roots_);
  // Only a Canvas on the root itself sets the key; other roots sort as 0.
  auto order = [](const GameObject* go) {
    const Canvas* canvas = go->GetComponent<Canvas>();
    return canvas ? canvas->sortOrder : 0;
  };
  // Insertion sort: stable like the order of creation, and without the buffer a library stable sort takes.
  for (size_t i = 1; i < roots_.size(); ++i) {
    GameObject* go = roots_[i];
    const int key = order(go);
    size_t j = i;
    // The strict comparison leaves equal keys in creation order: keys 1, 0, 1 become 0, 1, 1 with
    // the two ones unswapped.
    for (; j > 0 && order(roots_[j - 1]) > key; --j) roots_[j] = roots_[j - 1];
    roots_[j] = go;
  }
  items.clear();
  Inherited start;
  start.rect = {Vec2(0), CanvasSize(world_)};
  for (GameObject* root : roots_) Collect(*root, start, items);
}

GameObject* UiSystem::HitTest(Vec2 canvasPoint) const { return HitTest(DrawList(), canvasPoint); }

GameObject* UiSystem::HitTest(const std::vector<DrawItem>& items, Vec2 canvasPoint) const {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    // An element that takes no hits is passed over, so a press on a plain label reaches the button
    // beneath it.
    if (!it->blocksInput || !TakesHits(*it)) continue;
    if (UiRect::Contains(it->matrix, it->rect, canvasPoint)) return it->object;
  }
  return nullptr;
}

Selectable* UiSystem::HandlerOf(GameObject* hit) const {
  // Climbing lets a hit on a button's label count for the button. The first enabled Selectable
  // decides: if it is not interactable the result is null, and no control further up gets the
  // press.
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    GameObject& go = t->gameObject();
    for (Selectable* s : go.GetComponents<Selectable>())
      if (s->enabled()) return s->IsInteractable() ? s : nullptr;
    if (go.GetComponent<Canvas>()) break;
  }
  return nullptr;
}

InputField* UiSystem::focusedField() const {
  GameObject* go = selected_.Get();
  if (!go) return nullptr;
  InputField* field = go->GetComponent<InputField>();
  return field && field->isFocused() ? field : nullptr;
}

void UiSystem::SetSelected(GameObject* object) {
  GameObject* previous = selected_.Get();
  if (previous == object) return;
  // Stored before any handler runs, so a listener that asks for the selection, or sets another,
  // works with the new state.
  selected_ = Ref<GameObject>(object);
  if (previous)
    if (InputField* field = previous->GetComponent<InputField>()) field->HandleDeselected();
  // A deselect listener may have chosen another selection meanwhile; that choice stands.
  if (!object || selected_.Get() != object) return;
  if (InputField* field = object->GetComponent<InputField>()) field->HandleSelected();
}

void UiSystem::ReleasePress() {
  if (Selectable* s = pressed_.Get()) {
    if (auto* button = dynamic_cast<Button*>(s)) button->pressed_ = false;
    if (auto* slider = dynamic_cast<Slider*>(s)) slider->dragging_ = false;
  }
  pressed_.Reset();
}

void UiSystem::ProcessInput(Input& input) {
  // A selection that went away or out of reach ends its edit.
  if (GameObject* go = selected_.Get()) {
    InputField* field = go->GetComponent<InputField>();
    if (!go->activeInHierarchy() || (field && field->isFocused() && !field->IsInteractable())) SetSelected(nullptr);
  }
  // A control that stops being interactable while held loses the press, so the later release does
  // not click it.
  if (Selectable* held = pressed_.Get(); held && !held->IsInteractable()) ReleasePress();

  const Vec2 point = ScreenToCanvas(world_, input.pointerPosition());
  // Laying out the interface costs a walk of the scene: only a frame in which the pointer acts needs it.
  const bool dragging = input.GetPointer() && dynamic_cast<Slider*>(pressed_.Get());
  GameObject* hit = nullptr;
  if (input.GetPointerDown() || input.GetPointerUp() || dragging) {
    DrawListInto(hitItems_);
    hit = HitTest(hitItems_, point);
  }
  // On a frame without press, release or slider drag nothing is tested, so this is false even with
  // the pointer resting on an element.
  pointerOverInterface_ = hit != nullptr;

  if (input.GetPointerDown()) {
    ReleasePress();
    // Kept as a Ref because SetSelected runs listeners that may destroy the control.
    Ref<Selectable> handler(HandlerOf(hit));
    auto* field = dynamic_cast<InputField*>(handler.Get());
    if (field) {
      // SetSelected returns early for the object already selected, so a field that has lost focus
      // but kept the selection is activated directly.
      if (field->isSelected()) {
        field->ActivateInputField();
      } else {
        SetSelected(&field->gameObject());
      }
    } else {
      SetSelected(nullptr);
    }
    // Deselect listeners may have changed the interface under the pointer.
    if (Selectable* s = handler.Get(); s && s->IsInteractable() && !field) {
      pressed_ = handler;
      if (auto* button = dynamic_cast<Button*>(s)) button->pressed_ = true;
      if (auto* slider = dynamic_cast<Slider*>(s)) {
        slider->dragging_ = true;
        slider->SetFromCanvasPoint(point);
      }
    }
  } else if (input.GetPointer()) {
    // The hit is not consulted here, so a drag goes on when the pointer leaves the slider.
    if (auto* slider = dynamic_cast<Slider*>(pressed_.Get())) slider->SetFromCanvasPoint(point);
  }

  // Not an else branch: a press and release within one frame still make a click.
  if (input.GetPointerUp() && pressed_) {
    // Copied because ReleasePress empties pressed_ before the click is decided.
    Ref<Selectable> released = pressed_;
    if (auto* slider = dynamic_cast<Slider*>(released.Get())) slider->SetFromCanvasPoint(point);
    ReleasePress();
    // Only a release over the pressed button, with nothing drawn over it, is a click.
    if (auto* button = dynamic_cast<Button*>(released.Get()); button && HandlerOf(hit) == button) {
      if (!clickSound.empty()) world_.sound().Play(clickSound);
      button->Click();
    }
  }

  // Looked up after the press is handled, so a field focused this frame also gets this frame's
  // typing.
  if (InputField* field = focusedField()) {
    Ref<InputField> target(field);
    if (!input.textThisFrame().empty()) field->HandleText(input.textThisFrame());
    for (Key key : input.keysThisFrame()) {
      // A key may end the edit or destroy the field, so both are checked before each key and the
      // remaining keys are dropped.
      InputField* live = target.Get();
      if (!live || !live->isFocused()) break;
      live->HandleKey(key);
    }
  }

  pointerDispatch_.Process(world_, input, pointerOverInterface_);
}

}  // namespace platform
