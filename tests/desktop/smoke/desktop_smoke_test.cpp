// Opens the real program in a window (under a virtual display in CI), takes screenshots and checks
// that the picture shows what the scene has: sky at the top, the track, captions, panels.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "program_in_window.h"
#include "platform/font_file_check.h"
#include "platform/image_decode.h"
#include "platform/services/content_store.h"

namespace {

using window_testing::Pixel;
using window_testing::ProgramInWindow;
using window_testing::Screenshot;

bool DeepBlue(Pixel p) { return p.b > 0.7f && p.b > p.r + 0.35f; }
bool PaleBlue(Pixel p) { return p.b > 0.8f && p.b > p.r + 0.1f && p.r > 0.45f; }
bool Warm(Pixel p) { return p.r > 0.7f && p.r > p.b + 0.05f; }
bool White(Pixel p) { return p.r > 0.93f && p.g > 0.93f && p.b > 0.93f; }
bool Dark(Pixel p) { return p.r < 0.3f && p.g < 0.3f; }

class DesktopSmoke : public ProgramInWindow {
 protected:
  DesktopSmoke() : ProgramInWindow("desktop_smoke") {}
};

TEST_F(DesktopSmoke, ShowcaseShowsSkyTrackCaptionAndPanel) {
  const auto shot = Shoot("Showcase", 2.5, "540x960");
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 540);
  ASSERT_EQ(shot->height(), 960);
  EXPECT_GT(shot->DistinctColours(), 500u);
  // Sky across the very top, above the interface, paler towards the horizon.
  EXPECT_GT(shot->Share(0.0, 0.0, 1.0, 0.025, DeepBlue), 0.8);
  EXPECT_GT(shot->Share(0.96, 0.14, 1.0, 0.2, PaleBlue), 0.8);
  // The warm track between the contestants and the answer panel.
  EXPECT_GT(shot->Share(0.05, 0.62, 0.95, 0.69, Warm), 0.5);
  // The big caption: white letters in a dark rim.
  const double white = shot->Share(0.3, 0.11, 0.7, 0.2, White), dark = shot->Share(0.3, 0.11, 0.7, 0.2, Dark);
  EXPECT_GT(white, 0.15);
  EXPECT_GT(dark, 0.05);
  // The white answer panel at the bottom.
  EXPECT_GT(shot->Share(0.1, 0.72, 0.9, 0.76, White), 0.8);
}

TEST_F(DesktopSmoke, OtherWindowSizesKeepTheLayout) {
  const auto shot = Shoot("Showcase", 1.0, "270x480");
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 270);
  EXPECT_GT(shot->Share(0.0, 0.0, 1.0, 0.025, DeepBlue), 0.8);
  EXPECT_GT(shot->Share(0.1, 0.72, 0.9, 0.76, White), 0.8);
}

TEST_F(DesktopSmoke, MenuOpensToSomethingReadable) {
  const auto shot = Shoot("Menu", 1.5, "540x960");
  ASSERT_TRUE(shot);
  EXPECT_GT(shot->DistinctColours(), 200u);
  // Text shows: white letters and dark rims or dark letters somewhere.
  EXPECT_GT(shot->Share(0, 0, 1, 1, White), 0.01);
  EXPECT_GT(shot->Share(0, 0, 1, 1, Dark), 0.005);
  // No single colour covers the screen.
  EXPECT_LT(shot->Share(0, 0, 1, 1, [&](Pixel p) {
    const Pixel c = shot->At(shot->width() / 2, shot->height() / 2);
    return std::abs(p.r - c.r) < 0.02f && std::abs(p.g - c.g) < 0.02f && std::abs(p.b - c.b) < 0.02f;
  }), 0.9);
}

// A content folder whose fonts are cut short or are noise: the window still opens, on the game's own faces.
TEST_F(DesktopSmoke, DamagedFontsInAContentFolderFallBackToTheGamesOwn) {
  const platform::ContentStore embedded = platform::ContentStore::Embedded();
  const std::filesystem::path content = dir + "/damaged_fonts";
  std::filesystem::remove_all(content);
  const auto write = [&](const std::string& relative, const std::string& bytes) {
    std::filesystem::create_directories((content / relative).parent_path());
    std::ofstream(content / relative, std::ios::binary) << bytes;
  };
  for (const std::string& path : embedded.List("")) write(path, embedded.Read(path).value_or(""));
  write(platform::kDisplayFontFile, embedded.Read(platform::kDisplayFontFile)->substr(0, 5000));
  write(platform::kBodyFontFile, std::string(3000, '\x5a'));
  const std::string file = dir + "/damaged_fonts.png";
  std::filesystem::remove(file);
  std::string output;
  ASSERT_TRUE(Run("--content " + content.string() + " --screenshot " + file + " --after 1 --scene Menu --window 540x960", &output));
  EXPECT_NE(output.find("Font 'fonts/eurofurence-bold.ttf' in " + content.string() + " cannot be used"), std::string::npos) << output;
  EXPECT_NE(output.find("Font 'fonts/quicksand-bold.ttf' in " + content.string() + " cannot be used"), std::string::npos) << output;
  const auto shot = Screenshot::Load(file);
  ASSERT_TRUE(shot);
  EXPECT_GT(shot->Share(0, 0, 1, 1, White), 0.01);  // letters drawn
}

TEST_F(DesktopSmoke, DashRoundShowsSkyTrackAndRunners) {
  const auto shot = Shoot("Dash 3Q", 3.0, "540x960");
  ASSERT_TRUE(shot);
  EXPECT_GT(shot->DistinctColours(), 500u);
  EXPECT_GT(shot->Share(0.0, 0.0, 1.0, 0.05, PaleBlue), 0.6);     // sky above the course
  EXPECT_GT(shot->Share(0.35, 0.28, 0.65, 0.36, Warm), 0.8);      // the track running to the doors
  EXPECT_GT(shot->Share(0.0, 0.8, 1.0, 0.9, Warm), 0.8);          // the start area under the runners
  EXPECT_GT(shot->Share(0.05, 0.52, 0.95, 0.72, [](Pixel p) {     // bright runner bodies on the track
    return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 0.45f;
  }), 0.04);
}

// A fixed step and seed make the same picture every time, idle motions and confetti bursts included.
TEST_F(DesktopSmoke, TheSameScreenshotCommandGivesTheSamePicture) {
  std::optional<Screenshot> shots[2];
  for (auto& shot : shots) {
    std::filesystem::remove_all(dir + "/data");
    shot = Shoot("Dash 3Q", 4.0, "270x480", "--bot-skill 1");
    ASSERT_TRUE(shot);
  }
  EXPECT_TRUE(shots[0]->SamePicture(*shots[1]));
}

TEST_F(DesktopSmoke, RapidFireFinalShowsStageContestantAndBoard) {
  // Past the intro and the first-play tutorial: the first question waits on the board.
  const auto shot = Shoot("Rapid Fire Studio", 9.0, "540x960");
  ASSERT_TRUE(shot);
  EXPECT_GT(shot->DistinctColours(), 300u);
  EXPECT_GT(shot->Share(0.0, 0.0, 1.0, 0.03, [](Pixel p) { return p.b > 0.25f && p.b > p.g + 0.1f && p.r < 0.5f; }), 0.8);
  EXPECT_GT(shot->Share(0.3, 0.2, 0.7, 0.5, Warm), 0.03);       // the player's orange bean and column
  EXPECT_GT(shot->Share(0.15, 0.72, 0.45, 0.74, White), 0.8);   // the top answer cards
  EXPECT_GT(shot->Share(0.65, 0.86, 0.9, 0.88, White), 0.8);    // and the bottom ones
}

// On a 9:16 and a 9:21 phone alike, the three doors stand side by side in the middle of the screen, each in
// its colour.
TEST_F(DesktopSmoke, TrapDoorRoundShowsItsThreeDoorsOnTallScreens) {
  for (const char* size : {"540x960", "540x1170"}) {
    SCOPED_TRACE(size);
    const auto shot = Shoot("Trap Door 14", 14.0, size);
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->Share(0.17, 0.5, 0.33, 0.6, [](Pixel p) { return p.r > 0.7f && p.b < 0.35f && p.g < 0.8f; }), 0.3);
    EXPECT_GT(shot->Share(0.42, 0.5, 0.58, 0.6, [](Pixel p) { return p.b > 0.7f && p.r < 0.55f; }), 0.3);
    EXPECT_GT(shot->Share(0.67, 0.5, 0.83, 0.6, [](Pixel p) { return p.g > 0.45f && p.r < 0.3f && p.b < 0.65f; }), 0.3);
  }
}

// The round's captions read over whatever is behind them, and the question board sits below the round
// display, on a phone shape and a taller one.
TEST_F(DesktopSmoke, DashRoundCaptionsReadAndTheBoardIsClearOfTheRoundDisplay) {
  for (const std::string size : {"540x960", "540x1170"}) {
    const auto shot = Shoot("Dash 3Q", 12.0, size, "--bot-skill 1");
    ASSERT_TRUE(shot);
    const int w = shot->width(), h = shot->height();
    const double unit = w / 1080.0;  // pixels a canvas unit: these shapes are as wide as the reference
    auto px = [unit](double units) { return static_cast<int>(units * unit); };
    // Round caption (top middle), place (top left), ready caption (bottom): letters against rim or backing.
    EXPECT_GE(shot->CaptionContrast(w / 2 - px(230), px(34), w / 2 + px(230), px(114)), 4.5) << size << " round caption";
    EXPECT_GE(shot->CaptionContrast(px(34), px(34), px(234), px(114)), 4.5) << size << " place";
    EXPECT_GE(shot->CaptionContrast(w / 2 - px(480), h - px(250), w / 2 + px(480), h - px(120)), 4.5) << size << " ready caption";
    // The board: the first row from the top that is mostly pale grey-white across the middle. It lies
    // below the round display's band, and the band itself is the display's (its dark backings show).
    auto boardRow = [&](int y) {
      int pale = 0;
      for (int x = w / 4; x < 3 * w / 4; ++x) {
        const Pixel p = shot->At(x, y);
        pale += p.r > 0.8f && p.g > 0.8f && p.b > 0.8f && std::abs(p.r - p.b) < 0.08f ? 1 : 0;
      }
      return pale > w / 2 * 8 / 10;
    };
    int top = -1;
    for (int y = 0; y < h / 2 && top < 0; ++y)
      if (boardRow(y)) top = y;
    ASSERT_GE(top, 0) << size << ": no question board in the upper half";
    EXPECT_GE(top, px(200)) << size << ": the board reaches into the round display";
    EXPECT_GT(shot->Share(0.3, px(30) / static_cast<double>(h), 0.7, px(110) / static_cast<double>(h), Dark), 0.3) << size;
  }
}

TEST_F(DesktopSmoke, MenuCaptionsReadOnTheirBacking) {
  const std::string data = dir + "/data";
  std::filesystem::create_directories(data);
  // A player who has chosen a country and answered the privacy question, so the menu itself shows; the
  // name hint is still to come.
  std::ofstream(data + "/prefs.json") << R"({"version": 1, "values": {"PlayerCountry": "FR", "PlayerName": "Ada", "privacy.optIn": 0}})";
  const auto shot = Shoot("Menu", 3.0, "540x960");
  ASSERT_TRUE(shot);
  const double unit = shot->width() / 1080.0;
  auto px = [unit](double units) { return static_cast<int>(units * unit); };
  const int w = shot->width(), h = shot->height();
  // The chest row and the name hint: white letters on navy.
  EXPECT_GE(shot->CaptionContrast(w / 2 - px(300), h - px(410), w / 2 + px(300), h - px(330)), 4.5) << "chest row";
  EXPECT_GE(shot->CaptionContrast(w / 2 - px(360), px(590), w / 2 + px(360), px(680)), 4.5) << "name hint";

  // With a notch of 240 canvas units at the top the top bar moves down clear of it: the coin pill's navy
  // leaves the rows it had.
  const double pillRows = 70.0 * unit / h, pillRowsEnd = 150.0 * unit / h;
  EXPECT_GT(shot->Share(0.05, pillRows, 0.3, pillRowsEnd, Dark), 0.5);
  const auto notched = Shoot("Menu", 3.0, "540x960", "--safe-area 240,0,0,0");
  ASSERT_TRUE(notched);
  EXPECT_LT(notched->Share(0.05, pillRows, 0.3, pillRowsEnd, Dark), 0.05);
  EXPECT_GT(notched->Share(0.05, pillRows + 240.0 * unit / h, 0.3, pillRowsEnd + 240.0 * unit / h, Dark), 0.5);
}

TEST_F(DesktopSmoke, FrameStatsEndWithTheirLine) {
  std::string output;
  ASSERT_TRUE(Run("--frame-stats 1 --scene Showcase --window 270x480", &output));
  EXPECT_TRUE(std::regex_search(output, std::regex(R"(frames: fps=[0-9.]+ mean_ms=[0-9.]+ p99_ms=[0-9.]+ draws=[0-9.]+\n?$)")))
      << output;
}

}  // namespace
