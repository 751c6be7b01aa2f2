#pragma once
// A trap-door round on the headless harness: the authored contestant templates, a question bank holding
// the question a test asks for, and a bare stage of three doors with their labels and run targets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/trapdoor/trap_door_ai_controller.h"
#include "levels/trapdoor/trap_door_player_controller.h"
#include "levels/trapdoor/trap_doors_behavior.h"
#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "questions/question_manager.h"
#include "scenes/trapdoor_scenes.h"
#include "support/test_world.h"

namespace trapdoor_test {

inline quizdown::QuestionRef MakeQuestion() {
  auto q = std::make_shared<quizdown::Question>();
  q->question = "Which one is right?";
  q->answers = {"Right", "Wrong one", "Wrong two", "Wrong three"};
  return q;
}

class TrapDoorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
  }

  // A bank whose multiple-choice pool holds one question, running from the next frame (queue 0 for its draw).
  void Bank(quizdown::QuestionRef question = MakeQuestion()) {
    auto& bank = w->CreateObject("Question Manager").AddComponent<quizdown::QuestionManager>();
    bank.questions_mc_diff1 = {std::move(question)};
  }

  // Three doors 4 units apart along x at z = 3, each with a label and `targetsPerDoor` run targets.
  quizdown::TrapDoorsBehavior& Round(int targetsPerDoor = 2) {
    auto& round = w->CreateObject("Trap Doors").AddComponent<quizdown::TrapDoorsBehavior>();
    round.tTimeLeft = &w->CreateObject("Time Left").AddComponent<platform::Text>();
    round.iTimeFill = &w->CreateObject("Time Fill").AddComponent<platform::Image>();
    round.tCurrentQuestion = &w->CreateObject("Question").AddComponent<platform::Text>();
    round.timeBarGradient = platform::ColorGradient({{0, platform::Color::Rgb(0xFF0000)}, {1, platform::Color::Rgb(0x00FF00)}});
    for (int door = 0; door < 3; ++door) {
      platform::GameObject& go = w->CreateObject("Door " + std::to_string(door));
      go.transform().SetPosition({DoorX(door), 0, 3});
      auto& floor = go.AddComponent<platform::BoxCollider>();
      floor.center = {0, -0.25f, 0};
      floor.size = {3, 0.5f, 5};
      round.trapDoorObjects.emplace_back(&go);
      round.trapDoorAnswerTexts.emplace_back(&w->CreateObject("Label", &go.transform()).AddComponent<platform::WorldText>());
      auto& targets = door == 0 ? round.runTargets0 : door == 1 ? round.runTargets1 : round.runTargets2;
      for (int t = 0; t < targetsPerDoor; ++t) {
        platform::GameObject& spot = w->CreateObject("Target", &go.transform());
        spot.transform().SetLocalPosition({0, 0, static_cast<float>(t) - 1});
        targets.emplace_back(&spot.transform());
      }
    }
    return round;
  }
  static float DoorX(int door) { return 4.0f * static_cast<float>(door - 1); }

  quizdown::TrapDoorPlayerController& Player(platform::Vec3 at = {0, 0, -2}) {
    return *w->Spawn("Trap Door Player", at)->GetComponent<quizdown::TrapDoorPlayerController>();
  }
  quizdown::TrapDoorAiController& Ai(platform::Vec3 at = {0, 0, -2}) {
    return *w->Spawn("Trap Door AI", at)->GetComponent<quizdown::TrapDoorAiController>();
  }

  testing_support::TestWorld w{scenes::RegisterTrapDoorScenes};
};

}  // namespace trapdoor_test
