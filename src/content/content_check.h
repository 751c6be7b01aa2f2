#pragma once
#include <string>
#include <vector>

#include "content/content_error.h"
#include "content/question_loader.h"

namespace platform {
class ContentStore;
}

namespace quizdown {

// What shipped content must satisfy beyond what the game needs to run. Tests check small fixtures
// with lower floors.
struct ContentRules {
  size_t minMultiChoice = 1000;
  size_t minFreeEntry = 300;
  size_t minCategories = 12;
  size_t minQuests = 20;
  size_t minNames = 300;
  size_t minCountries = 60;
  size_t maxQuestionLength = 90;      // characters, so it fits the answer boards
  size_t maxMultiChoiceAnswer = 24;   // characters on a door or board
  size_t maxTypedAnswer = 20;         // characters after upper-casing: short to type on a phone
  size_t maxNameLength = 14;
  double difficultyShareTolerance = 0.1;  // around 50 / 30 / 20 percent
  double maxTemplateShare = 0.03;  // of the whole bank asked in one wording ("On which continent is X?")
  QuestionBankSettings bank = kShippedQuestionBank;  // which difficulties a match draws from
};

struct ContentReport {
  std::vector<std::string> summary;  // counts per file, category and difficulty
  ContentErrors problems;
  size_t multiChoice = 0, freeEntry = 0, quests = 0, names = 0, countries = 0;
  // What one match's pools are filled with, per difficulty (0 for a difficulty the bank leaves out).
  size_t matchMultiChoice[3] = {0, 0, 0}, matchFreeEntry[3] = {0, 0, 0};
  // "content ok: mc=… fe=… quests=… names=… countries=…"
  std::string OkLine() const;
};

// The wording a question shares with others of its kind: its words up to the first name or quote from
// the third word on ("What is the capital of" for "What is the capital of the Bahamas?"); the whole text for
// a question that names nothing there (sums are each their own).
std::string QuestionTemplate(const std::string& question);

// Loads every asset the game loads, with the game's own loaders, and checks the authoring rules.
ContentReport CheckContent(const platform::ContentStore& content, const ContentRules& rules = {});

}  // namespace quizdown
