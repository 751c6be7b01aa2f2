/*
 * Guards what a first launch leaves in the key-value store. One scene holds the components that
 * keep stored keys, filled from the shipped content; after a few frames the written keys are
 * compared with an exact list. A start-up that begins to save a default, or stops saving a quest
 * slot, therefore fails here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/country_loader.h"
#include "content/names_loader.h"
#include "content/quest_loader.h"
#include "content/question_loader.h"
#include "match/ai_manager.h"
#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "progression/chest_manager.h"
#include "progression/currency_manager.h"
#include "progression/quest_manager.h"
#include "progression/toast_manager.h"
#include "questions/question_manager.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Every component here that owns stored keys, built from the shipped content as the game builds it.
void Register(platform::World& world) {
  // The builder runs when the scene is loaded, and takes the content from the world it is given.
  world.registry().AddScene("Everything", [](platform::World& w) {
    const auto& content = w.content();
    auto& questions = w.CreateObject("Questions").AddComponent<quizdown::QuestionManager>();
    quizdown::LoadQuestions(content).lists.AssignTo(questions);
    w.CreateObject("AI").AddComponent<quizdown::AiManager>().allUsernames = quizdown::LoadNames(content).names;
    w.CreateObject("Quests").AddComponent<quizdown::QuestManager>().allQuests = quizdown::LoadQuests(content).quests;
    w.CreateObject("Countries").AddComponent<quizdown::CountryManager>().countries =
        quizdown::LoadCountries(content).countries;
    auto& coins = w.CreateObject("Coins").AddComponent<quizdown::CurrencyManager>();
    // The coin manager gets one text to write to, which lets the test read the amount as the
    // player would see it.
    coins.coinsTexts = {&w.CreateObject("Coin Text").AddComponent<platform::Text>()};
    w.CreateObject("Chest").AddComponent<quizdown::ChestManager>();
    w.CreateObject("Toasts").AddComponent<quizdown::ToastManager>();
  });
}

TEST(FreshStore, OnlyTheQuestSlotsAreWrittenAndCoinsReadOneHundred) {
  quizdown::CountryManager::myCountry.reset();  // a process-wide value other tests may have set
  TestWorld w(Register);
  ASSERT_TRUE(w.LoadScene("Everything"));
  w.Step(3);
  std::set<std::string> written;
  // The keys alone are compared, through a set, so neither the stored values nor their order
  // matter.
  for (const auto& [key, value] : w.prefs().values()) written.insert(key);
  EXPECT_EQ(written, (std::set<std::string>{"quest.a.index", "quest.a.progress", "quest.b.index", "quest.b.progress",
                                            "quest.c.index", "quest.c.progress", "quest.completedCount"}));
  // The text shows 100 although no coin key is in the list above: the starting amount is shown
  // without being saved.
  EXPECT_EQ(quizdown::CurrencyManager::Instance->coinsTexts[0]->text, "100");
  EXPECT_EQ(quizdown::ChestManager::Instance->currentProgression, 0);
  // Loading the list of countries must not choose one for the player.
  EXPECT_FALSE(quizdown::CountryManager::myCountry);
}

}  // namespace
