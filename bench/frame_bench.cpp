// One frame of a synthetic race (the authored scenes are in level_bench): 40 runners on a four-lane track
// of floor pieces between walls, through checkpoint triggers, steering in Update, jumping now and then and
// wrapping back at the end of the track.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/world.h"

namespace {

using platform::BoxCollider;
using platform::GameObject;
using platform::Rigidbody;
using platform::Transform;
using platform::Vec3;
using platform::World;

constexpr int kLanes = 4;
constexpr int kRunnersPerLane = 10;
constexpr int kPiecesPerLane = 10;
constexpr float kPieceLength = 10;
constexpr float kLaneSpacing = 3;
constexpr float kTrackLength = kPiecesPerLane * kPieceLength;

class Runner : public platform::Component {
 public:
  Runner(float speed, int jumpPhase) : speed_(speed), frame_(jumpPhase) {}
  void Awake() override { body_ = gameObject().GetComponent<Rigidbody>(); }
  void Update() override {
    body_->velocity.z = speed_;
    const Vec3 p = transform().position();
    if (p.z > kTrackLength - 3) body_->MovePosition({p.x, p.y, p.z - (kTrackLength - 6)});
    if (++frame_ % 90 == 0 && grounded_ > 0) body_->AddForce({0, 4, 0}, platform::ForceMode::VelocityChange);
  }
  void OnCollisionEnter(BoxCollider&) override { ++grounded_; }
  void OnCollisionExit(BoxCollider&) override { --grounded_; }
  void OnTriggerEnter(BoxCollider&) override { ++checkpoints_; }

 private:
  Rigidbody* body_ = nullptr;
  float speed_;
  int frame_;
  int grounded_ = 0;
  int checkpoints_ = 0;
};

void AddBox(World& w, Transform* track, Vec3 position, Vec3 size, bool trigger) {
  GameObject& go = w.CreateObject("Box", track);
  go.transform().SetPosition(position);
  auto& box = go.AddComponent<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
}

// With `grouped`, the track's boxes are children of one root, as a level template builds them; else every
// box is a root object of its own.
std::unique_ptr<World> BuildRace(bool grouped) {
  auto world = std::make_unique<World>();
  World& w = *world;
  Transform* track = grouped ? &w.CreateObject("Track").transform() : nullptr;
  for (int lane = 0; lane < kLanes; ++lane)  // 40 floor pieces, top at y = 0
    for (int piece = 0; piece < kPiecesPerLane; ++piece)
      AddBox(w, track, {lane * kLaneSpacing, -0.5f, (piece + 0.5f) * kPieceLength}, {kLaneSpacing - 0.2f, 1, kPieceLength}, false);
  for (int side = 0; side < 2; ++side)  // 20 walls
    for (int piece = 0; piece < kPiecesPerLane; ++piece)
      AddBox(w, track, {side == 0 ? -2.0f : (kLanes - 1) * kLaneSpacing + 2.0f, 1, (piece + 0.5f) * kPieceLength},
             {0.5f, 2, kPieceLength}, false);
  for (int gate = 0; gate < 20; ++gate)  // 20 checkpoint triggers across the track
    AddBox(w, track, {(kLanes - 1) * kLaneSpacing * 0.5f, 1, (gate + 0.5f) * kTrackLength / 20}, {kLanes * kLaneSpacing, 2, 0.5f},
           true);
  for (int lane = 0; lane < kLanes; ++lane) {  // 40 runners: body, box, controller
    for (int i = 0; i < kRunnersPerLane; ++i) {
      GameObject& go = w.CreateObject("Runner");
      go.transform().SetPosition({lane * kLaneSpacing, 0.4f, 2 + i * (kTrackLength - 6) / kRunnersPerLane});
      go.AddComponent<Rigidbody>().freezeRotation = true;
      go.AddComponent<BoxCollider>().size = Vec3(0.8f);
      go.AddComponent<Runner>(4.0f + static_cast<float>(lane), lane * 7 + i * 13);
    }
  }
  for (int i = 0; i < 120; ++i) w.Step(1.0f / 60.0f);  // everyone landed and running
  return world;
}

void BM_RaceFrame(benchmark::State& state) {
  auto world = BuildRace(state.range(0) == 1);
  for (auto _ : state) world->Step(1.0f / 60.0f);
  state.counters["colliders"] = static_cast<double>(world->physics().colliders().size());
  state.counters["bodies"] = static_cast<double>(world->physics().bodies().size());
}
BENCHMARK(BM_RaceFrame)->ArgName("grouped")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The physics step alone, for comparison: a 60 Hz frame runs it five times in six.
void BM_RacePhysicsStep(benchmark::State& state) {
  auto world = BuildRace(true);
  for (auto _ : state) world->physics().Step(platform::Time::kFixedDeltaTime);
}
BENCHMARK(BM_RacePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
