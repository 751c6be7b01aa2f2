#pragma once
// Dash course pieces on the headless harness: the authored templates, a question bank holding the
// questions a test asks for, and runners placed where the test wants them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/dash/dash_ai_controller.h"
#include "levels/dash/dash_player_controller.h"
#include "levels/dash/door_object.h"
#include "levels/dash/doors_behavior.h"
#include "levels/dash/slower.h"
#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "questions/question_manager.h"
#include "scenes/dash_templates.h"
#include "support/test_world.h"

namespace dash_test {

inline quizdown::QuestionRef MakeQuestion(int difficulty = 1, const std::string& text = "Which one is right?") {
  auto q = std::make_shared<quizdown::Question>();
  q->question = text;
  q->answers = {"Right answer", "Wrong one", "Wrong two", "Wrong three"};
  q->difficulty = difficulty;
  return q;
}

class DashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Left over from other tests in this process: the runners would draw a flag from it.
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
    w->physics().IgnoreLayerCollision(scenes::dash::kRunnerLayer, scenes::dash::kRunnerLayer);
  }

  // A bank whose multiple-choice pool holds exactly `questions`, running from the next frame.
  quizdown::QuestionManager& Bank(std::vector<quizdown::QuestionRef> questions) {
    auto& bank = w->CreateObject("Question Manager").AddComponent<quizdown::QuestionManager>();
    bank.questions_mc_diff1 = std::move(questions);
    return bank;
  }

  // A door segment at `z`, set up on the next frame: the question pick (queue 0 for a one-question
  // pool), the shuffle entries, then the speed pad's draw (hidden unless padRoll < 90).
  quizdown::DoorsBehavior& Segment(int doors, float z = 0) {
    const char* name = doors == 2   ? scenes::dash::kSegment2Doors
                       : doors == 3 ? scenes::dash::kSegment3Doors
                                    : scenes::dash::kSegment4Doors;
    platform::GameObject* root = w->Spawn(name, {0, 0, z});
    return *root->GetComponent<quizdown::DoorsBehavior>();
  }
  void QueueSegmentDraws(const std::vector<int>& shuffle, int padRoll = 95, int lane = 0, float padZ = 0) {
    w.random().QueueInt(0);
    for (int entry : shuffle) w.random().QueueInt(entry);
    w.random().QueueInt(padRoll);
    if (padRoll < 90) {
      w.random().QueueInt(lane);
      w.random().QueueFloat(padZ);
    }
  }
  // The index of the door showing the right answer.
  static int RightDoor(const quizdown::DoorsBehavior& segment) {
    for (size_t i = 0; i < segment.doors.size(); ++i)
      if (segment.doors[i]->ShownAnswer() == segment.question->GetCorrectAnswer()) return static_cast<int>(i);
    return -1;
  }

  quizdown::DashPlayerController& Player(platform::Vec3 at) {
    platform::GameObject* go = w->Spawn(scenes::dash::kPlayerRunner, at);
    auto& player = *go->GetComponent<quizdown::DashPlayerController>();
    player.targetX = at.x;
    return player;
  }
  quizdown::DashAiController& Ai(platform::Vec3 at, float speed = 8) {
    platform::GameObject* go = w->Spawn(scenes::dash::kAiRunner, at);
    auto& ai = *go->GetComponent<quizdown::DashAiController>();
    ai.movementSpeed = speed / platform::Time::kFixedDeltaTime;
    return ai;
  }

  // A floor slab under the runners from z0 to z1, for tests that need no segment.
  void Floor(float z0, float z1) {
    platform::GameObject& slab = w->CreateObject("Test Floor");
    slab.transform().SetPosition({1.5f, -0.5f, (z0 + z1) / 2});
    slab.transform().SetLocalScale({13, 1, z1 - z0});
    slab.AddComponent<platform::BoxCollider>();
  }

  // A trigger volume across the track at z with a tag, one unit deep.
  platform::GameObject& Volume(const std::string& tag, float z) {
    platform::GameObject& go = w->CreateObject(tag);
    go.SetTag(tag);
    go.transform().SetPosition({1.5f, 1.5f, z});
    auto& box = go.AddComponent<platform::BoxCollider>();
    box.size = {13, 3, 1};
    box.isTrigger = true;
    return go;
  }

  // Steps until the runner's z passes `z` (at most `seconds` of game time).
  bool RunUntilZ(const platform::Component& runner, float z, double seconds = 20) {
    return w.StepUntil([&] { return runner.transform().position().z > z; },
                       static_cast<int>(seconds / testing_support::TestWorld::kFrame));
  }

  testing_support::TestWorld w{[](platform::World& world) { scenes::dash::RegisterDashTemplates(world); }};
};

}  // namespace dash_test
