/*
 * Sets up one question segment on its first frame and passes its question to arriving AI runners.
 * Start draws the question, deals the answers onto the doors at random, links each door back to
 * this segment and places or hides the speed pad. The doors later use that link to judge an entry
 * and to hide the question panel.
 */
#include "levels/dash/doors_behavior.h"

#include <cstddef>
#include <string>

#include "levels/dash/dash_ai_controller.h"
#include "levels/dash/door_object.h"
#include "levels/dash/label_text.h"
#include "levels/dash/runner_lookup.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/services/log.h"
#include "platform/transform.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "questions/question_manager.h"

namespace quizdown {

void DoorsBehavior::Start() {
  if (QuestionManager::Instance)
    question = QuestionManager::Instance->GetQuestion();
  else
    platform::Log::Warning("No QuestionManager: the door segment '" + gameObject().name() + "' has no question.");
  if (questionText) questionText->SetPlainText(question ? WrapWords(question->GetQuestion(), questionCharsPerLine) : "");
  if (question) ShuffleAnswersOntoDoors();
  // Linked even without a question, because a door needs dm to hide the panel.
  for (auto& door : doors)
    if (door) door->dm = this;
  PlaceSpeeder();
}

// Deals without repeats by drawing from the indices still open. With three doors, open is {0, 1,
// 2}; drawing entry 1 takes answer 1 and leaves {0, 2}, where entry 1 now means answer 2.
void DoorsBehavior::ShuffleAnswersOntoDoors() {
  const std::string right = question->GetCorrectAnswer();
  std::vector<int> open;
  for (size_t i = 0; i < doors.size(); ++i) open.push_back(static_cast<int>(i));
  for (auto& door : doors) {
    const int entry = world().random().Range(0, static_cast<int>(open.size()));
    const auto at = open.begin() + entry;
    const auto answerIndex = static_cast<size_t>(*at);
    open.erase(at);
    // Checked after the draw, so an empty door slot still uses up an answer index.
    if (!door) continue;
    if (answerIndex >= question->answers.size()) {
      platform::Log::Warning("\"" + question->GetQuestion() + "\" has " + std::to_string(question->answers.size()) +
                             " answers for " + std::to_string(doors.size()) + " doors; a door stays blank.");
      door->SetAnswer("");
    } else {
      door->SetAnswer(question->answers[answerIndex]);
    }
    // Compares text rather than index, as DoorObject does on entry, so floor and verdict agree
    // even when two answers read the same.
    if (door->ShownAnswer() != right) door->SetBadGround();
  }
}

void DoorsBehavior::PlaceSpeeder() {
  if (!speederObject) return;
  if (world().random().Range(0, 100) >= speederShownBelow) {
    speederObject->SetActive(false);
    return;
  }
  speederObject->SetActive(true);
  // The upper bound is exclusive, hence the + 1: lanes -1 to 2 put the pad at x -3, 0, 3 or 6.
  const int lane = world().random().Range(speederMinLane, speederMaxLane + 1);
  const float z = world().random().Range(speederMinZ, speederMaxZ);
  speederObject->transform().SetLocalPosition({speederLaneStep * static_cast<float>(lane), 0, z});
}

void DoorsBehavior::OnTriggerEnter(platform::BoxCollider& other) {
  if (auto* ai = RunnerOn<DashAiController>(other)) ai->AnswerQuestion(question, *this);
}

void DoorsBehavior::HideQuestionPanel() {
  if (!questionText) return;
  if (platform::Transform* panel = questionText->transform().parent()) panel->gameObject().SetActive(false);
}

}  // namespace quizdown
