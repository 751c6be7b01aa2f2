/*
 * Turns the bot's intentions into queued pointer, text and key events, with its one finger kept as
 * a small state machine. Tap, Drag and MoveTo set the state, and Run carries it on frame by frame:
 * a tap is lifted, a drag advances one step and finally holds. pressAt_ keeps the last queued
 * position, so a release or a new glide starts where the finger is.
 */
#include "sim/bot_hand.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"

namespace quizdown {

namespace {

bool Within(const platform::GameObject& object, const platform::GameObject& root) {
  for (const platform::Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

}  // namespace

void BotHand::Run() {
  platform::Input& input = world_.input();
  switch (pointer_) {
    case Pointer::Tapping:
      input.QueuePointerUp(pressAt_);
      pointer_ = Pointer::Idle;
      break;
    case Pointer::Dragging: {
      ++dragFrame_;
      // With 8 drag frames, the second gives 0.25 and the eighth exactly 1, so the glide ends on
      // to_.
      const float f = std::min(1.0f, static_cast<float>(dragFrame_) / static_cast<float>(dragFrames));
      pressAt_ = from_ + (to_ - from_) * f;
      input.QueuePointerMove(pressAt_);
      if (dragFrame_ >= dragFrames) pointer_ = Pointer::Holding;
      break;
    }
    case Pointer::Idle:
    case Pointer::Holding: break;
  }
}

void BotHand::Reset() {
  Release();
  seenButton_.Reset();
}

void BotHand::Tap(platform::Vec2 pixels) {
  Release();
  pressAt_ = pixels;
  world_.input().QueuePointerDown(pixels);
  pointer_ = Pointer::Tapping;
}

void BotHand::Drag(platform::Vec2 from, platform::Vec2 to) {
  Release();
  pressAt_ = from_ = from;
  to_ = to;
  dragFrame_ = 0;
  world_.input().QueuePointerDown(from);
  pointer_ = Pointer::Dragging;
}

void BotHand::MoveTo(platform::Vec2 to) {
  // A tap is left alone because switching it to Dragging would keep Run from lifting it.
  if (pointer_ == Pointer::Idle || pointer_ == Pointer::Tapping) return;
  from_ = pressAt_;
  to_ = to;
  dragFrame_ = 0;
  pointer_ = Pointer::Dragging;
}

void BotHand::Release() {
  // With no press outstanding nothing is queued, so Tap and Drag can call this unconditionally.
  if (pointer_ == Pointer::Idle) return;
  world_.input().QueuePointerUp(pressAt_);
  pointer_ = Pointer::Idle;
}

bool BotHand::TapWhenReachable(platform::Button& button, float lookSeconds) {
  auto* rect = button.gameObject().GetComponent<platform::UiRect>();
  if (!rect || !button.IsInteractable()) return false;
  const auto corners = rect->CanvasCorners();
  const platform::Vec2 middle = (corners[0] + corners[2]) * 0.5f;
  const platform::GameObject* hit = world_.ui().HitTest(middle);
  // The hit may be a child of the button; anything else on top makes it unreachable.
  if (!hit || !Within(*hit, button.gameObject())) return false;
  const double now = world_.time().unscaledTime;
  // Looking at a different button restarts the wait.
  if (seenButton_.Get() != &button.gameObject()) {
    seenButton_ = &button.gameObject();
    seenSince_ = now;
  }
  if (now - seenSince_ < lookSeconds) return true;
  Tap(platform::CanvasToScreen(world_, middle));
  // Forgetting the button makes another tap on it wait the full look time again.
  seenButton_.Reset();
  return true;
}

void BotHand::Type(const std::string& utf8) { world_.input().QueueText(utf8); }

void BotHand::Press(platform::Key key) { world_.input().QueueKey(key); }

}  // namespace quizdown
