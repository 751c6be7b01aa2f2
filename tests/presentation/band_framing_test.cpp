#include <gtest/gtest.h>

#include <algorithm>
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

// The search's shortcuts (coarse then fine passes, each pitch worked out once, a repeated question answered
// from the last fit) give what trying every pitch step would: the narrowest view, at the middle of the
// pitches that come within 1 % of it. The same row is fitted from two eyes and for two screens in turn, so a
// stale answer would show.
TEST(BandFraming, MatchesTryingEveryPitch) {
  constexpr float kStep = 0.25f, kMinPitch = 0, kMaxPitch = 50;
  const auto need = [](const std::vector<BandPoint>& points, Vec3 eye, float aspect, float pitch) {
    Vec2 ndc;
    float most = 0;
    const float tan60 = std::tan(glm::radians(60.0f) / 2);
    for (const BandPoint& p : points) {
      if (!quizdown::ProjectForPitch(p.at, eye, pitch, 60, aspect, &ndc)) return INFINITY;
      const float y = ndc.y * tan60, x = std::abs(ndc.x) * tan60 * aspect;
      most = std::max({most, y / (1 - 2 * p.band.top), -y / (1 - 2 * p.band.bottom), x / ((1 - 2 * p.band.sides) * aspect)});
    }
    return most;
  };
  std::vector<std::vector<BandPoint>> rows;
  std::vector<Vec3> eyes;
  unsigned seed = 7;
  const auto next = [&](float low, float high) {
    seed = seed * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int r = 0; r < 40; ++r) {
    ScreenBand band{next(0.05f, 0.2f), next(0.05f, 0.3f), next(0, 0.05f)};
    std::vector<BandPoint> points;
    const float z = next(10, 60), width = next(4, 14), height = next(1, 8);
    for (float x : {-width / 2, width / 2})
      for (float y : {0.0f, height}) points.push_back({{x + next(-1, 1), y, z}, band});
    points.push_back({{next(-0.5f, 0.5f), 0, 0}, ScreenBand{0.02f, band.bottom, 0}});
    rows.push_back(points);
    eyes.push_back({0, next(3, 12), -next(4, 12)});
  }
  for (size_t r = 0; r < rows.size(); ++r)
    for (const Vec3 eye : {eyes[r], eyes[r] + Vec3(0, 1, -2)})
      for (const float aspect : {9.0f / 16, 9.0f / 19.5f}) {
        const quizdown::BandFit fit = quizdown::FitPointsInBand(rows[r], eye, aspect, kMinPitch, kMaxPitch, 12, 80);
        const quizdown::BandFit again = quizdown::FitPointsInBand(rows[r], eye, aspect, kMinPitch, kMaxPitch, 12, 80);
        EXPECT_EQ(fit.pitchDegrees, again.pitchDegrees);
        float best = INFINITY;
        for (float pitch = kMinPitch; pitch <= kMaxPitch; pitch += kStep) best = std::min(best, need(rows[r], eye, aspect, pitch));
        float low = kMaxPitch, high = kMinPitch;
        for (float pitch = kMinPitch; pitch <= kMaxPitch; pitch += kStep)
          if (need(rows[r], eye, aspect, pitch) <= best * 1.01f) {
            low = std::min(low, pitch);
            high = std::max(high, pitch);
          }
        EXPECT_NEAR(fit.pitchDegrees, (low + high) / 2, kStep) << "row " << r << " aspect " << aspect;
        EXPECT_NEAR(fit.fieldOfView, std::clamp(glm::degrees(2 * std::atan(best)), 12.0f, 80.0f), 0.05f) << "row " << r;
      }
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
