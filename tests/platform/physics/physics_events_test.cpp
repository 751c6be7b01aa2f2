#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "physics_test_util.h"
#include "platform/physics/physics_world.h"
#include "support/test_world.h"

using namespace physics_test;
using testing_support::TestWorld;

namespace {

TEST(PhysicsEvents, TriggerEnterAndExitOncePerPairOnBothSidesAndOnTheBodyOfAChildCollider) {
  std::vector<std::string> journal;  // outlives the world: its teardown reports exits
  TestWorld w;
  MakeBox(w.world(), "Zone", {0, 0, 5}, {2, 2, 2}, true).AddComponent<Journal>(journal);
  // A static box inside the static trigger, off the runner's path: no body, no report.
  MakeBox(w.world(), "Prop", {0.9f, 0, 5}).AddComponent<Journal>(journal);

  GameObject& runner = w->CreateObject("Runner");
  auto& body = runner.AddComponent<Rigidbody>();
  body.useGravity = false;
  body.velocity = {0, 0, 5};
  runner.AddComponent<Journal>(journal);
  GameObject& feet = w->CreateObject("Feet", &runner.transform());
  AddBox(feet, Vec3(0.5f));
  feet.AddComponent<Journal>(journal);
  EXPECT_EQ(feet.GetComponent<BoxCollider>()->attachedRigidbody(), &body);

  w.StepSeconds(2.5);  // z from 0 to 12.5: into the zone and out again
  ASSERT_GT(runner.transform().position().z, 8);
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "Zone:TriggerEnter:Feet", "Feet:TriggerEnter:Zone", "Runner:TriggerEnter:Zone",
                         "Zone:TriggerExit:Feet", "Feet:TriggerExit:Zone", "Runner:TriggerExit:Zone",
                     }));
}

// How the zone stops taking part while the body is inside.
struct Leave {
  const char* name;
  std::function<void(World&, GameObject& zone, GameObject& body)> apply;
  std::function<void(World&, GameObject& zone, GameObject& body)> undo;  // may be empty
};

class TriggerLeft : public testing::TestWithParam<Leave> {};

TEST_P(TriggerLeft, WhileOverlappingReportsTheExitOnceAndReentersWhenBack) {
  std::vector<std::string> journal;  // outlives the world: its teardown reports exits
  TestWorld w;
  GameObject& zone = MakeBox(w.world(), "Zone", {0, 0, 0}, {4, 4, 4}, true);
  zone.AddComponent<Journal>(journal);
  Rigidbody& body = MakeBody(w.world(), "Body", {0, 0, 0}, false);
  body.gameObject().AddComponent<Journal>(journal);
  w.Step(3);
  ASSERT_EQ(journal, (std::vector<std::string>{"Zone:TriggerEnter:Body", "Body:TriggerEnter:Zone"}));

  journal.clear();
  GetParam().apply(w.world(), zone, body.gameObject());
  const std::string& shown = journal.empty() ? "" : journal.back();
  EXPECT_EQ(shown, "Body:TriggerExit:Zone") << "the body learns at once";
  w.Step(5);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Body:TriggerExit:Zone"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Body:TriggerEnter:Zone"), 0);

  if (!GetParam().undo) return;
  journal.clear();
  GetParam().undo(w.world(), zone, body.gameObject());
  w.Step(3);
  // Which side hears first follows registration, and the re-enabled collider is now the later one.
  EXPECT_THAT(journal, testing::UnorderedElementsAre("Zone:TriggerEnter:Body", "Body:TriggerEnter:Zone"));
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsEvents, TriggerLeft,
    testing::Values(
        Leave{"ZoneDisabled", [](World&, GameObject& z, GameObject&) { z.GetComponent<BoxCollider>()->SetEnabled(false); },
              [](World&, GameObject& z, GameObject&) { z.GetComponent<BoxCollider>()->SetEnabled(true); }},
        Leave{"ZoneDeactivated", [](World&, GameObject& z, GameObject&) { z.SetActive(false); },
              [](World&, GameObject& z, GameObject&) { z.SetActive(true); }},
        Leave{"ZoneDestroyed", [](World& w, GameObject& z, GameObject&) { w.Destroy(z); }, nullptr},
        Leave{"BodyColliderDisabled",
              [](World&, GameObject&, GameObject& b) { b.GetComponent<BoxCollider>()->SetEnabled(false); },
              [](World&, GameObject&, GameObject& b) { b.GetComponent<BoxCollider>()->SetEnabled(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes the other side out as soon as it enters: destroys its object, or only disables its collider.
struct Crusher : platform::Component {
  explicit Crusher(bool destroy) : destroyObject(destroy) {}
  void OnTriggerEnter(BoxCollider& other) override {
    if (destroyObject) world().Destroy(other.gameObject());
    else other.SetEnabled(false);
  }
  bool destroyObject;
};

class CrushedInsideACallback : public testing::TestWithParam<bool> {};

TEST_P(CrushedInsideACallback, EndsThePairAtOnceAndIsToldNoLaterEnter) {
  std::vector<std::string> journal;  // outlives the world: its teardown reports exits
  TestWorld w;
  GameObject& crusher = MakeBox(w.world(), "Crusher", {0, 0, 0}, {4, 4, 4}, true);
  crusher.AddComponent<Journal>(journal);
  crusher.AddComponent<Crusher>(GetParam());
  MakeBox(w.world(), "Second", {0, 0, 0}, {4, 4, 4}, true).AddComponent<Journal>(journal);
  Rigidbody& body = MakeBody(w.world(), "Body", {0, 0, 0}, false);
  body.gameObject().AddComponent<Journal>(journal);
  platform::Ref<GameObject> handle(&body.gameObject());

  w.Step(5);
  EXPECT_EQ(static_cast<bool>(handle), !GetParam());
  // The crusher's journal heard the enter before the crusher acted; the body's side and the second zone
  // never get an enter for a pair that has already ended.
  EXPECT_EQ(journal, (std::vector<std::string>{"Crusher:TriggerEnter:Body", "Crusher:TriggerExit:Body",
                                               "Body:TriggerExit:Crusher"}));
  EXPECT_EQ(w->physics().colliders().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(PhysicsEvents, CrushedInsideACallback, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Destroyed" : "Disabled"); });

}  // namespace

namespace {

TEST(PhysicsEvents, ContactEndsWhenTheBodyJumpsOffAndBeginsAgainOnLanding) {
  std::vector<std::string> journal;  // outlives the world: its teardown reports exits
  TestWorld w;
  MakeBox(w.world(), "Floor", {0, -0.5f, 0}, {10, 1, 10});
  Rigidbody& body = MakeBody(w.world(), "Body", {0, 0.5f, 0});
  body.gameObject().AddComponent<Journal>(journal);
  w.StepSeconds(0.5);
  ASSERT_EQ(journal, std::vector<std::string>{"Body:CollisionEnter:Floor"});

  body.AddForce({0, 4, 0}, platform::ForceMode::VelocityChange);
  w.StepSeconds(0.2);
  EXPECT_GT(body.transform().position().y, 0.9f);
  EXPECT_EQ(journal, (std::vector<std::string>{"Body:CollisionEnter:Floor", "Body:CollisionExit:Floor"}));
  w.StepSeconds(1);
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.01f);
  EXPECT_EQ(journal, (std::vector<std::string>{"Body:CollisionEnter:Floor", "Body:CollisionExit:Floor",
                                               "Body:CollisionEnter:Floor"}));
}

}  // namespace
