#pragma once
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ui/ui_rect.h"
#include "render/glyph_source.h"
#include "render/quad_vertex.h"

namespace render {

// What one thing on screen is, for the layout check.
enum class DrawnKind {
  Text,       // interface text
  Panel,      // interface image (panels, chips, icons)
  Button,     // an interface element the player taps (its drawn rect)
  Character,  // a part of a contestant (body, worn shapes, what it carries)
  Label,      // text standing in the world (name tags, questions over the field)
  Effect,     // particles
};
const char* DrawnKindName(DrawnKind kind);

// One drawn thing as the renderer placed it this frame: the bounds of its quads (letters for text) in canvas
// units, origin bottom left.
struct DrawnElement {
  DrawnKind kind = DrawnKind::Panel;
  const void* id = nullptr;  // the object drawn, the same from frame to frame
  std::string name;  // the object's name, and for text what it says
  platform::Rect box;
  float textSize = 0;  // text and labels: the letters' size as drawn, canvas units
  FontFace face = FontFace::Display;  // text and labels: the face they are set in
  float alpha = 1;
  float scale = 1;  // its own scale as drawn: it changes while it pops in or out
  bool mustRead = false;  // text marked as read in time
  bool inWorld = false;   // drawn in the 3D view, under the whole interface
  float depth = 0;        // in the world: distance from the camera along its view (0: drawn over the scene)
  bool overShapes = false;  // in the world: drawn over every shape, under labels and effects (the player's ring)
  int order = 0;          // in the interface: place in the drawing order
};

// Whether `top` is drawn over `under` where they meet: the interface over the world, later interface over
// earlier, marks seen through shapes over contestants and under labels and effects, nearer world things
// over farther ones.
bool DrawnOver(const DrawnElement& top, const DrawnElement& under);
bool Overlap(const platform::Rect& a, const platform::Rect& b);

// The frame's drawn things in the order they were gathered. The renderer fills one only when asked, so a
// plain frame pays nothing for it.
struct DrawnList {
  std::vector<DrawnElement> elements;
  platform::Vec2 canvas{1080, 1920};  // canvas units of the whole screen
  platform::Rect safeArea;            // the part of the canvas clear of the screen's edges
  float pixelsPerUnit = 1;            // screen pixels a canvas unit spans

  void Clear() { elements.clear(); }
  DrawnElement& Add(DrawnKind kind, const void* id, std::string name);
  // The element of that object and kind, or null.
  const DrawnElement* Find(DrawnKind kind, const void* id) const;
};

// Bounds of quads [first, end) of `quads`, drawn in canvas units; empty (min above max) when there are none.
platform::Rect CanvasBounds(const std::vector<Quad>& quads, size_t first, size_t end);
// Where a world point shows on a canvas of `canvas` units through `viewProjection`; false behind the eye.
bool ProjectToCanvas(const platform::Mat4& viewProjection, platform::Vec2 canvas, platform::Vec3 point, platform::Vec2* out);
// Canvas bounds of world points; empty when any lies behind the eye.
platform::Rect ProjectedBounds(const platform::Mat4& viewProjection, platform::Vec2 canvas, const platform::Vec3* points, size_t count);
// A short form of a text, for reports.
std::string Excerpt(const std::string& text);

}  // namespace render
