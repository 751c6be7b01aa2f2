#include "scenes/publisher_templates.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "publisher/advertisement/debug_ad_screen.h"
#include "publisher/advertisement/debug_advertisement_manager.h"
#include "presentation/button_press_scale.h"
#include "scenes/scene_kit.h"

namespace scenes {

namespace {

using platform::Color;

const Color kStrip = Color::Rgb(0x1B2340);
const Color kScreen = Color::Rgb(0x24306B, 0.97f);
const Color kHide = Color::Rgb(0x4CD964);

// A strip along the bottom of the screen, behind where a banner shows; the gateway sets its height.
void BuildBannerBackground(platform::GameObject& root) {
  root.AddComponent<platform::Canvas>().sortOrder = 90;
  auto& strip = kit::Element(root.world(), "Banner Strip", root.transform(), {0.5f, 0}, {0, 0}, {1080, 200}, {0.5f, 0});
  strip.anchorMin = {0, 0};
  strip.anchorMax = {1, 0};
  kit::Paint(strip, kStrip);
}

// A full-screen placeholder with its message and a hide button, over everything.
void BuildDebugInterstitial(platform::GameObject& root) {
  platform::World& w = root.world();
  root.AddComponent<platform::Canvas>().sortOrder = 100;
  auto& screen = root.AddComponent<quizdown::DebugAdScreen>();
  auto& backdrop = kit::Fill(w, "Backdrop", root.transform());
  kit::Paint(backdrop, kScreen);
  auto& message = kit::Element(w, "Message", backdrop.transform(), {0.5f, 0.6f}, {0, 0}, {960, 400});
  screen.tMessage = &kit::Label(message, "", 56, Color::Rgb(0xFFFFFF));
  auto& hide = kit::Element(w, "Hide Button", backdrop.transform(), {0.5f, 0.3f}, {0, 0}, {520, 160});
  kit::Rounded(hide, 40, 16, 0.3f);
  kit::Paint(hide, kHide);
  kit::Caption(kit::Label(kit::Fill(w, "Caption", hide.transform()), "HIDE", 64, Color::Rgb(0xFFFFFF)));
  screen.bHide = &hide.gameObject().AddComponent<platform::Button>();
  hide.gameObject().AddComponent<quizdown::ButtonPressScale>();
}

}  // namespace

void RegisterPublisherTemplates(platform::World& world) {
  world.registry().AddTemplate("BannerBackground", BuildBannerBackground);
  world.registry().AddTemplate(quizdown::DebugAdvertisementManager::DebugInterstitial, BuildDebugInterstitial);
}

}  // namespace scenes
