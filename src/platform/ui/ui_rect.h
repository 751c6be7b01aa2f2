#pragma once
#include <array>
#include <optional>

#include <glm/mat3x3.hpp>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

// Where an element sits in its parent, as UiRect's own fields say it (see there).
struct UiPlacement {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{100};
};

// An axis-aligned rectangle in canvas units (origin bottom left, y up).
struct Rect {
  Vec2 min{0};
  Vec2 max{0};
  Vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Where an interface element sits in its parent's rect. The anchors are corners in the parent (0..1); with
// both anchors equal the element has the fixed size sizeDelta, with anchors apart it stretches and sizeDelta
// is what it adds to the anchored span. anchoredPosition moves the pivot from its anchored place.
// The object's Transform local scale (x, y) and rotation about z apply around the pivot, to this element
// and to everything under it, when drawing and hit testing; the layout rect itself ignores them.
// Transform positions do not move interface elements.
class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{100};
  // Laid out in the part of the parent's rect inside the screen's safe area (see UiSystem::safeAreaInset),
  // clear of notches, rounded corners and system bars.
  bool insideSafeArea = false;
  // Where the element sits instead on a landscape canvas (wider than tall), for a screen that uses the
  // width rather than squeezing its portrait column into the lower height.
  std::optional<UiPlacement> landscape;
  // Sets `landscape` to a fixed-size place pinned at `anchor` (pivot there too), the portrait size kept
  // unless another is given.
  void SetLandscapePlace(Vec2 anchor, Vec2 position, std::optional<Vec2> size = std::nullopt);

  // Fills the parent's rect exactly.
  void SetStretch();
  // Distance of the lower-left / upper-right corner from its anchor; setting one keeps the other corner.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);

  // The layout rect in canvas units, from the ancestors' rects up to the Canvas (or the whole canvas when
  // no canvas is above).
  Rect CanvasRect() const;
  // The element's own scale and rotation, from its Transform.
  Vec2 scale() const;
  float rotationDegrees() const;  // counter-clockwise on screen
  // Maps layout canvas coordinates of this element to where they are drawn, with the scale and rotation of
  // this element and its ancestors.
  glm::mat3 CanvasMatrix() const;
  // Drawn corners: bottom left, bottom right, top right, top left.
  std::array<Vec2, 4> CanvasCorners() const;
  bool ContainsCanvasPoint(Vec2 canvasPoint) const;

  // The placement in force: `landscape` on a landscape canvas when set, else the fields above.
  UiPlacement Placement() const;
  // Pieces of the layout, shared with the interface system's one pass over the hierarchy.
  Rect LayoutIn(const Rect& parent) const;
  // Scale and rotation around this element's pivot, in canvas coordinates of the rect `own`.
  glm::mat3 PivotTransform(const Rect& own) const;
  // Whether a drawn canvas point falls in `rect` placed by `matrix`; a collapsed (zero-scale) element
  // contains nothing.
  static bool Contains(const glm::mat3& matrix, const Rect& rect, Vec2 canvasPoint);

};

}  // namespace platform
