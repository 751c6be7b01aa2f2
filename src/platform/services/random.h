#pragma once
#include <cstdint>
#include <cstddef>
#include <deque>

namespace platform {

// Uniform draws. The same seed gives the same sequence on every platform (no library distributions).
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }
  virtual ~Random() = default;
  void Seed(std::uint64_t seed);
  // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  virtual float Range(float minInclusive, float maxInclusive);
  // 0..1, both ends included.
  float Value() { return Range(0.0f, 1.0f); }

 protected:
  std::uint32_t NextBits();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

// Test double: hands out queued values first, then falls back to the seeded sequence.
class ScriptedRandom : public Random {
 public:
  using Random::Random;
  void QueueInt(int v) { ints_.push_back(v); }
  void QueueFloat(float v) { floats_.push_back(v); }
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;
  std::size_t pendingInts() const { return ints_.size(); }

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
};

}  // namespace platform
