/*
 * Fills a temporary folder with hand-written JSON for questions, quests, names, countries and the
 * shop, plus a flag, fonts and sound list copied from the embedded content store. The JSON texts
 * and the floors depend on each other: taking an entry out of the folder can drop it below a
 * minimum set in SmallRules. QuestsJson serves both the valid folder and, given an argument, a
 * variant with one wrong index.
 */
#pragma once
// A whole, valid content folder of one of everything, and the floors it meets; tests then break one thing.
#include <string>

#include <gtest/gtest.h>

#include "content/content_check.h"
#include "platform/font_file_check.h"
#include "platform/services/content_store.h"
#include "support/temp_content.h"

namespace testing_support {

using quizdown::ContentRules;

// Floors that a one-of-everything fixture meets.
inline ContentRules SmallRules() {
  ContentRules rules;
  rules.minMultiChoice = rules.minFreeEntry = rules.minCategories = rules.minQuests = 1;
  rules.minNames = rules.minCountries = 1;
  // Shares run from 0 to 1, so limits of 1.0 cannot be exceeded, even where a single question
  // makes up 100% of its kind.
  rules.difficultyShareTolerance = 1.0;
  rules.maxTemplateShare = 1.0;
  return rules;
}

// Fifteen quests whose index equals their unit, 0 to 14. The default of -1 matches no unit;
// QuestsJson(3) gives the fourth quest index 99 while its title and unit stay 3.
inline std::string QuestsJson(int misplacedIndexAt = -1) {
  std::string out = "{\"quests\": [";
  for (int unit = 0; unit < 15; ++unit) {
    const int index = unit == misplacedIndexAt ? 99 : unit;
    out += (unit ? "," : "") + std::string("{\"index\": ") + std::to_string(index) + ", \"title\": \"Quest " +
           std::to_string(unit) + "\", \"unit\": " + std::to_string(unit) +
           ", \"quota\": 2, \"rewardCoins\": 50, \"isSingleGame\": false}";
  }
  return out + "]}";
}

inline const char* kGoodMc =
    R"({"category": "science", "questions": [{"question": "What is H2O?", "answers": ["Water", "Salt", "Air", "Gold"],
        "acceptedAnswers": [], "difficulty": 1, "typeNumerical": false}]})";
inline const char* kGoodFe =
    R"({"category": "maths", "questions": [{"question": "What is 6 x 7?", "answers": ["42"],
        "acceptedAnswers": ["FORTY-TWO"], "difficulty": 2, "typeNumerical": true}]})";

// A whole, valid content folder; each case then breaks one thing.
inline void WriteValidContent(const TempContent& dir) {
  dir.Write("questions/multi_choice/science.json", kGoodMc);
  dir.Write("questions/free_entry/maths.json", kGoodFe);
  dir.Write("quests/quests.json", QuestsJson());
  dir.Write("names/names.json", R"({"names": ["PixelPanda", "QuizWhiz"]})");
  dir.Write("countries/countries.json",
            R"({"countries": [{"id": "FR", "name": "France", "flagSmall": "countries/flags/fr.png", "flagLarge": "countries/flags/fr.png"}]})");
  const auto flag = platform::ContentStore::Embedded().Read("countries/flags/small/fr.png");
  // A failed ASSERT returns from this function only, so the caller carries on with a folder
  // lacking the files below.
  ASSERT_TRUE(flag) << "the shipped content has a French flag";
  // Written to the path that both flagSmall and flagLarge name above, not the one it was read
  // from.
  dir.Write("countries/flags/fr.png", *flag);
  for (const char* file : platform::kFontFiles) dir.Write(file, platform::ContentStore::Embedded().Read(file).value_or(""));
  dir.Write("audio/sounds.json", platform::ContentStore::Embedded().Read("audio/sounds.json").value_or(""));
  dir.Write("shop/shop_items.json",
            R"({"items": [{"id": "hat", "title": "Hat", "prefabName": "Hat", "priceType": 0, "priceCost": 10, "sprite": ""}]})");
}

}  // namespace testing_support
