/*
 * Paints single hand-made moments of particle effects and checks the quads that land in the
 * effects bucket, mostly by their number. Each paint gets its own buckets, so what appears depends
 * on the moment's kind, time, seed and flags and not on an earlier paint. The tests move seconds,
 * emitUntil, calm or seed and compare the results.
 */
#include <gtest/gtest.h>

#include "fake_sources.h"
#include "render/particle_painter.h"

namespace {

using render::ParticleMoment;

class ParticlePainterTest : public ::testing::Test {
 protected:
  render_testing::FakeSprites sprites;
  render::ViewAxes view;

  // The buckets are local, so counts from successive calls never add up.
  size_t Count(const ParticleMoment& m) {
    render::SceneBuckets out;
    render::PaintParticles(m, view, sprites, out);
    return out.effects.size();
  }
  // The fixed seed makes two moments of the same kind and time comparable. The emitter sits at
  // height 0, so a quad's y is its height above it.
  static ParticleMoment Moment(const char* kind, float seconds, bool loop = false) {
    ParticleMoment m;
    m.kind = kind;
    m.position = {0, 0, 10};
    m.seconds = seconds;
    m.loop = loop;
    m.duration = 1;
    m.seed = 7;
    return m;
  }
};

TEST_F(ParticlePainterTest, BurstsFlyAndDieOut) {
  for (const char* kind : {"confetti", "happy", "angry", "ground hit", "sparkle"}) {
    SCOPED_TRACE(kind);
    EXPECT_GT(Count(Moment(kind, 0.3f)), 4u);
    EXPECT_EQ(Count(Moment(kind, render::ParticleLifetime(kind) + 0.5f)), 0u);
  }
}

// Calmer motion: about a third of the confetti, thrown lower; other effects stay as they are.
TEST_F(ParticlePainterTest, CalmConfettiIsSmall) {
  // With no quads this returns -1e9, which would pass the height comparison below; the check for
  // more than 4 calm quads rules that out.
  auto highest = [&](ParticleMoment m) {
    render::SceneBuckets out;
    render::PaintParticles(m, view, sprites, out);
    float top = -1e9f;
    for (const auto& quad : out.effects) top = std::max(top, quad[0].y);
    return top;
  };
  ParticleMoment full = Moment("confetti", 0.6f), calm = full;
  calm.calm = true;
  EXPECT_LT(Count(calm) * 2, Count(full));
  EXPECT_GT(Count(calm), 4u);
  EXPECT_LT(highest(calm), highest(full) * 0.75f);
  ParticleMoment happy = Moment("happy", 0.3f), calmHappy = happy;
  calmHappy.calm = true;
  EXPECT_EQ(Count(calmHappy), Count(happy));
}

TEST_F(ParticlePainterTest, AStoppedStreamEmitsNothingNewButLetsItsParticlesLive) {
  ParticleMoment playing = Moment("speed", 5, true);
  const size_t steady = Count(playing);
  EXPECT_GT(steady, 5u);
  ParticleMoment stopped = playing;
  stopped.emitUntil = 5;
  // Half a lifetime after emission stops, the older particles are gone and the younger ones
  // remain, hence fewer than steady but not zero.
  stopped.seconds = 5 + render::ParticleLifetime("speed") * 0.5f;
  EXPECT_GT(Count(stopped), 0u);
  EXPECT_LT(Count(stopped), steady);
  stopped.seconds = 5 + render::ParticleLifetime("speed") + 0.1f;
  EXPECT_EQ(Count(stopped), 0u);
}

TEST_F(ParticlePainterTest, TheSameMomentLooksTheSame) {
  const ParticleMoment m = Moment("confetti", 0.8f);
  render::SceneBuckets a, b;
  render::PaintParticles(m, view, sprites, a);
  render::PaintParticles(m, view, sprites, b);
  // An assertion that ends the test on a mismatch, because the loop reads b at a's indices.
  ASSERT_EQ(a.effects.size(), b.effects.size());
  for (size_t i = 0; i < a.effects.size(); ++i) EXPECT_EQ(a.effects[i][0].x, b.effects[i][0].x);
  // Another play of the effect scatters differently.
  ParticleMoment other = m;
  other.seed = 8;
  render::SceneBuckets c;
  render::PaintParticles(other, view, sprites, c);
  EXPECT_NE(a.effects[0][0].x, c.effects[0][0].x);
  ASSERT_EQ(a.groups.size(), 1u);  // one group, sorted as a whole
}

}  // namespace
