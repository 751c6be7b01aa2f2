/*
 * Runs the built program as a separate process and judges it by its exit code, its output and the
 * mix file it writes. The helpers read a mix back as raw bytes, then as samples, then as one
 * loudest value. The tests require the mix to be audible and repeatable, the sound options to
 * leave the simulation's hashes alone, and an unwritable path to be reported.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/quizdown_process.h"

namespace {

using testing_support::ProcessResult;
using testing_support::Quizdown;

std::string Folder() {
  const std::string folder = std::string(QUIZDOWN_TEST_TMP) + "/audio-out";
  std::filesystem::create_directories(folder);
  return folder;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The samples of a 16-bit stereo mix file (its 44-byte header skipped).
std::vector<std::int16_t> Samples(const std::string& bytes) {
  // The size test keeps the unsigned subtraction from wrapping on a short or missing file, which
  // gives no samples. An odd last byte is dropped: 47 bytes make one sample.
  std::vector<std::int16_t> s(bytes.size() > 44 ? (bytes.size() - 44) / 2 : 0);
  if (!s.empty()) std::memcpy(s.data(), bytes.data() + 44, s.size() * 2);
  return s;
}

// Looks at both channels together and returns 0 for no samples. The result is an int because the
// magnitude of -32768 does not fit in 16 bits.
int Peak(const std::vector<std::int16_t>& s) {
  int peak = 0;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

TEST(AudioOut, AHeadlessDashWithTheBotIsHeardAndTheSameSeedGivesTheSameFile) {
  const std::string base = "--no-window --headless-seconds 40 --scene 'Dash 3Q' --bot-skill 1 --seed 11 --audio-out ";
  const std::string a = Folder() + "/dash-a.wav", b = Folder() + "/dash-b.wav", off = Folder() + "/dash-off.wav";
  for (const std::string& run : {base + a, base + b, base + off + " --sound off --music off"}) {
    const ProcessResult r = Quizdown(run);
    ASSERT_EQ(r.exitCode, 0) << run << ": " << r.output;
  }
  const std::string heard = ReadBytes(a);
  // A stereo frame takes 4 bytes, so this asks for more than 7,488,044 bytes, leaving a second of
  // slack.
  ASSERT_GT(heard.size(), 44u + 39u * 48000u * 4u) << "40 seconds of 48 kHz stereo";
  EXPECT_EQ(heard.substr(0, 4), "RIFF");
  EXPECT_GT(Peak(Samples(heard)), 3000);
  EXPECT_EQ(heard, ReadBytes(b));
  const std::string silent = ReadBytes(off);
  // An empty file would also have a peak of 0, so the size shows that silence was really written.
  EXPECT_EQ(silent.size(), heard.size());
  EXPECT_EQ(Peak(Samples(silent)), 0);
}

TEST(AudioOut, SoundNeverChangesWhatTheSimDecides) {
  const std::string base = "sim --matches 2 --bot-skill 0.7 --hash --seed 5";
  const ProcessResult plain = Quizdown(base);
  ASSERT_EQ(plain.exitCode, 0) << plain.output;
  for (const std::string& extra : {" --audio-out " + Folder() + "/sim.wav", std::string(" --sound off --music off")}) {
    const ProcessResult r = Quizdown(base + extra);
    ASSERT_EQ(r.exitCode, 0) << extra << ": " << r.output;
    // The hashes match; only the speed of the run may differ.
    auto hashes = [](const std::string& out) {
      std::string lines;
      // Takes the text from each "hash" to the end of its line. If the last line has no newline,
      // the count is huge and substr stops at the end of the text.
      for (std::size_t at = out.find("hash"); at != std::string::npos; at = out.find("hash", at + 1))
        lines += out.substr(at, out.find('\n', at) - at) + "\n";
      return lines;
    };
    EXPECT_EQ(hashes(r.output), hashes(plain.output)) << extra;
    // Without this, two outputs with no hash in them would compare as equal.
    EXPECT_FALSE(hashes(plain.output).empty());
  }
}

TEST(AudioOut, AMixFileThatCannotBeMadeIsOneClearLine) {
  // The folders do not exist, so opening the file fails whatever rights the user has.
  const ProcessResult r = Quizdown("--no-window --headless-seconds 1 --audio-out /no/such/folder/mix.wav");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("quizdown: cannot write the mix: /no/such/folder/mix.wav"), std::string::npos) << r.output;
}

}  // namespace
