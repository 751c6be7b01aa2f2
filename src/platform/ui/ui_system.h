#pragma once
#include <vector>

#include <glm/mat3x3.hpp>

#include "platform/physics/pointer_dispatch.h"
#include "platform/ref.h"
#include "platform/ui/ui_rect.h"

namespace platform {

class World;
class Input;
class GameObject;
class InputField;
class Selectable;

// The interface's share of input: which element the pointer is over, presses and clicks on buttons,
// slider drags, the current selection and keyboard text for the focused field. Elements are the objects
// under a Canvas that have a UiRect (or the Canvas itself), in draw order: canvases by sortOrder, then
// roots in creation order, each object before its children, later siblings over earlier ones.
// Room the screen keeps for itself at each edge (a notch, rounded corners, system bars), in canvas units.
struct SafeAreaInset {
  float top = 0, bottom = 0, left = 0, right = 0;
  friend bool operator==(const SafeAreaInset&, const SafeAreaInset&) = default;
};

class UiSystem {
 public:
  explicit UiSystem(World& world);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Set by the platform layer (the desktop leaves it at zero unless asked; a browser reports its own).
  // Elements marked insideSafeArea lay out inside it.
  SafeAreaInset safeAreaInset;
  // Every button's click plays this sound (the game names it; empty: none).
  std::string clickSound;
  // The canvas less the inset (never inside out).
  Rect SafeRect() const;
  // The player's text size (1, or larger): labels grow by it as far as their boxes hold them, world
  // labels (names, door answers) by all of it.
  float textScale = 1;

  // At the start of each frame, before Update: pointer hits on interface elements, then presses on
  // object colliders; keyboard text to the focused field.
  void ProcessInput(Input& input);

  // The current selection (an input field, or whatever code chose); null when none.
  GameObject* selected() const { return selected_.Get(); }
  // Changing it ends the edit of the previous field (onEndEdit, onDeselect) and focuses a new one.
  void SetSelected(GameObject* object);
  // The selected field while it takes typing, else null.
  InputField* focusedField() const;
  // Whether this frame's press, release or slider drag landed on an element that blocks input.
  bool pointerOverInterface() const { return pointerOverInterface_; }

  // One element as it is drawn this moment.
  struct DrawItem {
    GameObject* object = nullptr;
    Rect rect;          // layout rect, canvas units
    glm::mat3 matrix;   // layout canvas coordinates to drawn ones (scale and rotation of it and above)
    float alpha = 1;    // product of the visibility groups above
    bool interactable = true;  // every group above interactable
    bool blocksInput = true;   // every group above blocks
  };
  // Every active element in draw order (bottom first), for the renderer and for hit tests.
  std::vector<DrawItem> DrawList() const;
  // The same into a list the caller keeps: its room is reused, so a warm list costs no allocation.
  void DrawListInto(std::vector<DrawItem>& out) const;
  // The top-most element at a canvas point that takes hits: an interactable button, field or slider, or
  // an image or text marked raycastTarget, with every group above blocking. Null over empty canvas.
  GameObject* HitTest(Vec2 canvasPoint) const;

 private:
  GameObject* HitTest(const std::vector<DrawItem>& items, Vec2 canvasPoint) const;
  // The selectable a hit belongs to: the nearest one from the hit object up to its canvas, when that one
  // is interactable.
  Selectable* HandlerOf(GameObject* hit) const;
  void ReleasePress();

  World& world_;
  PointerDispatch pointerDispatch_;
  Ref<GameObject> selected_;
  Ref<Selectable> pressed_;
  bool pointerOverInterface_ = false;
  mutable std::vector<DrawItem> hitItems_;  // scratch of the frames in which the pointer acts
  mutable std::vector<GameObject*> roots_;
};

}  // namespace platform
