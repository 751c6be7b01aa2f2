#pragma once
// The real program in a window (under a virtual display in CI): run it, take screenshots, read them back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/image_decode.h"

namespace window_testing {

struct Pixel {
  float r, g, b;
};

class Screenshot {
 public:
  static std::optional<Screenshot> Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto image = platform::DecodeImage(bytes.str());
    if (!image) return std::nullopt;
    Screenshot s;
    s.image_ = std::move(*image);
    return s;
  }
  bool SamePicture(const Screenshot& other) const { return image_.rgba == other.image_.rgba; }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  Pixel At(int x, int y) const {  // y from the top
    const auto* p = &image_.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image_.width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
  // Share of the pixels in a region (fractions of the picture, y from the top) that pass `test`.
  double Share(double x0, double y0, double x1, double y1, const std::function<bool(Pixel)>& test) const {
    long hits = 0, all = 0;
    for (int y = static_cast<int>(y0 * height()); y < static_cast<int>(y1 * height()); ++y)
      for (int x = static_cast<int>(x0 * width()); x < static_cast<int>(x1 * width()); ++x, ++all) hits += test(At(x, y)) ? 1 : 0;
    return all ? static_cast<double>(hits) / static_cast<double>(all) : 0;
  }
  // Relative luminance of a pixel, as contrast ratios are reckoned.
  static double Luminance(Pixel p) {
    auto channel = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(p.r) + 0.7152 * channel(p.g) + 0.0722 * channel(p.b);
  }
  // Contrast between the letters of a caption and what they sit on (rim or backing), over a region in
  // pixels: the letters are the brightest few, the ground the darker part the region is mostly made of.
  double CaptionContrast(int x0, int y0, int x1, int y1) const {
    std::vector<double> l;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) l.push_back(Luminance(At(x, y)));
    if (l.empty()) return 0;
    std::sort(l.begin(), l.end());
    const double letters = l[l.size() * 97 / 100], ground = l[l.size() * 40 / 100];
    return (letters + 0.05) / (ground + 0.05);
  }
  size_t DistinctColours() const {
    std::set<unsigned> colours;
    for (size_t i = 0; i + 3 < image_.rgba.size(); i += 4 * 7)
      colours.insert(static_cast<unsigned>(image_.rgba[i]) << 16 | static_cast<unsigned>(image_.rgba[i + 1]) << 8 | image_.rgba[i + 2]);
    return colours.size();
  }

 private:
  platform::DecodedImage image_;
};

class ProgramInWindow : public ::testing::Test {
 protected:
  // Each test suite keeps its files in a folder of its own.
  explicit ProgramInWindow(const std::string& folder) : dir(std::string(QUIZDOWN_TEST_TMP) + "/" + folder) {}
  std::string dir;
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test runs under xvfb-run)";
    std::filesystem::create_directories(dir);
  }
  // Runs the program; its output, and false when it failed.
  bool Run(const std::string& arguments, std::string* output = nullptr) {
    // The GL driver keeps a few allocations of its own to the end: leak checks of sanitizer builds are
    // left to the tests that run without it.
    const std::string command = "LSAN_OPTIONS=detect_leaks=0 " + std::string(QUIZDOWN_BINARY) + " --seed 7 --data-dir " + dir +
                                "/data " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    std::string text;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
    const int status = pclose(pipe);
    if (output) *output = text;
    if (status != 0) ADD_FAILURE() << command << "\n" << text;
    return status == 0;
  }
  std::optional<Screenshot> Shoot(const std::string& scene, double seconds, const std::string& size, const std::string& extra = "") {
    std::string stem = scene;
    std::replace(stem.begin(), stem.end(), ' ', '_');
    const std::string file = dir + "/" + stem + "_" + size + ".png";
    std::filesystem::remove(file);
    if (!Run("--screenshot " + file + " --after " + std::to_string(seconds) + " --scene '" + scene + "' --window " + size + " " + extra)) return std::nullopt;
    return Screenshot::Load(file);
  }
};

}  // namespace window_testing
