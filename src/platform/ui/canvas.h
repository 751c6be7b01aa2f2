#pragma once
#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class World;

// The root of an interface: its rect is the whole canvas. Interface elements count only below a canvas.
// The layout is authored for a portrait phone of kReferenceSize; a screen of another shape keeps that
// scale fitting inside it, and the extra room makes the canvas wider or taller than the reference. A
// landscape screen turns the reference on its side (1920 x 1080): what is laid out for a portrait canvas
// has less height there, so a screen either places its elements for a wide canvas too or asks the player
// to turn the phone.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;
  // Canvases are drawn (and hit) in this order, lower first; equal values keep creation order.
  int sortOrder = 0;
};

// Pixels per canvas unit: min(short side / 1080, long side / 1920), the reference turned with the screen.
float CanvasScale(const World& world);
// The canvas in units: screen / scale, so at least 1080 x 1920 in portrait and 1920 x 1080 in landscape.
Vec2 CanvasSize(const World& world);
// The screen is wider than tall (a turned phone, a desktop window).
bool IsLandscape(const World& world);
// Both origin bottom left, y up; the canvas covers the whole screen.
Vec2 ScreenToCanvas(const World& world, Vec2 pixels);
Vec2 CanvasToScreen(const World& world, Vec2 units);

}  // namespace platform
