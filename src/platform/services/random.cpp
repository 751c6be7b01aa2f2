/*
 * Draws repeatable uniform numbers from a 64-bit state fixed by the seed, so both Range overloads
 * consume one sequence and the order of calls decides what each gets. A whole number may take
 * several raw draws, a float takes exactly one. The scripted variant answers from its queues while
 * they hold values, and such an answer leaves the seeded state untouched.
 */
#include "platform/services/random.h"

#include <algorithm>

#include "platform/services/log.h"

namespace platform {

// PCG32: small, fast and the same on every compiler.
void Random::Seed(std::uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the state to run through its full period of 2^64.
  increment_ = (seed << 1u) | 1u;
  NextBits();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  NextBits();
}

std::uint32_t Random::NextBits() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // With rot 0 the mask turns a shift by 32, which is undefined, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
  // limit is 2^32 mod span: for span 6 it is 4, so draws 0 to 3 are thrown away and the 4294967292
  // left divide evenly by 6.
  std::uint32_t r = NextBits();
  while (r < limit) r = NextBits();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + r % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
  // 24 bits over [0, 1] inclusive of both ends.
  static constexpr std::uint32_t kUnitSteps = (1u << 24) - 1;
  const std::uint32_t bits = NextBits() >> 8;
  if (bits == kUnitSteps) return maxInclusive;  // min + (max - min) * 1 can round past max, or short of it
  const float unit = static_cast<float>(bits) / static_cast<float>(kUnitSteps);
  const float value = minInclusive + (maxInclusive - minInclusive) * unit;
  const float lo = std::min(minInclusive, maxInclusive), hi = std::max(minInclusive, maxInclusive);
  // std::clamp needs ordered bounds; lo and hi provide them even when the caller passes the larger
  // one first.
  return std::clamp(value, lo, hi);
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
  if (ints_.empty()) return Random::Range(minInclusive, maxExclusive);
  const int v = ints_.front();
  ints_.pop_front();
  // A value outside the range is logged but still returned; an empty range skips the check.
  if (maxExclusive > minInclusive && (v < minInclusive || v >= maxExclusive)) {
    Log::Error("Scripted draw " + std::to_string(v) + " lies outside [" + std::to_string(minInclusive) + ", " +
               std::to_string(maxExclusive) + ")");
  }
  return v;
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
  if (floats_.empty()) return Random::Range(minInclusive, maxInclusive);
  const float v = floats_.front();
  floats_.pop_front();
  return v;
}

}  // namespace platform
