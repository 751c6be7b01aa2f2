/*
 * Works out where an interface element lies on the canvas and whether a point hits it. Resolve
 * climbs to the canvas and comes back down, laying each rect out in its parent's and multiplying
 * up a matrix for scale and rotation. Rects stay unscaled and unturned; only the matrix carries
 * those. Nothing is cached, so each query repeats the climb and sees current values.
 */
#include "platform/ui/ui_rect.h"

#include <cmath>

#include <glm/matrix.hpp>

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"

namespace platform {

namespace {

glm::mat3 Translation(Vec2 t) {
  glm::mat3 m(1);
  m[2] = Vec3(t, 1);
  return m;
}

// Rect and drawing matrix of an object in the interface: a canvas is the whole canvas; an object with a
// rect is laid out in the nearest ancestor that has one (or a canvas); no canvas above means the screen's.
void Resolve(const GameObject& object, Rect& rect, glm::mat3& matrix) {
  // Ends the recursion: a canvas ignores its own UiRect and whatever is above it.
  if (object.GetComponent<Canvas>()) {
    rect = {Vec2(0), CanvasSize(object.world())};
    matrix = glm::mat3(1);
    return;
  }
  const GameObject* parent = nullptr;
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    const GameObject& candidate = t->gameObject();
    if (candidate.GetComponent<UiRect>() || candidate.GetComponent<Canvas>()) {
      parent = &candidate;
      break;
    }
  }
  if (parent) {
    // Fills rect and matrix with the parent's results, which the steps below then replace with the
    // object's own.
    Resolve(*parent, rect, matrix);
  } else {
    rect = {Vec2(0), CanvasSize(object.world())};
    matrix = glm::mat3(1);
  }
  if (const UiRect* own = object.GetComponent<UiRect>()) {
    // The layout comes first because the pivot is taken from the object's own new rect. The
    // parent's matrix stands on the left, so a point gets its own transform before those of its
    // ancestors.
    rect = own->LayoutIn(rect);
    matrix = matrix * own->PivotTransform(rect);
  }
}

}  // namespace

void UiRect::SetStretch() {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  anchoredPosition = Vec2(0);
  sizeDelta = Vec2(0);
}

// Moves the low corner and leaves the high one in place. With pivot 0.5 and a delta of 10, the
// size loses 10 and the position gains 5: the low edge moves by 5 + 5, the high edge by 5 - 5.
void UiRect::SetOffsetMin(Vec2 value) {
  const Vec2 delta = value - offsetMin();
  sizeDelta -= delta;
  anchoredPosition += delta * (Vec2(1) - pivot);
}

void UiRect::SetOffsetMax(Vec2 value) {
  const Vec2 delta = value - offsetMax();
  sizeDelta += delta;
  anchoredPosition += delta * pivot;
}

// The anchor doubles as the pivot: anchor (1, 0) with position (-20, 20) puts the bottom right
// corner 20 units in from the parent's. Without a size the present sizeDelta is copied, and later
// changes to it are not followed.
void UiRect::SetLandscapePlace(Vec2 anchor, Vec2 position, std::optional<Vec2> size) {
  landscape = UiPlacement{anchor, anchor, anchor, position, size.value_or(sizeDelta)};
}

UiPlacement UiRect::Placement() const {
  // The landscape placement replaces all five values together; none is mixed with the portrait
  // ones.
  if (landscape && IsLandscape(world())) return *landscape;
  return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
}

Rect UiRect::LayoutIn(const Rect& outer) const {
  Rect parent = outer;
  if (insideSafeArea) {
    const Rect safe = world().ui().SafeRect();
    parent.min = glm::max(parent.min, safe.min);
    // The outer max keeps the size from going negative when the parent and the safe area do not
    // overlap.
    parent.max = glm::max(parent.min, glm::min(parent.max, safe.max));
  }
  const UiPlacement at = Placement();
  // In a parent 1000 wide, anchors 0 and 1 with sizeDelta -40, pivot 0.5 and position 0 give a
  // size of 960 and a pivot point at 500, so the rect runs from 20 to 980.
  const Vec2 low = parent.min + parent.size() * at.anchorMin;
  const Vec2 high = parent.min + parent.size() * at.anchorMax;
  const Vec2 size = (high - low) + at.sizeDelta;
  const Vec2 pivotPoint = low + (high - low) * at.pivot + at.anchoredPosition;
  const Vec2 min = pivotPoint - size * at.pivot;
  return {min, min + size};
}

Vec2 UiRect::scale() const {
  const Vec3 s = transform().localScale();
  return {s.x, s.y};
}

float UiRect::rotationDegrees() const {
  // The turn of the local x axis in the screen plane; tilts out of the plane do not apply to a flat canvas.
  const Vec3 x = transform().localRotation() * Right();
  // An x axis pointing straight out of the screen has no angle in the plane.
  if (std::abs(x.x) < 1e-6f && std::abs(x.y) < 1e-6f) return 0;
  return glm::degrees(std::atan2(x.y, x.x));
}

glm::mat3 UiRect::PivotTransform(const Rect& own) const {
  const Vec2 s = scale();
  const float degrees = rotationDegrees();
  if (s == Vec2(1) && degrees == 0) return glm::mat3(1);
  const Vec2 pivotPoint = own.min + own.size() * Placement().pivot;
  const float radians = glm::radians(degrees);
  const float c = std::cos(radians), sn = std::sin(radians);
  glm::mat3 rotateScale(1);
  rotateScale[0] = Vec3(c * s.x, sn * s.x, 0);
  rotateScale[1] = Vec3(-sn * s.y, c * s.y, 0);
  // Applied right to left: pivot to the origin, scale, rotate, and back, so the pivot stays put.
  // At scale 2 with the pivot at 100, a point at 110 lands on 120.
  return Translation(pivotPoint) * rotateScale * Translation(-pivotPoint);
}

Rect UiRect::CanvasRect() const {
  Rect rect;
  glm::mat3 matrix;
  Resolve(gameObject(), rect, matrix);
  return rect;
}

glm::mat3 UiRect::CanvasMatrix() const {
  Rect rect;
  glm::mat3 matrix;
  Resolve(gameObject(), rect, matrix);
  return matrix;
}

std::array<Vec2, 4> UiRect::CanvasCorners() const {
  Rect r;
  glm::mat3 m;
  Resolve(gameObject(), r, m);
  auto at = [&m](Vec2 p) { return Vec2(m * Vec3(p, 1)); };
  // Before any turn the order is bottom left, bottom right, top right, top left.
  return {at(r.min), at({r.max.x, r.min.y}), at(r.max), at({r.min.x, r.max.y})};
}

bool UiRect::ContainsCanvasPoint(Vec2 canvasPoint) const {
  Rect r;
  glm::mat3 m;
  Resolve(gameObject(), r, m);
  return Contains(m, r, canvasPoint);
}

bool UiRect::Contains(const glm::mat3& matrix, const Rect& rect, Vec2 canvasPoint) {
  const float det = glm::determinant(matrix);
  // An element scaled to 0 on an axis has no inverse and is never hit. The negated test also turns
  // away a NaN determinant.
  if (!(std::abs(det) > 1e-12f)) return false;
  // Takes the point back into the unturned layout, where a plain rect test is enough.
  const Vec2 local = Vec2(glm::inverse(matrix) * Vec3(canvasPoint, 1));
  return rect.Contains(local);
}

}  // namespace platform
