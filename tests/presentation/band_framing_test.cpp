#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/world_text.h"
#include "platform/game_object.h"
#include "presentation/band_framing.h"
#include "support/test_world.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using quizdown::BandPoint;
using quizdown::ScreenBand;

// A row 12 wide and 5 high, 30 ahead of and below an eye, framed for phone shapes from landscape to a
// tall portrait: every point lands inside its band, and the view is no wider than it must be (some point
// touches an edge of its band).
TEST(BandFraming, FitsEveryPointInItsBandAndNoWiderThanNeeded) {
  const Vec3 eye{0, 6, -30};
  ScreenBand band;
  band.top = 0.1f;
  band.bottom = 0.15f;
  band.sides = 0.02f;
  std::vector<BandPoint> points;
  for (float x : {-6.0f, 6.0f})
    for (float y : {0.0f, 5.0f}) points.push_back({{x, y, 0}, band});
  for (float aspect : {16.0f / 9, 9.0f / 16, 9.0f / 19.5f, 9.0f / 21}) {
    const quizdown::BandFit fit = quizdown::FitPointsInBand(points, eye, aspect, -10, 40, 5, 100);
    EXPECT_TRUE(fit.fits) << aspect;
    float slack = 1;
    for (const BandPoint& p : points) {
      Vec2 ndc;
      ASSERT_TRUE(quizdown::ProjectForPitch(p.at, eye, fit.pitchDegrees, fit.fieldOfView, aspect, &ndc));
      EXPECT_LE(std::abs(ndc.x), 1 - 2 * band.sides + 1e-3f) << aspect;
      EXPECT_LE(ndc.y, 1 - 2 * band.top + 1e-3f) << aspect;
      EXPECT_GE(ndc.y, -1 + 2 * band.bottom - 1e-3f) << aspect;
      slack = std::min({slack, 1 - 2 * band.sides - std::abs(ndc.x), 1 - 2 * band.top - ndc.y, ndc.y + 1 - 2 * band.bottom});
    }
    EXPECT_LT(slack, 0.01f) << aspect;
  }
  // Narrower screens need a wider view for the same row.
  const float wide = quizdown::FitPointsInBand(points, eye, 9.0f / 21, -10, 40, 5, 100).fieldOfView;
  const float phone = quizdown::FitPointsInBand(points, eye, 9.0f / 16, -10, 40, 5, 100).fieldOfView;
  EXPECT_GT(wide, phone);
  // A point behind the eye cannot be framed: the widest view allowed, marked short.
  points.push_back({{0, 0, -40}, band});
  const quizdown::BandFit behind = quizdown::FitPointsInBand(points, eye, 9.0f / 16, -10, 40, 5, 100);
  EXPECT_FALSE(behind.fits);
  EXPECT_FLOAT_EQ(behind.fieldOfView, 100);
}

// Text fixed in its plane is drawn only for an eye on its reading side; text facing the camera always.
TEST(WorldTextFacing, ReadOnlyFromTheFrontUnlessItTurnsToTheCamera) {
  testing_support::TestWorld w;
  auto& label = w->CreateObject("Label").AddComponent<platform::WorldText>();
  label.transform().SetPosition({0, 3, 46});
  label.faceCamera = false;
  EXPECT_TRUE(label.ReadableFrom({0, 10, 10}));   // the runners' camera, behind them
  EXPECT_FALSE(label.ReadableFrom({0, 3, 60}));   // the finish camera, looking back
  label.transform().SetEulerAngles({0, 180, 0});  // turned round: the other side reads
  EXPECT_TRUE(label.ReadableFrom({0, 3, 60}));
  EXPECT_FALSE(label.ReadableFrom({0, 10, 10}));
  label.faceCamera = true;
  EXPECT_TRUE(label.ReadableFrom({0, 10, 10}));
  EXPECT_TRUE(label.ReadableFrom({0, 3, 60}));
}

}  // namespace
