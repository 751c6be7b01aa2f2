/*
 * Turns pointer input into a turn of the arrow and judges the slot it points at on release.
 * SetQuestion deals the answers to the slots, opens judging and shows the board; Update then
 * routes press, drag and release to MouseDown, MouseDrag and CheckSelectedAnswer. canDrag and
 * isShowing follow Show and Hide, while canCheckAnswer closes on the right answer and reopens with
 * the next question. The colour flashes run as routines beside this, so a new drag can begin while
 * a wrong answer is still red.
 */
#include "levels/windup/wind_up_question_board_behavior.h"

#include <cmath>

#include "levels/windup/wind_up_arrow_behavior.h"
#include "levels/dash/label_text.h"
#include "levels/windup/wind_up_behavior.h"
#include "platform/animation/animator.h"
#include "platform/camera/camera.h"
#include "platform/input.h"
#include "platform/physics/physics_world.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "presentation/verdict_mark.h"
#include "progression/quest_manager.h"
#include "state/sound_cues.h"

namespace quizdown {

namespace {

const platform::Color kGreen{0, 1, 0, 1};
const platform::Color kRed{1, 0, 0, 1};

}  // namespace

void WindUpQuestionBoardBehavior::Start() {
  if (arrowParent) startRotation = arrowParent->rotation();
  if (!answerTexts.empty() && answerTexts.front()) answerStartColor = answerTexts.front()->color;
}

void WindUpQuestionBoardBehavior::SetQuestion(QuestionRef question) {
  currentQuestion = std::move(question);
  // A null question still replaces the current one, but the board's texts and state stay as they
  // were.
  if (!currentQuestion) return;
  if (tQuestion) tQuestion->SetPlainText(WrapWords(currentQuestion->question, questionCharsPerLine));
  canCheckAnswer = true;
  // The question's first four answers go to the four slots in random order.
  std::vector<int> left{0, 1, 2, 3};
  for (size_t slot = 0; slot < 4; ++slot) {
    // Draws without replacement: with {0,1,2,3} left, p = 2 deals answer 2 and leaves {0,1,3}, so
    // no answer takes two slots.
    const int p = world().random().Range(0, static_cast<int>(left.size()));
    const size_t answer = static_cast<size_t>(left[static_cast<size_t>(p)]);
    left.erase(left.begin() + p);
    const std::string shown = answer < currentQuestion->answers.size() ? currentQuestion->answers[answer] : "";
    if (slot < answerTexts.size() && answerTexts[slot]) answerTexts[slot]->SetPlainText(shown);
    // The deal loses the answers' order, so the right slot is recognised by its text.
    if (shown == currentQuestion->GetCorrectAnswer()) currentCorrectAnswerIndex = static_cast<int>(slot);
  }
  if (arrowParent) arrowParent->SetRotation(startRotation);
  Show();
}

void WindUpQuestionBoardBehavior::Show() {
  if (animator) animator->SetBool("show", true);
  isShowing = true;
  canDrag = true;
  // A press begun before the board showed is dropped; turning the arrow takes a new one.
  mouseDown = false;
}

void WindUpQuestionBoardBehavior::Hide() {
  if (animator) animator->SetBool("show", false);
  isShowing = false;
  canDrag = false;
  mouseDown = false;
}

void WindUpQuestionBoardBehavior::Update() {
  if (!canDrag) return;
  const platform::Input& input = world().input();
  if (mouseDown) {
    if (input.GetPointerUp()) {
      mouseDown = false;
      CheckSelectedAnswer();
    } else {
      MouseDrag();
    }
  } else if (input.GetPointerDown()) {
    MouseDown();
  }
}

// Leaves the point under the pointer in hit for the caller, who may read it only when this returns
// true.
bool WindUpQuestionBoardBehavior::CastPointerRay() {
  platform::Camera* camera = platform::Camera::Main(world());
  if (!camera) return false;
  const platform::Ray ray = camera->ScreenPointToRay(world().input().pointerPosition());
  return world().physics().Raycast(ray, rayRange, planeLayer, hit);
}

// Records the pointer's and the arrow's angles at the press, so that MouseDrag can turn the arrow
// by the pointer's change instead of snapping it to the pointer.
void WindUpQuestionBoardBehavior::MouseDown() {
  mouseDown = true;
  if (!CastPointerRay() || !dummyPointer || !arrowParent) return;
  dummyPointer->LookAt(hit.point);
  dummyOffset = dummyPointer->localEulerAngles().y;
  discOffset = arrowParent->localEulerAngles().y;
}

void WindUpQuestionBoardBehavior::MouseDrag() {
  if (!CastPointerRay() || !dummyPointer || !arrowParent) return;
  dummyPointer->LookAt(hit.point);
  const platform::Vec3 euler = arrowParent->localEulerAngles();
  // Pressed at 40 degrees with the arrow at 90, a pointer now at 55 puts the arrow at 90 + (55 -
  // 40) = 105.
  arrowParent->SetLocalEulerAngles({euler.x, discOffset + (dummyPointer->localEulerAngles().y - dummyOffset), euler.z});
  const float turned = arrowParent->localEulerAngles().y;
  if (std::abs(turned - lastDragRot) > hapticDragDistance) {
    world().haptics().Play(platform::HapticKind::Selection);
    world().sound().Play(cue::kDialTick);
  }
  // Updated on each dragged frame, tick or not, so slow turns do not add up: three frames of 1
  // degree stay silent, while one of 1.3 ticks.
  lastDragRot = turned;
}

void WindUpQuestionBoardBehavior::CheckSelectedAnswer() {
  if (!isShowing || !canCheckAnswer) return;
  // Judged by where the player sees the arrow, not by the last physics step's record of it.
  const int pointedAt = arrowHitbox ? arrowHitbox->ZoneUnderTip() : -1;
  if (currentCorrectAnswerIndex == pointedAt)
    GotCorrectAnswer();
  else
    GotWrongAnswer(pointedAt);
}

void WindUpQuestionBoardBehavior::GotCorrectAnswer() {
  // Closed first, because the board stays up and draggable until the delayed Hide; another release
  // in that time must not score again.
  canCheckAnswer = false;
  if (verdict) verdict->Show(true);
  world().haptics().Play(platform::HapticKind::RigidImpact, true);
  world().sound().Play(cue::kAnswerRight);
  if (QuestManager::Instance) {
    QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::QUESTIONS_ANY);
    QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::QUESTIONS_WINDUP);
  }
  if (currentCorrectAnswerIndex >= 0 && static_cast<size_t>(currentCorrectAnswerIndex) < answerTexts.size())
    StartRoutine(_AnimateCorrectAnswer(answerTexts[static_cast<size_t>(currentCorrectAnswerIndex)]));
  if (WindUpBehavior::Instance) WindUpBehavior::Instance->OnCorrectAnswerSelected();
  // The delay of 0.361 s outlasts the flash's 0.04 s in and 0.3 s hold, so the green is seen in
  // full before the board starts to hide.
  Invoke("Hide", hideDelayAfterCorrect, [this] { Hide(); });
}

void WindUpQuestionBoardBehavior::GotWrongAnswer(int answerIndex) {
  // A release that points at no slot costs nothing: no verdict, no sound, and the player may go on
  // turning.
  if (answerIndex < 0 || static_cast<size_t>(answerIndex) >= answerTexts.size()) return;
  if (verdict) verdict->Show(false);
  world().sound().Play(cue::kAnswerWrong);
  StartRoutine(_AnimateIncorrectAnswer(answerTexts[static_cast<size_t>(answerIndex)]));
}

platform::Routine WindUpQuestionBoardBehavior::_AnimateCorrectAnswer(platform::Ref<platform::WorldText> text) {
  if (!text) co_return;
  const platform::Vec3 scale = text->transform().localScale();
  world().tweens().PunchScale(text->transform(), {punchScale * scale.x, punchScale * scale.y, scale.z}, 0.34f, 10, 1);
  co_await _Flash(text, kGreen, text->color);
}

platform::Routine WindUpQuestionBoardBehavior::_AnimateIncorrectAnswer(platform::Ref<platform::WorldText> text) {
  // Returns to the colour saved in Start, not the text's current one, which may still be red from
  // an earlier wrong release on the same slot.
  co_await _Flash(text, kRed, answerStartColor);
}

// In to the flash colour, hold, and back out, in game time.
platform::Routine WindUpQuestionBoardBehavior::_Flash(platform::Ref<platform::WorldText> text, platform::Color flash,
                                                      platform::Color back) {
  if (!text) co_return;
  const platform::Color start = text->color;
  for (float clock = 0; clock < correctInDur; clock += world().time().deltaTime) {
    // The text is tested again after each wait, since it may be gone by the time the routine
    // resumes.
    if (text) text->color = platform::Lerp(start, flash, clock / correctInDur);
    co_await platform::NextFrame();
  }
  // The loop ends short of the full colour: with frames of 0.016 s its last blend is 0.032 / 0.04
  // = 0.8, so the exact colour is set here.
  if (text) text->color = flash;
  co_await platform::WaitForSeconds(correctHoldDur);
  for (float clock = 0; clock < correctOutDur; clock += world().time().deltaTime) {
    if (text) text->color = platform::Lerp(flash, back, clock / correctOutDur);
    co_await platform::NextFrame();
  }
  if (text) text->color = back;
}

}  // namespace quizdown
