/*
 * Writes a short stereo WAV file, closes it, reads it back as raw bytes and checks header fields
 * and samples by their offsets, then checks that a failed open names the path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio/audio_format.h"
#include "audio/wav_writer.h"

namespace {

// Reads four bytes as little-endian, highest first; the unsigned char cast keeps bytes from 0x80
// up from sign-extending into v.
std::uint32_t U32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

TEST(WavWriter, WritesA48kStereoFileWhoseHeaderCountsTheSamples) {
  const std::string path = std::string(QUIZDOWN_TEST_TMP) + "/wav_writer_test.wav";
  std::filesystem::create_directories(QUIZDOWN_TEST_TMP);
  audio::WavWriter wav;
  std::string error;
  ASSERT_TRUE(wav.Open(path, &error)) << error;
  const std::int16_t samples[6] = {0, -1, 32767, -32768, 12, -12};
  wav.Write(samples, 6);
  wav.Write(samples, 2);
  ASSERT_TRUE(wav.Close(&error)) << error;
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 44u + 16u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // This size leaves out the first 8 bytes of the file: 60 - 8 = 52.
  EXPECT_EQ(U32(bytes, 4), 36u + 16u);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(U32(bytes, 24), static_cast<std::uint32_t>(audio::kSampleRate));
  // The channel count is 16 bits wide; the mask drops the low half of the sample rate that follows
  // it.
  EXPECT_EQ(U32(bytes, 22) & 0xFFFF, 2u);
  EXPECT_EQ(U32(bytes, 40), 16u);
  std::int16_t back[8];
  std::memcpy(back, bytes.data() + 44, 16);
  EXPECT_EQ(back[2], 32767);
  EXPECT_EQ(back[3], -32768);
  // The second write continues after the first, so index 7 is samples[1].
  EXPECT_EQ(back[7], -1);
}

TEST(WavWriter, AFolderThatCannotHoldTheFileIsAClearError) {
  audio::WavWriter wav;
  std::string error;
  EXPECT_FALSE(wav.Open("/nonexistent-folder/mix.wav", &error));
  EXPECT_NE(error.find("/nonexistent-folder/mix.wav"), std::string::npos) << error;
}

}  // namespace
