#pragma once
// Building blocks of the menu screens: placed rects, rounded panels, captions and buttons in the game's
// look (chunky captions, rounded panels with a soft shadow, big touch targets).
#include <optional>
#include <string>

#include "platform/math.h"
#include "platform/services/haptics.h"
#include "platform/ui/text.h"

namespace platform {
class Button;
class GameObject;
class Image;
class UiRect;
}  // namespace platform

namespace quizdown::widgets {

namespace palette {
inline const platform::Color navy = platform::Color::Rgb(0x1B2340);
inline const platform::Color deepBlue = platform::Color::Rgb(0x263A8C);
inline const platform::Color white = platform::Color::Rgb(0xFFFFFF);
inline const platform::Color paleBlue = platform::Color::Rgb(0xEAF3FF);
inline const platform::Color green = platform::Color::Rgb(0x2EB872);
inline const platform::Color orange = platform::Color::Rgb(0xFF8A3D);
inline const platform::Color gold = platform::Color::Rgb(0xFFC83D);
inline const platform::Color red = platform::Color::Rgb(0xE5484D);
inline const platform::Color grey = platform::Color::Rgb(0x8A93A6);
inline const platform::Color dim = platform::Color::Rgb(0x0B1030, 0.6f);
}  // namespace palette

inline constexpr float kMinTouch = 140;    // canvas units
inline constexpr float kMinText = 36;      // canvas units
inline constexpr float kCorner = 36;       // panels
inline constexpr float kButtonCorner = 48;

// Anchor points in the parent.
inline const platform::Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCenter{0.5f}, kTopLeft{0, 1}, kTopRight{1, 1},
    kBottomLeft{0, 0}, kBottomRight{1, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};

// A fixed-size element whose pivot sits at `anchor` of the parent (pivot = anchor), moved by `position`.
platform::GameObject& Place(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                            platform::Vec2 position, platform::Vec2 size);
// Where `go` (made by Place) sits on a landscape canvas: pinned at `anchor`, its size kept.
void Wide(platform::GameObject& go, platform::Vec2 anchor, platform::Vec2 position);
// An element filling the parent, inset by `inset` on every side.
platform::GameObject& Fill(platform::GameObject& parent, const std::string& name, float inset = 0);
// An element spanning the parent's width at the top, `top` below the parent's top edge.
platform::GameObject& Row(platform::GameObject& parent, const std::string& name, float top, float height,
                          float sideInset = 0);

// A flat image with rounded corners and, when asked, a soft shadow.
platform::Image& Panel(platform::GameObject& go, platform::Color color, float corner = kCorner, bool shadow = true);
enum class CaptionStyle {
  OverScene,  // the chunky face, white with a dark rim, over the 3D view and coloured buttons
  OnPanel,    // the chunky face without a rim, on white panels
  Body,       // the plain face, for longer text
};
// A label filling its object (text never below kMinText).
platform::Text& Caption(platform::GameObject& go, const std::string& text, float size,
                        platform::Color color = palette::white,
                        platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter,
                        CaptionStyle style = CaptionStyle::OverScene);
// A raised button with a caption, at least kMinTouch each way; clicks give haptic feedback of `haptic`
// (none for a button whose operation plays its own).
platform::Button& CaptionButton(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                                platform::Vec2 position, platform::Vec2 size, const std::string& caption,
                                platform::Color color, float captionSize = 56,
                                std::optional<platform::HapticKind> haptic = platform::HapticKind::Selection);

}  // namespace quizdown::widgets
