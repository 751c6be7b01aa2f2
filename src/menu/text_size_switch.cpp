/*
 * Turns a size index into the interface's text scale and the switch's caption. The index 0 to 2 is
 * shared by kScales, kNames and the captions, so their orders must match. Start takes the index in
 * force, and Pressed steps it, stores it and applies it.
 */
#include "menu/text_size_switch.h"

#include <cstddef>

#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"

namespace quizdown {

namespace {

int SizeInForce(platform::World& world) {
  if (DIP::TextSize::forRun) return *DIP::TextSize::forRun;
  return ReadPref(world.prefs(), PrefKeys::ppTextSize, 0);
}

void Put(platform::World& world, int size) {
  world.ui().textScale = TextSizeSwitch::kScales[static_cast<size_t>(size)];
}

}  // namespace

std::optional<int> TextSizeSwitch::SizeNamed(const std::string& name) {
  // The match is exact, case included; "large" gives 1.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<int>(i);
  return std::nullopt;
}

void TextSizeSwitch::Apply(platform::World& world) { Put(world, SizeInForce(world)); }

void TextSizeSwitch::Start() {
  // Starting from the size in force makes the first press step on from what is seen: a run's 1
  // over a stored 0 goes to 2.
  size_ = SizeInForce(world());
  Put(world(), size_);
  UpdateUI();
}

void TextSizeSwitch::Pressed() {
  // After 2 comes 0.
  size_ = (size_ + 1) % static_cast<int>(kScales.size());
  WritePref(world().prefs(), ppTextSize, size_);
  DIP::TextSize::forRun.reset();  // the player's own choice now
  Put(world(), size_);
  UpdateUI();
}

void TextSizeSwitch::UpdateUI() {
  static constexpr std::array<const char*, 3> captions = {"TEXT SIZE: NORMAL", "TEXT SIZE: LARGE", "TEXT SIZE: LARGEST"};
  if (tCaption) tCaption->SetPlainText(captions[static_cast<size_t>(size_)]);
}

}  // namespace quizdown
