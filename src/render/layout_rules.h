#pragma once
#include <string>
#include <vector>

#include "render/drawn_list.h"

namespace render {

// What the player must be able to read and tap, on a screen of any shape.
struct LayoutLimits {
  // Letters of must-read text, in canvas units of a portrait phone with the screen's short side: text keeps
  // its size when the phone is turned.
  float smallestText = 36;
  float smallestTap = 44;  // CSS pixels, the shorter side of a tap target
  float pixelRatio = 1;    // screen pixels per CSS pixel
  float textScale = 1;     // the player's chosen text size, which must-read text grows with
  // Under this opacity a thing neither needs reading yet nor hides anything.
  float shownAlpha = 0.5f;
  float hidingAlpha = 0.25f;
  // Overlaps and safe-area crossings smaller than this (canvas units) are rims and outlines touching.
  float slack = 4;
};

struct LayoutFinding {
  std::string rule;   // what is wrong
  std::string what;   // the element it is wrong with
  std::string other;  // the element drawn over it, when that is the fault
};

// Every breach of the limits in a frame's drawn list: must-read text too small, must-read text or a tap
// target outside the safe area, must-read text with anything drawn over it, tap targets too small. With
// the frame before, what is still growing or shrinking (popping in or out) is left until it settles.
std::vector<LayoutFinding> CheckLayout(const DrawnList& drawn, const DrawnList* before = nullptr, const LayoutLimits& limits = {});

}  // namespace render
