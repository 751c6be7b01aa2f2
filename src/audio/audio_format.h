#pragma once
#include <cstddef>

namespace audio {

// The one format of the mix: what the device plays and what a mix file holds.
inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;
// Frames of one block: the mixer fills whole blocks and the device queues them (about 10.7 ms).
inline constexpr std::size_t kBlockFrames = 512;
inline constexpr std::size_t kBlockSamples = kBlockFrames * kChannels;

}  // namespace audio
