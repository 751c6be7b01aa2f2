#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/visibility_group.h"
#include "support/test_world.h"

namespace ui_test {

// A canvas on the default phone screen (1080 x 1920 pixels, so one pixel is one canvas unit) and helpers
// that place elements by their centre, measured from the parent's lower-left corner.
class UiFixture : public ::testing::Test {
 protected:
  testing_support::TestWorld w;
  platform::GameObject& canvas = MakeCanvas();

  platform::GameObject& MakeCanvas() {
    platform::GameObject& go = w->CreateObject("Canvas");
    go.AddComponent<platform::Canvas>();
    return go;
  }

  platform::GameObject& Element(const std::string& name, platform::Vec2 center, platform::Vec2 size,
                                platform::GameObject* parent = nullptr) {
    platform::GameObject& go = w->CreateObject(name, &(parent ? *parent : canvas).transform());
    auto& rect = go.AddComponent<platform::UiRect>();
    rect.anchorMin = rect.anchorMax = platform::Vec2(0);
    rect.anchoredPosition = center;
    rect.sizeDelta = size;
    return go;
  }

  // A button with a background image that counts its clicks.
  platform::Button& MakeButton(const std::string& name, platform::Vec2 center, platform::Vec2 size, int& clicks,
                               platform::GameObject* parent = nullptr) {
    platform::GameObject& go = Element(name, center, size, parent);
    go.AddComponent<platform::Image>();
    auto& button = go.AddComponent<platform::Button>();
    button.AddListener([&clicks] { ++clicks; });
    return button;
  }

  void Key(platform::Key key) { w->input().QueueKey(key); }
};

}  // namespace ui_test
