/*
 * Works out the motion of one letter from its index and the time alone. No state is kept between
 * calls, so the same arguments give the same pose and frames may be skipped. Cases set only what
 * they move; the rest keeps LetterMotion's resting values.
 */
#include "render/text_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/tween/ease.h"

namespace render {

using platform::TextAnimation;
using platform::Vec2;

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;
}

LetterMotion AnimateLetter(TextAnimation animation, int letter, float seconds) {
  LetterMotion m;
  const float i = static_cast<float>(letter);
  switch (animation) {
    case TextAnimation::None:
      break;
    case TextAnimation::Slide: {
      constexpr float kDelayPerLetter = 0.06f, kDuration = 0.45f;
      // Letter 5 waits 0.3 s and arrives at 0.75 s. Until its turn t is 0, and so is its alpha,
      // which keeps it hidden.
      const float t = std::clamp((seconds - i * kDelayPerLetter) / kDuration, 0.0f, 1.0f);
      const float eased = platform::Eased(platform::Ease::OutBack, t);
      m.offset = Vec2((1 - eased) * 2.5f, 0);
      m.alpha = std::clamp(t * 2.5f, 0.0f, 1.0f);
      m.scale = 0.6f + 0.4f * eased;
      break;
    }
    case TextAnimation::Pend: {
      // Hanging from a point above the letter; all in step, so the word sways as one chain.
      const float swing = std::sin(kTau * 0.7f * seconds - i * 0.35f);
      m.turnRadians = 0.26f * swing;
      m.pivot = Vec2(0, 0.75f);
      break;
    }
    case TextAnimation::Bounce: {
      // The max holds later letters at phase 0 until their turn, since fmod of a negative number
      // would be negative. The hop takes the first 0.6 of each cycle and the squash the rest.
      const float phase = std::fmod(std::max(0.0f, seconds * 1.4f - i * 0.11f), 1.0f);
      const float hop = std::sin(std::numbers::pi_v<float> * std::min(phase / 0.6f, 1.0f));
      m.offset = Vec2(0, phase < 0.6f ? hop * 0.32f : 0.0f);
      // A little squash as it lands.
      const float landing = phase >= 0.6f ? std::sin(std::numbers::pi_v<float> * (phase - 0.6f) / 0.4f) : 0.0f;
      m.scale = 1 - 0.08f * landing;
      m.pivot = Vec2(0, -0.4f);
      break;
    }
    case TextAnimation::Swing:
      m.turnRadians = 0.14f * std::sin(kTau * 0.55f * seconds);
      m.turnsAsWord = true;
      m.scale = 1 + 0.04f * std::sin(kTau * 1.1f * seconds);
      break;
    case TextAnimation::Wave: {
      const float phase = kTau * 0.9f * seconds - i * 0.6f;
      m.offset = Vec2(0, 0.14f * std::sin(phase));
      // The cosine runs a quarter cycle ahead, so a letter is largest while rising through the
      // middle.
      m.scale = 1 + 0.06f * std::cos(phase);
      break;
    }
  }
  return m;
}

}  // namespace render
