#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/dash/doors_behavior.h"
#include "levels/gapjump/gap_behavior.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "presentation/verdict_mark.h"
#include "scenes/scene_catalog.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"
#include "support/process_reset.h"
#include "support/test_world.h"

namespace {

// What the round told of each judged answer, as the player saw it: each word shown, with its mark.
struct Told {
  std::set<std::string> shown;  // "RIGHT! tick", "WRONG! cross", ...
  int showings = 0;
};

// The mark a feedback object carries: a tick or a cross drawn as an icon or as shapes.
std::string MarkOf(platform::GameObject& feedback) {
  std::string mark = "none";
  for (platform::Transform* child : feedback.transform().children()) {
    const std::string& name = child->gameObject().name();
    if (auto* icon = child->gameObject().GetComponent<platform::Image>(); icon && name == "Mark")
      mark = icon->sprite == quizdown::VerdictMark::kTick ? "tick" : icon->sprite == quizdown::VerdictMark::kCross ? "cross" : icon->sprite;
    if (name.rfind("Tick", 0) == 0) mark = "tick";
    if (name.rfind("Cross", 0) == 0) mark = "cross";
  }
  return mark;
}

std::string WordOf(platform::GameObject& feedback) {
  if (auto* text = feedback.GetComponent<platform::Text>()) return text->text;
  for (platform::Transform* child : feedback.transform().children()) {
    if (auto* text = child->gameObject().GetComponent<platform::Text>()) return text->text;
    if (auto* label = child->gameObject().GetComponent<platform::WorldText>()) return label->text;
  }
  return "";
}

Told PlayAndWatch(const char* scene, double skill) {
  testing_support::ResetProcess();
  testing_support::TestWorld w{scenes::RegisterAll};
  quizdown::SimRunner runner(w.world(), {skill, false});
  Told told;
  std::set<const void*> showing;
  runner.onFrame = [&] {
    std::set<const void*> now;
    auto seen = [&](const void* id, const std::string& what) {
      now.insert(id);
      if (showing.count(id)) return;
      ++told.showings;
      told.shown.insert(what);
    };
    w->ForEachObjectOfType<quizdown::VerdictMark>([&](quizdown::VerdictMark* v) {
      if (v->shown()) seen(v, v->tWord->text + (v->iMark->sprite == quizdown::VerdictMark::kTick ? " tick" : " cross"));
    });
    // The dash's feedback over the doors and the gap jump's under its field.
    auto feedback = [&](const auto* segment) {
      for (const auto& go : {segment->goodText, segment->badText})
        if (go && go->activeInHierarchy()) seen(go.Get(), WordOf(*go) + " " + MarkOf(*go));
    };
    w->ForEachObjectOfType<quizdown::DoorsBehavior>(feedback, true);
    w->ForEachObjectOfType<quizdown::GapBehavior>(feedback, true);
    showing = now;
  };
  runner.PlayRound(scene);
  testing_support::ResetProcess();
  return told;
}

struct Case {
  const char* scene;
  const char* right;  // how a right answer is told
  const char* wrong;
};

// Everywhere an answer is judged, a tick or a cross and a word come with the colour.
TEST(Verdict, EveryJudgedAnswerIsToldByAMarkAndAWord) {
  const Case cases[] = {
      {"Dash 3Q", "RIGHT! tick", "WRONG! cross"},       {"Gap Jump 3Q", "RIGHT! tick", "TRY AGAIN cross"},
      {"Trap Door 10", "RIGHT! tick", "WRONG! cross"},  {"Wind Up 8", "RIGHT! tick", "WRONG! cross"},
      {"Rapid Fire Sky", "RIGHT! tick", "WRONG! cross"},
  };
  for (const Case& c : cases) {
    const Told right = PlayAndWatch(c.scene, 1.0);
    EXPECT_EQ(right.shown, std::set<std::string>{c.right}) << c.scene;
    EXPECT_GE(right.showings, 1) << c.scene;
    const Told wrong = PlayAndWatch(c.scene, 0.0);
    EXPECT_EQ(wrong.shown, std::set<std::string>{c.wrong}) << c.scene;
    EXPECT_GE(wrong.showings, 1) << c.scene;
  }
}

}  // namespace
