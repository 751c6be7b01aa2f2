// On the real scenes of every level kind, each question and answer the renderer draws is set in the
// legible face (whose G, C, O, 0, Q, I, 1 and l never read as each other), as the player sees it while
// the bot plays the round.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/question_loader.h"
#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "questions/invariant_upper.h"
#include "render/renderer.h"
#include "scenes/scene_catalog.h"
#include "sim/sim_runner.h"
#include "support/test_world.h"

namespace {

// A text as read, whatever lines it was wrapped into or case it is typed in.
std::string Squashed(const std::string& text) {
  std::string out;
  for (char c : quizdown::ToUpperInvariant(text))
    if (c != ' ' && c != '\n' && c != '-') out.push_back(c);
  return out;
}

// Every question and answer of the content, squashed; answers this short could be anything else on screen.
struct ShownTexts {
  std::set<std::string> questions, answers;
};
ShownTexts QuestionsAndAnswers(const platform::ContentStore& content) {
  constexpr size_t kShortest = 3;
  const quizdown::QuestionLists lists = quizdown::LoadQuestions(content).lists;
  ShownTexts out;
  for (const quizdown::QuestionList* list :
       {&lists.questions_mc_diff1, &lists.questions_mc_diff2, &lists.questions_mc_diff3, &lists.questions_fe_diff1,
        &lists.questions_fe_diff2, &lists.questions_fe_diff3})
    for (const quizdown::QuestionRef& q : *list) {
      out.questions.insert(Squashed(q->question));
      for (const auto* forms : {&q->answers, &q->acceptedAnswers})
        for (const std::string& a : *forms)
          if (Squashed(a).size() >= kShortest) out.answers.insert(Squashed(a));
    }
  return out;
}

TEST(QuestionFace, EveryKindDrawsItsQuestionsAndAnswersInTheLegibleFace) {
  for (const char* scene : {"Dash 3Q", "Gap Jump 3Q", "Trap Door 10", "Wind Up 8", "Rapid Fire Studio"}) {
    SCOPED_TRACE(scene);
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
    testing_support::TestWorld w{scenes::RegisterAll};
    w->SetScreenSize({540, 960});
    render::Renderer renderer;
    ASSERT_TRUE(renderer.InitForListing(w->content()));
    const ShownTexts bank = QuestionsAndAnswers(w->content());

    std::set<std::string> seenQuestions, seenAnswers, wrongFace;
    render::DrawnList drawn;
    std::map<const void*, std::string> texts;  // what each drawn object says, by the id the list gives it
    quizdown::SimRunner runner(w.world(), {1.0, false});
    runner.onFrame = [&] {
      if (w->time().frameCount % 10 != 0) return;
      renderer.ListDrawn(w.world(), w->screenSize(), drawn);
      texts.clear();
      w->ForEachObjectOfType<platform::Text>([&](platform::Text* t) { texts[&t->gameObject()] = t->PlainText(); });
      w->ForEachObjectOfType<platform::WorldText>([&](platform::WorldText* t) { texts[t] = t->PlainText(); });
      for (const render::DrawnElement& e : drawn.elements) {
        // Letters on screen: a board scaled away while it pops in or out draws nothing to read.
        const bool seen = e.alpha > 0 && e.box.max.x > e.box.min.x && e.box.max.y > e.box.min.y;
        if (!seen || (e.kind != render::DrawnKind::Text && e.kind != render::DrawnKind::Label)) continue;
        const auto said = texts.find(e.id);
        if (said == texts.end()) continue;
        const std::string text = Squashed(said->second);
        const bool question = bank.questions.count(text) > 0, answer = bank.answers.count(text) > 0;
        if (!question && !answer) continue;
        (question ? seenQuestions : seenAnswers).insert(text);
        if (e.face != render::FontFace::Legible) wrongFace.insert(e.name);
      }
    };
    runner.PlayRound(scene);
    runner.onFrame = nullptr;
    EXPECT_FALSE(seenQuestions.empty()) << "no question was seen drawn";
    EXPECT_FALSE(seenAnswers.empty()) << "no answer was seen drawn";
    for (const std::string& name : wrongFace) ADD_FAILURE() << name << " is drawn in another face";
  }
}

}  // namespace
