/*
 * Checks the game's content against a set of rules and gathers what it finds in one report,
 * without stopping at the first fault. CheckContent runs one check per kind of content; those for
 * questions, quests, names, countries, shop items and game infos call a loader, copy its errors
 * into the report and add a summary line. Problems are faults, while summary lines only inform.
 * One ShownText, built from the usable fonts, is shared by the checks of displayed text, so what
 * it learns about a character serves them all.
 */
#include "content/content_check.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "audio/recipe.h"
#include "content/country_loader.h"
#include "content/json_fields.h"
#include "content/names_loader.h"
#include "content/quest_loader.h"
#include "content/question_loader.h"
#include "content/publisher_loader.h"
#include "content/shop_loader.h"
#include "platform/font_file_check.h"
#include "platform/image_decode.h"
#include "platform/services/content_store.h"
#include "platform/services/mixed_sound.h"
#include "platform/ui/utf8.h"
#include "questions/answer_fold.h"
#include "questions/invariant_upper.h"
#include "state/sound_cues.h"

namespace quizdown {
namespace {

// Adding half of `whole` before dividing rounds to the nearest percent: 2 of 3 is (200 + 1) / 3 =
// 67. An empty whole is answered first, as it can't be divided by.
std::string Percent(size_t part, size_t whole) {
  return whole == 0 ? "0%" : std::to_string((part * 100 + whole / 2) / whole) + "%";
}

std::string Entry(const Question& q) { return "\"" + q.question + "\""; }

// Takes ASCII digits only, so a sign, a decimal point or a space makes it false, and so does empty
// text.
bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Pads to at least four hex digits, so 0xAD reads U+00AD, while 0x1F600 keeps its five.
std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// Characters nobody sees yet that change what is shown or typed: controls, zero-width ones, direction marks.
bool IsInvisible(char32_t c) {
  // The first range takes in tab and line break, so text to be shown must be a single line. 0xAD
  // is the soft hyphen and 0xFEFF the byte order mark.
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

// Text a player sees or types must be drawn as written: the faces' letters only (each face draws what it
// lacks from the others, and "?" for a letter none has), no control or invisible characters. The first
// fault of a text is told with its place.
class ShownText {
 public:
  explicit ShownText(const platform::ContentStore& content) {
    for (const char* face : platform::kFontFiles) {
      // A face that is missing or unusable is passed over without a word, since CheckFonts reports
      // it; the remaining faces decide what can be drawn.
      const auto bytes = content.Read(face);
      if (bytes && !platform::FontFileProblem(*bytes)) faces_.emplace_back(*bytes);
    }
  }

  void Check(const std::string& text, const std::string& what, const std::string& file, const std::string& entry,
             ContentErrors& problems) {
    if (const std::optional<std::string> fault = Fault(text))
      problems.push_back({file, entry, what + " " + *fault});
  }

 private:
  // Returns the first fault only, or nothing for good text, which includes empty text. Places
  // count characters from 1, not bytes.
  std::optional<std::string> Fault(const std::string& text) {
    const std::u32string characters = platform::DecodeUtf8(text);
    for (size_t i = 0; i < characters.size(); ++i) {
      const char32_t c = characters[i];
      const std::string at = " at character " + std::to_string(i + 1);
      // U+FFFD is taken as the sign of bytes that did not decode, unless the text itself holds
      // that character, whose UTF-8 form is the three bytes searched for.
      if (c == 0xFFFD && text.find("\xEF\xBF\xBD") == std::string::npos) return "is not valid UTF-8" + at;
      // Has to come before the font test: a face may well have a glyph for such a character, and
      // it would then pass.
      if (IsInvisible(c)) return "holds the control or invisible character " + CodePoint(c) + at;
      if (!Drawn(c)) return "holds " + CodePoint(c) + at + ", which the font cannot draw (it shows as \"?\")";
    }
    return std::nullopt;
  }

  bool Drawn(char32_t c) {
    if (faces_.empty()) return true;  // the fonts' own check reports them
    // emplace leaves an existing entry alone and says whether it was new, so the faces are asked
    // once for each distinct character. This cache is why Check is not const and ShownText is
    // passed by plain reference.
    const auto [it, fresh] = drawn_.emplace(c, false);
    if (fresh)
      for (const platform::FontCoverage& face : faces_) it->second = it->second || face.Has(c);
    return it->second;
  }

  std::vector<platform::FontCoverage> faces_;
  std::map<char32_t, bool> drawn_;
};

struct QuestionTally {
  size_t byDifficulty[3] = {0, 0, 0};
  size_t total() const { return byDifficulty[0] + byDifficulty[1] + byDifficulty[2]; }
  // The difficulty must be 1, 2 or 3; any other number would write outside the array.
  void Add(int difficulty) { ++byDifficulty[difficulty - 1]; }
  std::string Describe() const {
    return std::to_string(total()) + " (difficulty 1/2/3: " + std::to_string(byDifficulty[0]) + "/" +
           std::to_string(byDifficulty[1]) + "/" + std::to_string(byDifficulty[2]) + ")";
  }
};

// Every listed form as the answer field takes it: a character the field refuses, a form too long for it
// that reads like a shorter one (it adds nothing), and one a player can only type the start of, which
// counts once the field is full (listed in `fullFieldOnly`, since only that rule reaches it).
void CheckTypedForms(const Question& q, const std::string& file, ContentErrors& problems,
                     std::vector<std::string>& fullFieldOnly) {
  std::vector<std::string> forms{q.GetCorrectAnswer()};
  forms.insert(forms.end(), q.acceptedAnswers.begin(), q.acceptedAnswers.end());
  // Filled in a pass of its own before the long forms are judged, because a long form may be
  // listed ahead of the short one it repeats. emplace keeps the first form for each folded text,
  // and the correct answer comes first, so messages quote it by preference.
  std::map<std::string, std::string> shortForms;  // folded -> a form that fits the field
  for (const std::string& form : forms)
    if (platform::Utf8Length(form) <= Question::typedAnswerLimit) shortForms.emplace(q.Fold(form), form);
  const std::string limit = std::to_string(Question::typedAnswerLimit);
  for (const std::string& form : forms) {
    const std::u32string chars = platform::DecodeUtf8(form);
    if (std::any_of(chars.begin(), chars.end(), [](char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }))
      problems.push_back({file, Entry(q), "\"" + form + "\" has characters the answer field refuses"});
    // Counted in characters rather than bytes, so accented letters cost no more than plain ones.
    // Forms that fit need no further look.
    if (chars.size() <= Question::typedAnswerLimit) continue;
    const std::string folded = q.Fold(form);
    // A long form ends in one of three ways. If it is too long even when folded, only its start
    // can be typed, and it goes to the list. If the folded text fits and equals that of a short
    // form, it is a problem. If it fits and equals none, it is left alone, because it adds a
    // spelling of its own.
    if (platform::Utf8Length(folded) > Question::typedAnswerLimit)
      fullFieldOnly.push_back(file + ", " + Entry(q) + ": \"" + form + "\" (the field holds \"" + AsTypedInField(form) + "\")");
    else if (const auto same = shortForms.find(folded); same != shortForms.end())
      problems.push_back({file, Entry(q), "\"" + form + "\" is longer than the " + limit +
                                              "-character answer field and reads like \"" + same->second + "\": drop it"});
  }
}

// Shared tests come first, then those for multiple choice, which end in a return; everything after
// that return is for typed answers only. Each fault is added on its own, so one question can give
// several messages.
void CheckQuestion(const Question& q, bool multiChoice, const std::string& file, const ContentRules& rules,
                   ShownText& drawn, ContentErrors& problems, std::vector<std::string>& fullFieldOnly) {
  drawn.Check(q.question, "the question", file, Entry(q), problems);
  for (const std::string& a : q.answers) drawn.Check(a, "answer \"" + a + "\"", file, Entry(q), problems);
  for (const std::string& a : q.acceptedAnswers) drawn.Check(a, "accepted answer \"" + a + "\"", file, Entry(q), problems);
  if (platform::Utf8Length(q.question) > rules.maxQuestionLength)
    problems.push_back({file, Entry(q), "the question is longer than " + std::to_string(rules.maxQuestionLength) +
                                            " characters"});
  if (multiChoice) {
    for (const std::string& a : q.answers)
      if (platform::Utf8Length(a) > rules.maxMultiChoiceAnswer)
        problems.push_back({file, Entry(q), "answer \"" + a + "\" is longer than " +
                                                std::to_string(rules.maxMultiChoiceAnswer) + " characters"});
    if (!q.acceptedAnswers.empty())
      problems.push_back({file, Entry(q), "a multiple-choice question has no typed variants (acceptedAnswers)"});
    if (q.typeNumerical) problems.push_back({file, Entry(q), "typeNumerical is for typed answers only"});
    // Two shown answers that read alike leave the player guessing which one is meant.
    std::map<std::string, std::string> shown;
    // Compares only the first kMultiChoiceAnswers answers. The map goes from folded text to the
    // answer as written, so the message can quote both of a clashing pair.
    for (size_t i = 0; i < q.answers.size() && i < kMultiChoiceAnswers; ++i) {
      const auto [it, fresh] = shown.emplace(FoldTypedAnswer(q.answers[i]), q.answers[i]);
      if (!fresh)
        problems.push_back({file, Entry(q), "answers \"" + it->second + "\" and \"" + q.answers[i] +
                                                "\" differ only in case, accents, spacing or punctuation"});
    }
    return;
  }
  // Variants have a list of their own, so a second entry here is a mistake in the file and not
  // another way to answer.
  if (q.answers.size() != 1)
    problems.push_back({file, Entry(q), "a free-entry question has exactly one answer; variants go in acceptedAnswers"});
  const std::string& right = q.GetCorrectAnswer();
  if (platform::Utf8Length(ToUpperInvariant(right)) > rules.maxTypedAnswer)
    problems.push_back({file, Entry(q), "the answer is longer than " + std::to_string(rules.maxTypedAnswer) +
                                            " characters to type"});
  if (q.typeNumerical && !AllDigits(right))
    problems.push_back({file, Entry(q), "typeNumerical is set but the answer \"" + right + "\" is not all digits"});
  // Starts with the right answer, so a variant that differs from it only in case, such as "PARIS"
  // beside "Paris", counts as a repeat. Empty variants are caught before the insert and stay out
  // of the set, which the loop below goes through.
  std::set<std::string> accepted{ToUpperInvariant(right)};
  for (const std::string& a : q.acceptedAnswers)
    if (a.empty() || !accepted.insert(ToUpperInvariant(a)).second)
      problems.push_back({file, Entry(q), "accepted answer \"" + a + "\" is empty or repeats another"});
  // Typing is matched on folded text, and nothing typed folds to nothing.
  for (const std::string& a : accepted)
    if (!a.empty() && FoldTypedAnswer(a).empty())
      problems.push_back({file, Entry(q), "\"" + a + "\" can never be typed: it is only spaces or hyphens"});
  CheckTypedForms(q, file, problems, fullFieldOnly);
}

// No one wording may make up more than its share of the bank: a player would meet it round after round.
void CheckTemplates(const std::map<std::string, std::pair<size_t, std::string>>& byTemplate, size_t bank,
                    const ContentRules& rules, ContentReport& report) {
  // The cast cuts the limit down to a whole number: a share of 0.03 in a bank of 250 gives 7.5, so
  // 7 questions may share a wording and the eighth is a problem.
  const auto most = static_cast<size_t>(rules.maxTemplateShare * static_cast<double>(bank));
  for (const auto& [wording, countAndFile] : byTemplate)
    if (countAndFile.first > most)
      report.problems.push_back({countAndFile.second, "\"" + wording + " ...\"",
                                 std::to_string(countAndFile.first) + " questions (" + Percent(countAndFile.first, bank) +
                                     " of the bank) share this wording; at most " + std::to_string(most) + " may"});
}

// Goes through every loaded question once, filling all tallies on the way, and only then judges
// the bank as a whole: empty files, shared wordings, minimum counts and the mix of difficulties.
// Those tests need final totals, so they can't move into the loop.
void CheckQuestions(const platform::ContentStore& content, const ContentRules& rules, ShownText& shown,
                    ContentReport& report) {
  QuestionLoad load = LoadQuestions(content);
  report.problems.insert(report.problems.end(), load.errors.begin(), load.errors.end());

  std::vector<std::string> fullFieldOnly;
  // The file is that of the last question seen with the wording; it gives the message one place to
  // point to.
  std::map<std::string, std::pair<size_t, std::string>> byTemplate;  // wording -> questions, a file with it
  std::map<std::string, QuestionTally> byFile, byCategory;
  QuestionTally mc, fe;
  std::map<std::string, std::string> seenText;  // upper-cased text -> file
  // Points into `load`, which therefore has to live as long as the loop. The flag says which
  // folder and which rules go with each list.
  const std::pair<const QuestionList*, bool> lists[] = {
      {&load.lists.questions_mc_diff1, true}, {&load.lists.questions_mc_diff2, true},
      {&load.lists.questions_mc_diff3, true}, {&load.lists.questions_fe_diff1, false},
      {&load.lists.questions_fe_diff2, false}, {&load.lists.questions_fe_diff3, false}};
  for (const auto& [list, multiChoice] : lists) {
    for (const QuestionRef& q : *list) {
      // Rebuilt from the category, as the question is only asked for that. The result must be
      // spelled just as content.List spells the path, or the test for files without questions
      // would report a file that has some.
      const std::string file = std::string(multiChoice ? kMultiChoiceFolder : kFreeEntryFolder) + q->category + ".json";
      CheckQuestion(*q, multiChoice, file, rules, shown, report.problems, fullFieldOnly);
      // One map serves all six lists, so a repeat is found across files, difficulties and both
      // kinds of question, whatever its case. The message names the file where the text was met
      // first.
      const auto [it, fresh] = seenText.emplace(ToUpperInvariant(q->question), file);
      if (!fresh) report.problems.push_back({file, Entry(*q), "the same question is also in " + it->second});
      auto& wording = byTemplate[QuestionTemplate(q->question)];
      ++wording.first;
      wording.second = file;
      // Each question is counted three times: under its file, under its category and under its
      // kind. A category with a file in both folders is thus a single entry in byCategory, which
      // is what the minimum for categories counts.
      byFile[file].Add(q->difficulty);
      byCategory[q->category].Add(q->difficulty);
      (multiChoice ? mc : fe).Add(q->difficulty);
    }
  }
  report.multiChoice = mc.total();
  report.freeEntry = fe.total();
  // A category file that gives no question is a mistake, never a category.
  for (const char* folder : {kMultiChoiceFolder, kFreeEntryFolder})
    for (const std::string& path : content.List(folder, ".json"))
      if (!byFile.count(path)) report.problems.push_back({path, "", "the file gives no question"});
  // Takes the total of both kinds, since a wording's share is measured against the whole bank.
  CheckTemplates(byTemplate, mc.total() + fe.total(), rules, report);

  for (const auto& [file, tally] : byFile) report.summary.push_back(file + ": " + tally.Describe());
  for (const auto& [category, tally] : byCategory)
    report.summary.push_back("category " + category + ": " + tally.Describe());
  // Only a summary entry: these forms still count once the field is full, so they are not
  // problems.
  report.summary.push_back("typed forms longer than the answer field, counted once the field holds their start: " +
                           std::to_string(fullFieldOnly.size()));
  for (const std::string& form : fullFieldOnly) report.summary.push_back("  " + form);
  report.summary.push_back("multiple choice: " + mc.Describe());
  report.summary.push_back("free entry: " + fe.Describe());

  // The bank fills a match's pools from the difficulty lists it is set to use.
  const bool used[3] = {true, rules.bank.useDiff2, rules.bank.useDiff3};
  // Lists the match does not use stay at zero in these tallies, so the line below shows what a
  // match can draw on, while `mc` and `fe` go on counting everything.
  QuestionTally matchMc, matchFe;
  for (int d = 0; d < 3; ++d) {
    if (!used[d]) continue;
    matchMc.byDifficulty[d] = report.matchMultiChoice[d] = mc.byDifficulty[d];
    matchFe.byDifficulty[d] = report.matchFreeEntry[d] = fe.byDifficulty[d];
  }
  // Builds "1", "1 and 2", "1 and 3" or "1, 2 and 3", depending on which of the two optional lists
  // are in use.
  std::string asked = "difficulty 1";
  if (used[1]) asked += used[2] ? ", 2" : " and 2";
  if (used[2]) asked += " and 3";
  report.summary.push_back("a match draws from (" + asked + " asked): multiple choice " + matchMc.Describe() +
                           ", free entry " + matchFe.Describe());

  // Reports a shortfall only; having exactly the needed number is enough.
  const auto floor = [&](size_t have, size_t need, const std::string& where, const std::string& what) {
    if (have < need)
      report.problems.push_back({where, "", "needs at least " + std::to_string(need) + " " + what + ", has " +
                                                std::to_string(have)});
  };
  floor(mc.total(), rules.minMultiChoice, kMultiChoiceFolder, "multiple-choice questions");
  floor(fe.total(), rules.minFreeEntry, kFreeEntryFolder, "free-entry questions");
  floor(byCategory.size(), rules.minCategories, "questions/", "categories");

  QuestionTally all;
  for (int d = 0; d < 3; ++d) all.byDifficulty[d] = mc.byDifficulty[d] + fe.byDifficulty[d];
  // The shares aimed at for difficulty 1, 2 and 3, over both kinds of question together.
  const double wanted[3] = {0.5, 0.3, 0.2};
  // An empty bank skips the loop, as a share of nothing would divide by zero. The tolerance is
  // added to and taken from the share itself: with 0.05, difficulty 1 may hold from 45% to 55%.
  for (int d = 0; d < 3 && all.total() > 0; ++d) {
    const double share = static_cast<double>(all.byDifficulty[d]) / static_cast<double>(all.total());
    if (share < wanted[d] - rules.difficultyShareTolerance || share > wanted[d] + rules.difficultyShareTolerance)
      report.problems.push_back({"questions/", "", "difficulty " + std::to_string(d + 1) + " has " +
                                                       Percent(all.byDifficulty[d], all.total()) + " of the questions, " +
                                                       "far from " + Percent(static_cast<size_t>(wanted[d] * 100), 100)});
  }
}

void CheckQuests(const platform::ContentStore& content, const ContentRules& rules, ShownText& shown,
                 ContentReport& report) {
  QuestLoad load = LoadQuests(content);
  report.problems.insert(report.problems.end(), load.errors.begin(), load.errors.end());
  report.quests = load.quests.size();
  // A set, because several quests may count the same unit. The loop further down then wants each
  // number from 0 to unitCount - 1 in it at least once.
  std::set<int> units;
  for (const QuestRef& q : load.quests) {
    units.insert(static_cast<int>(q->unit));
    const std::string entry = "quest " + std::to_string(q->index);
    // Needs its own test, since ShownText finds no fault in empty text.
    if (q->title.empty()) report.problems.push_back({kQuestsFile, entry, "the title is empty"});
    shown.Check(q->title, "the title", kQuestsFile, entry, report.problems);
  }
  for (int u = 0; u < Quest::unitCount; ++u)
    if (!units.count(u)) report.problems.push_back({kQuestsFile, "", "no quest counts unit " + std::to_string(u)});
  if (load.quests.size() < rules.minQuests)
    report.problems.push_back({kQuestsFile, "", "needs at least " + std::to_string(rules.minQuests) + " quests, has " +
                                                   std::to_string(load.quests.size())});
  report.summary.push_back(std::string(kQuestsFile) + ": " + std::to_string(load.quests.size()) + " quests");
}

void CheckNames(const platform::ContentStore& content, const ContentRules& rules, ShownText& shown,
                ContentReport& report) {
  NamesLoad load = LoadNames(content);
  report.problems.insert(report.problems.end(), load.errors.begin(), load.errors.end());
  // Holds upper-cased names, so "Anna" and "ANNA" are the same name listed twice.
  std::set<std::string> seen;
  for (const std::string& name : load.names) {
    shown.Check(name, "the name", kNamesFile, "\"" + name + "\"", report.problems);
    if (!seen.insert(ToUpperInvariant(name)).second)
      report.problems.push_back({kNamesFile, "\"" + name + "\"", "the name is listed twice"});
    if (platform::Utf8Length(name) > rules.maxNameLength)
      report.problems.push_back({kNamesFile, "\"" + name + "\"", "the name is longer than " +
                                                                     std::to_string(rules.maxNameLength) + " characters"});
  }
  // Counts distinct names, so repeats don't help to reach the minimum. The summary line below
  // counts the list as loaded: three entries with one repeat give 2 here and 3 there.
  report.names = seen.size();
  if (seen.size() < rules.minNames)
    report.problems.push_back({kNamesFile, "", "needs at least " + std::to_string(rules.minNames) + " distinct names, has " +
                                                  std::to_string(seen.size())});
  report.summary.push_back(std::string(kNamesFile) + ": " + std::to_string(load.names.size()) + " names");
}

// The loader has reported a flag that is missing, too large or not a PNG; here the pixels must decode too.
void CheckFlag(const platform::ContentStore& content, const std::string& country, const std::string& path, int maxSide,
               ContentErrors& problems) {
  if (path.empty()) return;
  const auto bytes = content.Read(path);
  // No message here, as the loader's errors already cover a file that can't be had; a second one
  // would only repeat them.
  if (!bytes) return;
  std::string why;
  if (!platform::DecodeImage(*bytes, &why, maxSide)) problems.push_back({path, country, "the flag cannot be decoded: " + why});
}

void CheckCountries(const platform::ContentStore& content, const ContentRules& rules, ShownText& shown,
                    ContentReport& report) {
  CountryLoad load = LoadCountries(content);
  report.problems.insert(report.problems.end(), load.errors.begin(), load.errors.end());
  for (const Country& c : load.countries) {
    const std::string entry = "\"" + c.id + "\"";
    // The length is tested first, so both characters exist when they are looked at. "FRA", "fr"
    // and "F1" all fail.
    const bool isoShape = c.id.size() == 2 && c.id[0] >= 'A' && c.id[0] <= 'Z' && c.id[1] >= 'A' && c.id[1] <= 'Z';
    if (!isoShape) report.problems.push_back({kCountriesFile, entry, "the id is not two upper-case letters"});
    shown.Check(c.name, "the name", kCountriesFile, entry, report.problems);
    // The small and the large picture each have their own size limit, and the country's entry is
    // passed along so the message tells whose flag it is.
    CheckFlag(content, entry, c.flagSprite, kMaxFlagSide, report.problems);
    CheckFlag(content, entry, c.flagLarge, kMaxLargeFlagSide, report.problems);
  }
  report.countries = load.countries.size();
  if (load.countries.size() < rules.minCountries)
    report.problems.push_back({kCountriesFile, "", "needs at least " + std::to_string(rules.minCountries) +
                                                      " countries, has " + std::to_string(load.countries.size())});
  report.summary.push_back(std::string(kCountriesFile) + ": " + std::to_string(load.countries.size()) + " countries");
}

void CheckShop(const platform::ContentStore& content, ShownText& shown, ContentReport& report) {
  ShopLoad load = LoadShopItems(content);
  report.problems.insert(report.problems.end(), load.errors.begin(), load.errors.end());
  // Ids are compared exactly, case included, unlike names and question texts.
  std::set<std::string> ids;
  for (const ShopItem& item : load.items) {
    if (!ids.insert(item.id).second) report.problems.push_back({kShopItemsFile, "\"" + item.id + "\"", "the id is used twice"});
    shown.Check(item.title, "the title", kShopItemsFile, "\"" + item.id + "\"", report.problems);
  }
  report.summary.push_back(std::string(kShopItemsFile) + ": " + std::to_string(load.items.size()) + " items");
}

// Adds no rules of its own: faults come from the loader alone, and the counts for the current
// platform only go to the summary.
void CheckGameInfos(const platform::ContentStore& content, ContentReport& report) {
  GameInfosLoad load = LoadGameInfos(content);
  report.problems.insert(report.problems.end(), load.errors.begin(), load.errors.end());
  const GameConfiguration& platform = load.infos.GetConfigurationForCurrentPlatform();
  report.summary.push_back(std::string(kGameInfosFile) + ": " + load.infos.GameName + ", " +
                           std::to_string(platform.SdkList.size()) + " SDKs and " +
                           std::to_string(platform.MediationAdapters.size()) + " mediation adapters for this platform");
}

bool LoadedElsewhere(const std::string& path) {
  // rfind with position 0 looks only at the very start, so this is a test for the prefix. A path
  // named here is left to its own check; without this its faults would be reported twice. A new
  // check with its own data file needs its path added.
  return path.rfind("questions/", 0) == 0 || path == platform::MixedSound::kBookPath || path == kQuestsFile || path == kNamesFile || path == kCountriesFile ||
         path == kShopItemsFile || path == kGameInfosFile;
}

// Every other data file must at least parse, and nothing named as one may be something else.
void CheckOtherJson(const platform::ContentStore& content, ContentReport& report) {
  std::vector<platform::ContentStore::Unreadable> unreadable;
  for (const std::string& path : content.List("", ".json", &unreadable)) {
    if (LoadedElsewhere(path)) continue;
    ContentErrors errors;
    // The parsed value is dropped on purpose: only the errors matter for files that have no check
    // of their own.
    ReadJsonFile(content, path, errors);
    report.problems.insert(report.problems.end(), errors.begin(), errors.end());
  }
  for (const auto& entry : unreadable)
    if (!LoadedElsewhere(entry.path)) report.problems.push_back({entry.path, "", "cannot be read (" + entry.why + ")"});
}

// The faces the game draws with, and any other font shipped beside them, as the renderer will take them.
void CheckFonts(const platform::ContentStore& content, ContentReport& report) {
  std::vector<platform::ContentStore::Unreadable> unreadable;
  // Starts with the faces the game needs, so one that is absent from the folder is still looked
  // for below and reported as missing. Being a set, it holds a face once even when the folder
  // lists it again.
  std::set<std::string> fonts(std::begin(platform::kFontFiles), std::end(platform::kFontFiles));
  for (const std::string& path : content.List("fonts/", ".ttf", &unreadable)) fonts.insert(path);
  // Taken out so that the loop below doesn't read them and report them a second time. The summary
  // adds their number back: five faces with one unreadable leave four in the set, and the line
  // still says "of 5".
  for (const auto& entry : unreadable) fonts.erase(entry.path);
  for (const auto& entry : unreadable) report.problems.push_back({entry.path, "", "cannot be read (" + entry.why + ")"});
  size_t usable = 0;
  for (const std::string& path : fonts) {
    std::string why;
    const auto bytes = content.Read(path, &why);
    if (!bytes) {
      // An empty reason after a failed read is taken to mean that there is no such file; otherwise
      // the reason is passed on.
      report.problems.push_back({path, "", why.empty() ? "the font is missing" : "cannot be read: " + why});
      continue;
    }
    if (const auto problem = platform::FontFileProblem(*bytes)) {
      report.problems.push_back({path, "", "the font cannot be used: " + *problem});
      continue;
    }
    ++usable;
  }
  report.summary.push_back("fonts/: " + std::to_string(usable) + " of " + std::to_string(fonts.size() + unreadable.size()) +
                           " fonts usable");
}

// Every recipe must read, and every sound the game asks for must have one.
void CheckSoundBook(const platform::ContentStore& content, ContentReport& report) {
  const std::string file = platform::MixedSound::kBookPath;
  std::string why;
  const auto text = content.Read(file, &why);
  // Stops here when there is no text, because otherwise every sound the game asks for would be
  // reported missing as well, hiding the one real cause.
  if (!text) {
    report.problems.push_back({file, "", why.empty() ? "the sound book is missing" : "cannot be read: " + why});
    return;
  }
  std::vector<std::string> problems;
  const audio::SoundBook book = audio::ParseSoundBook(*text, &problems);
  // The entry is left empty because a message about a recipe already begins with its name, as in
  // "effects.tap.layers[1]: ...".
  for (const std::string& p : problems) report.problems.push_back({file, "", p});
  // A recipe left out for a problem above is missing here too: the game would play nothing there.
  for (const char* name : cue::kEffects)
    if (!book.effects.count(name)) report.problems.push_back({file, name, "the game plays this effect but the book has no usable recipe for it"});
  for (const char* name : cue::kLevelMusic)
    if (!book.music.count(name)) report.problems.push_back({file, name, "the game plays this music loop but the book has no usable recipe for it"});
  if (!book.music.count(cue::kMenuMusic))
    report.problems.push_back({file, cue::kMenuMusic, "the game plays this music loop but the book has no usable recipe for it"});
  report.summary.push_back(file + ": " + std::to_string(book.effects.size()) + " effects, " + std::to_string(book.music.size()) +
                           " music loops");
}

}  // namespace

// Finds the wording that questions share by cutting the text before the first word that looks like
// a name. "What is the capital of France?" and the same question about Peru both give "What is the
// capital of". A question without such a word is its own wording.
std::string QuestionTemplate(const std::string& question) {
  std::vector<std::string_view> words;
  const std::string_view text = question;
  // The words are views into `question` and copy nothing. Running while `at` equals the size gives
  // one empty word for empty text or a space at the end; the next start is then past the size and
  // the loop ends.
  for (size_t at = 0; at <= text.size();) {
    const size_t end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  // Begins at the third word, so the capital that opens the sentence, or a name right after the
  // first word, does not cut the wording to almost nothing.
  for (size_t i = 2; i < words.size(); ++i) {
    const char first = words[i].empty() ? ' ' : words[i][0];
    // Looks at one byte, so only plain capitals and quotes mark a name; a word starting with an
    // accented capital is passed over. An empty word from a double space stands as ' ' and is
    // passed over too.
    if (!((first >= 'A' && first <= 'Z') || first == '\'' || first == '"')) continue;
    const size_t end = words[i - 1] == "the" ? i - 1 : i;  // "the Bahamas" is the name
    std::string wording;
    for (size_t w = 0; w < end; ++w) wording += (w ? " " : "") + std::string(words[w]);
    return wording;
  }
  return question;
}

// Only formats the counts and does not look at the problems, so a caller has to make sure there
// are none before showing it.
std::string ContentReport::OkLine() const {
  return "content ok: mc=" + std::to_string(multiChoice) + " fe=" + std::to_string(freeEntry) +
         " quests=" + std::to_string(quests) + " names=" + std::to_string(names) +
         " countries=" + std::to_string(countries);
}

// The order of the calls sets the order of problems and summary lines. ShownText must exist before
// the checks that use it; beyond that, no check reads what another has put in the report.
ContentReport CheckContent(const platform::ContentStore& content, const ContentRules& rules) {
  ContentReport report;
  ShownText shown(content);
  CheckQuestions(content, rules, shown, report);
  CheckQuests(content, rules, shown, report);
  CheckNames(content, rules, shown, report);
  CheckCountries(content, rules, shown, report);
  CheckShop(content, shown, report);
  CheckGameInfos(content, report);
  CheckOtherJson(content, report);
  CheckFonts(content, report);
  CheckSoundBook(content, report);
  return report;
}

}  // namespace quizdown
