#pragma once
// Gap-jump course pieces on the headless harness: the authored templates, a question bank holding the
// typed-answer questions a test asks for, and runners placed where the test wants them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/gapjump/gap_behavior.h"
#include "levels/gapjump/gapjump_ai_controller.h"
#include "levels/gapjump/gapjump_player_controller.h"
#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "questions/question_manager.h"
#include "scenes/gapjump_templates.h"
#include "scenes/scene_catalog.h"
#include "support/test_world.h"

namespace gapjump_test {

inline quizdown::QuestionRef MakeQuestion(const std::string& answer = "Paris", std::vector<std::string> accepted = {"Paree"},
                                          int difficulty = 1, bool numerical = false) {
  auto q = std::make_shared<quizdown::Question>();
  q->question = "What is the capital of France?";
  q->answers = {answer};
  q->acceptedAnswers = std::move(accepted);
  q->difficulty = difficulty;
  q->typeNumerical = numerical;
  return q;
}

class GapJumpTest : public ::testing::Test {
 protected:
  static constexpr float kL = static_cast<float>(scenes::gapjump::kSegmentLength);
  static constexpr float kSpan = kL + scenes::gapjump::kGapLength;
  // Where a runner's front meets the stop trigger, from the segment's entry.
  static constexpr float kStopZ = kL - scenes::gapjump::kStopBeforeGap;

  void SetUp() override {
    // Left over from other tests in this process: the runners would draw a flag from it.
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
    w->physics().IgnoreLayerCollision(scenes::gapjump::kRunnerLayer, scenes::gapjump::kRunnerLayer);
  }

  // A bank whose typed-answer pool holds exactly `questions`, running from the next frame.
  quizdown::QuestionManager& Bank(std::vector<quizdown::QuestionRef> questions) {
    auto& bank = w->CreateObject("Question Manager").AddComponent<quizdown::QuestionManager>();
    bank.questions_fe_diff1 = std::move(questions);
    bank.SetQuestionType(quizdown::QuestionManager::QuestionType::FREE_ENTRY);
    return bank;
  }

  quizdown::GapBehavior& Segment(float z) {
    platform::GameObject* root = w->Spawn(scenes::gapjump::kSegment, {0, 0, z});
    return *root->GetComponent<quizdown::GapBehavior>();
  }
  quizdown::GapJumpPlayerController& Player(platform::Vec3 at) {
    platform::GameObject* go = w->Spawn(scenes::gapjump::kPlayerRunner, at);
    auto& player = *go->GetComponent<quizdown::GapJumpPlayerController>();
    player.movementSpeed = kRunSpeed / platform::Time::kFixedDeltaTime;
    return player;
  }
  quizdown::GapJumpAiController& Ai(platform::Vec3 at) {
    platform::GameObject* go = w->Spawn(scenes::gapjump::kAiRunner, at);
    auto& ai = *go->GetComponent<quizdown::GapJumpAiController>();
    ai.movementSpeed = kRunSpeed / platform::Time::kFixedDeltaTime;
    return ai;
  }

  // One segment at 0 with `question` (or none), and the player run into its stop trigger: the question is
  // up and the field has the keyboard.
  quizdown::GapBehavior& AskPlayer(quizdown::QuestionRef question = MakeQuestion()) {
    Bank(question ? std::vector<quizdown::QuestionRef>{question} : std::vector<quizdown::QuestionRef>{});
    quizdown::GapBehavior& segment = Segment(0);
    player_ = &Player({0, 0, kStopZ - 3});
    w.Step();
    player_->StartRound();
    EXPECT_TRUE(w.StepUntil([&] { return !player_->isRunning; }, 200));
    w.Step();
    return segment;
  }
  quizdown::GapJumpPlayerController& player() { return *player_; }
  platform::InputField* Focused() { return w->ui().focusedField(); }

  static constexpr float kRunSpeed = 10;
  testing_support::TestWorld w{scenes::RegisterAll};
  quizdown::GapJumpPlayerController* player_ = nullptr;
};

}  // namespace gapjump_test
