/*
 * Gives the world's registry three builders: two fill a root object handed to them, the third
 * creates its own canvas in the world it receives. All of them compose their elements with the
 * scene kit. The debug screen's component is handed its label and button as pointers, while the
 * sample screen's button reaches its component through a listener added here.
 */
#include "scenes/publisher_templates.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "publisher/advertisement/debug_ad_screen.h"
#include "publisher/advertisement/debug_advertisement_manager.h"
#include "publisher/privacy/example.h"
#include "presentation/button_press_scale.h"
#include "scenes/scene_kit.h"

namespace scenes {

namespace {

using platform::Color;
using platform::GameObject;

const Color kStrip = Color::Rgb(0x1B2340);
const Color kScreen = Color::Rgb(0x24306B, 0.97f);
const Color kHide = Color::Rgb(0x4CD964);

// A strip along the bottom of the screen, behind where a banner shows; the gateway sets its height.
void BuildBannerBackground(platform::GameObject& root) {
  // Ten below the placeholder screen's 100, so that screen covers the strip.
  root.AddComponent<platform::Canvas>().sortOrder = 90;
  auto& strip = kit::Element(root.world(), "Banner Strip", root.transform(), {0.5f, 0}, {0, 0}, {1080, 200}, {0.5f, 0});
  // Spreads the anchors along the whole bottom edge, so the width follows the canvas. Both y
  // anchors stay at 0, so the height doesn't stretch with the canvas.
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
  // Starts blank; the component holds the label, so the text can be set later.
  screen.tMessage = &kit::Label(message, "", 56, Color::Rgb(0xFFFFFF));
  auto& hide = kit::Element(w, "Hide Button", backdrop.transform(), {0.5f, 0.3f}, {0, 0}, {520, 160});
  kit::Rounded(hide, 40, 16, 0.3f);
  kit::Paint(hide, kHide);
  kit::Caption(kit::Label(kit::Fill(w, "Caption", hide.transform()), "HIDE", 64, Color::Rgb(0xFFFFFF)));
  screen.bHide = &hide.gameObject().AddComponent<platform::Button>();
  hide.gameObject().AddComponent<quizdown::ButtonPressScale>();
}

// The tracking prompt's sample screen: a button that asks for the answer and a line that shows it.
void BuildTrackingExample(platform::World& w) {
  GameObject& canvas = w.CreateObject("Example Canvas");
  canvas.AddComponent<platform::Canvas>();
  kit::Paint(kit::Fill(w, "Backdrop", canvas.transform()), kScreen);
  auto& example = canvas.AddComponent<quizdown::Example>();
  auto& status = kit::Element(w, "Status", canvas.transform(), {0.5f, 0.6f}, {0, 0}, {900, 120});
  example.attStatus = &kit::Label(status, "NOT ASKED", 64, Color::Rgb(0xFFFFFF));
  auto& ask = kit::Element(w, "Show Popup", canvas.transform(), {0.5f, 0.4f}, {0, 0}, {640, 160});
  kit::Rounded(ask, 40, 16, 0.3f);
  kit::Paint(ask, kHide);
  kit::Caption(kit::Label(kit::Fill(w, "Caption", ask.transform()), "ASK FOR TRACKING", 56, Color::Rgb(0xFFFFFF)));
  // The listener holds a Ref and tests it before the call, so a press after the component is gone
  // does nothing; a captured raw pointer would dangle.
  platform::Ref<quizdown::Example> target(&example);
  ask.gameObject().AddComponent<platform::Button>().AddListener([target] {
    if (target) target->ShowPopup();
  });
  ask.gameObject().AddComponent<quizdown::ButtonPressScale>();
}

}  // namespace

void RegisterPublisherTemplates(platform::World& world) {
  world.registry().AddScene(kTrackingExampleScene, BuildTrackingExample, "SAMPLE");
  world.registry().AddTemplate("BannerBackground", BuildBannerBackground);
  // The key is the manager's own constant, so changing it there carries over here, unlike the name
  // spelled out above.
  world.registry().AddTemplate(quizdown::DebugAdvertisementManager::DebugInterstitial, BuildDebugInterstitial);
}

}  // namespace scenes
