// The answers' colours stay apart for players with the three common colour-vision deficiencies: each
// kind is photographed in the window while its answers show, each answer's colour is read off the
// picture where the frame's drawn list puts it, and the colours are compared as each deficiency sees them
// (the severity-1 simulation matrices of Machado, Oliveira and Fernandes, 2009, on linear RGB).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "program_in_window.h"

namespace {

using window_testing::Pixel;
using window_testing::Screenshot;
using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
  const char* name;
  Matrix matrix;
};
const Vision kVisions[] = {
    {"typical", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};
// CIE76 distance under which two flat colours start to read as one at a glance.
constexpr double kApart = 10;
// Answers of the nearest row are drawn at least this share of the largest answer's size.
constexpr double kNearRow = 0.8;

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

using Lab = std::array<double, 3>;

// A colour as seen with `vision`, in CIE L*a*b* (D65).
Lab Seen(Pixel p, const Matrix& m) {
  const std::array<double, 3> rgb = {Linear(p.r), Linear(p.g), Linear(p.b)};
  std::array<double, 3> s{};
  for (size_t i = 0; i < 3; ++i) s[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
  const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
  const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
  const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const Lab& a, const Lab& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

// The colour an answer is told by: the most common strongly coloured shade around its element (its
// letters are white and rimmed in dark ink, so those are left out).
std::optional<Pixel> AnswerColour(const Screenshot& shot, const nlohmann::json& element, double pixelsPerUnit) {
  const auto& box = element["box"];
  const double x0 = box[0].get<double>(), y0 = box[1].get<double>(), x1 = box[2].get<double>(), y1 = box[3].get<double>();
  const double padX = (x1 - x0) * 0.2, padY = (y1 - y0) * 0.4;
  std::map<int, std::pair<int, std::array<double, 3>>> shades;
  for (double cy = y0 - padY; cy < y1 + padY; cy += 1 / pixelsPerUnit)
    for (double cx = x0 - padX; cx < x1 + padX; cx += 1 / pixelsPerUnit) {
      const int px = static_cast<int>(cx * pixelsPerUnit), py = shot.height() - 1 - static_cast<int>(cy * pixelsPerUnit);
      if (px < 0 || py < 0 || px >= shot.width() || py >= shot.height()) continue;
      const Pixel p = shot.At(px, py);
      const float high = std::max({p.r, p.g, p.b}), low = std::min({p.r, p.g, p.b});
      if (high < 0.25f || high - low < 0.3f * high) continue;  // dark ink, white letters, grey
      const int key = static_cast<int>(p.r * 15.99f) << 8 | static_cast<int>(p.g * 15.99f) << 4 | static_cast<int>(p.b * 15.99f);
      auto& [count, sum] = shades[key];
      ++count;
      sum = {sum[0] + p.r, sum[1] + p.g, sum[2] + p.b};
    }
  if (shades.empty()) return std::nullopt;
  const auto most = std::max_element(shades.begin(), shades.end(),
                                     [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
  const auto& [count, sum] = most->second;
  return Pixel{static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count), static_cast<float>(sum[2] / count)};
}

struct Kind {
  const char* scene;
  double seconds;    // a moment its answers show
  const char* answer;  // what the answers' elements are called in the drawn list
  size_t fewestAnswers;  // how many show at once at the least
};

class ColourVision : public window_testing::ProgramInWindow, public ::testing::WithParamInterface<Kind> {
 protected:
  ColourVision() : ProgramInWindow("colour_vision") {}
  void SetUp() override {
    ProgramInWindow::SetUp();
    if (IsSkipped()) return;
    // A player who has seen every tutorial, so each round shows its play and not its how-to.
    std::filesystem::create_directories(dir + "/data");
    std::ofstream(dir + "/data/prefs.json")
        << R"({"version": 1, "values": {"PlayerCountry": "US", "PlayerName": "Tester", "privacy.optIn": 0,
             "Tutorial.HasSeen.DASH": 3, "Tutorial.HasSeen.TRAPDOOR": 3, "Tutorial.HasSeen.GAPJUMP": 3,
             "Tutorial.HasSeen.WINDUP": 3, "Tutorial.HasSeen.RAPIDFIRE": 3}})";
  }
};

TEST_P(ColourVision, AnswersStayApartUnderEachDeficiency) {
  const Kind& kind = GetParam();
  const std::string list = dir + "/drawn.json";
  // No one answers, so the answers stay up.
  const auto shot = Shoot(kind.scene, kind.seconds, "540x960", "--drawn-list " + list);
  ASSERT_TRUE(shot);
  std::ifstream in(list);
  const nlohmann::json drawn = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(drawn.is_discarded());
  const double pixelsPerUnit = drawn["pixelsPerUnit"].get<double>();

  // The answers nearest the camera, where rows of doors further on show too: those drawn nearly as large
  // as the largest.
  const std::regex answer(kind.answer);
  std::vector<const nlohmann::json*> found;
  for (const auto& e : drawn["elements"])
    if (std::regex_match(e["name"].get<std::string>(), answer)) found.push_back(&e);
  double largest = 0;
  for (const nlohmann::json* e : found) largest = std::max(largest, (*e)["textSize"].get<double>());
  std::erase_if(found, [&](const nlohmann::json* e) { return (*e)["textSize"].get<double>() < largest * kNearRow; });
  ASSERT_GE(found.size(), kind.fewestAnswers) << kind.scene;

  std::vector<Pixel> colours;
  for (const nlohmann::json* e : found) {
    const auto colour = AnswerColour(*shot, *e, pixelsPerUnit);
    ASSERT_TRUE(colour) << (*e)["name"];
    colours.push_back(*colour);
  }
  for (const Vision& vision : kVisions) {
    double nearest = 1e9;
    std::string pair;
    for (size_t a = 0; a < colours.size(); ++a)
      for (size_t b = a + 1; b < colours.size(); ++b) {
        const double d = Distance(Seen(colours[a], vision.matrix), Seen(colours[b], vision.matrix));
        if (d < nearest) {
          nearest = d;
          pair = (*found[a])["name"].get<std::string>() + " and " + (*found[b])["name"].get<std::string>();
        }
      }
    std::printf("%s, %s: nearest answers %.1f apart (%s)\n", kind.scene, vision.name, nearest, pair.c_str());
    EXPECT_GE(nearest, kApart) << kind.scene << ", " << vision.name << ": " << pair;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColourVision,
                         ::testing::Values(Kind{"Dash 4Q", 6, R"(Answer ".*")", 2}, Kind{"Dash 4Q", 15, R"(Answer ".*")", 3},
                                           Kind{"Trap Door 10", 7, R"(Answer ".*")", 3},
                                           Kind{"Wind Up 8", 9, R"(Answer [A-D] ".*")", 4},
                                           Kind{"Rapid Fire Sky", 8, R"(Letter Badge)", 4}),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           std::string name = info.param.scene + std::to_string(static_cast<int>(info.param.seconds)) + "s";
                           name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                           return name;
                         });

}  // namespace
