/*
 * Fills a multiple-choice and a free-entry pool from the authored lists, and draws from them
 * without replacement until the next refill. A draw chooses a position by difficulty and by what
 * the player was asked before, then removes it; a draw for the player also records the question's
 * id. Recording only marks the history unsaved: it reaches the preference store from Update when
 * the delay is over, at a level start, at a refill or on destruction. The door queries work apart
 * from the pools, comparing shown texts with the correct answer.
 */
#include "questions/question_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/services/preference_store.h"
#include "platform/services/random.h"
#include "platform/services/log.h"
#include "platform/world.h"
#include "state/dip.h"

namespace quizdown {

platform::Ref<QuestionManager> QuestionManager::Instance;
QuestionList QuestionManager::availableQuestions_fe;
QuestionList QuestionManager::availableQuestions_mc;

void QuestionManager::Awake() {
  // A second manager gives up before it loads the history, so Instance keeps pointing to the first
  // one.
  if (Instance && Instance.Get() != this) {
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(gameObject());
  LoadAsked();
}

void QuestionManager::LoadAsked() {
  // The longest encoding and the preference's limit must agree, or a full history would not fit
  // what the store accepts.
  static_assert(AskedQuestions::maxEncodedLength == static_cast<size_t>(PrefKeys::ppAskedQuestions.max));
  const platform::PreferenceStore& prefs = world().prefs();
  if (!HasPref(prefs, PrefKeys::ppAskedQuestions)) return;
  if (!asked_.Decode(ReadPref(prefs, PrefKeys::ppAskedQuestions)))
    platform::Log::Warning("The saved list of questions asked (\"" + std::string(PrefKeys::ppAskedQuestions.name) +
                           "\") is damaged; the bank starts as if none had been asked.");
}

void QuestionManager::Start() { InitQuestions(); }

void QuestionManager::Update() {
  if (askedUnsaved_ && world().time().unscaledTime >= askedSaveDueAt_) SaveAsked();
}

void QuestionManager::SetQuestionType(QuestionType questionType) {
  currentQuestionType = questionType;
  if (askedUnsaved_) SaveAsked();
}

void QuestionManager::OnDestroy() {
  // Only the registered instance writes, so a duplicate being destroyed cannot replace the saved
  // history with its own.
  if (askedUnsaved_ && Instance.Get() == this) SaveAsked();
}

void QuestionManager::SaveAsked() {
  WritePref(world().prefs(), PrefKeys::ppAskedQuestions, asked_.Encode());
  askedUnsaved_ = false;
}

void QuestionManager::InitQuestions() {
  auto fill = [this](QuestionList& pool, const QuestionList& diff1, const QuestionList& diff2,
                     const QuestionList& diff3) {
    // Cleared first, as questions left over from the last match would otherwise be in the pool
    // twice.
    pool.clear();
    pool.insert(pool.end(), diff1.begin(), diff1.end());
    if (useDiff2) pool.insert(pool.end(), diff2.begin(), diff2.end());
    if (useDiff3) pool.insert(pool.end(), diff3.begin(), diff3.end());
  };
  fill(availableQuestions_mc, questions_mc_diff1, questions_mc_diff2, questions_mc_diff3);
  fill(availableQuestions_fe, questions_fe_diff1, questions_fe_diff2, questions_fe_diff3);
  warnedEmpty_mc_ = false;
  warnedEmpty_fe_ = false;
  warnedNoneEasy_mc_ = false;
  warnedNoneEasy_fe_ = false;
  // Only the match's list is emptied; asked_ stays, since the preference for fresh questions spans
  // matches.
  askedThisMatch_.clear();
  if (askedUnsaved_) SaveAsked();
}

QuestionRef QuestionManager::GetQuestion() { return Draw(Asker::Player); }

QuestionRef QuestionManager::GetOpponentQuestion() { return Draw(Asker::Opponent); }

QuestionRef QuestionManager::Draw(Asker asker) {
  const bool multiChoice = currentQuestionType == QuestionType::MULTI_CHOICE;
  QuestionList& pool = multiChoice ? availableQuestions_mc : availableQuestions_fe;
  if (pool.empty()) {
    bool& warned = multiChoice ? warnedEmpty_mc_ : warnedEmpty_fe_;
    if (!warned) {
      warned = true;
      platform::Log::Warning(std::string("No ") + (multiChoice ? "multiple-choice" : "free-entry") +
                             " questions left in this match; questions are skipped until the next match.");
    }
    return nullptr;
  }
  // DrawPosition needs a pool that is not empty, and its result counts only until the erase below
  // shifts the later positions.
  const auto at = pool.begin() + DrawPosition(pool, multiChoice, asker);
  QuestionRef question = *at;
  pool.erase(at);
  // A null entry is used up and returned like a question, but has no text to make an id from, so
  // nothing is recorded.
  if (question && asker == Asker::Player) {
    const std::uint32_t id = AskedQuestions::IdOf(question->question);
    asked_.Remember(id);
    askedThisMatch_.push_back(id);
    // The first unsaved question sets the deadline and later ones do not push it back: asked at
    // 100 s, it is due at 160 s even if another follows at 130 s.
    if (!askedUnsaved_) askedSaveDueAt_ = world().time().unscaledTime + askedSaveDelay;
    askedUnsaved_ = true;
  }
  return question;
}

int QuestionManager::DrawPosition(const QuestionList& pool, bool multiChoice, Asker asker) {
  std::vector<int>& easy = easyRoom_;
  easy.clear();
  for (size_t i = 0; i < pool.size(); ++i)
    if (!pool[i] || pool[i]->difficulty <= hardestDifficulty) easy.push_back(static_cast<int>(i));
  if (easy.empty()) {
    bool& warned = multiChoice ? warnedNoneEasy_mc_ : warnedNoneEasy_fe_;
    if (!warned) {
      warned = true;
      platform::Log::Warning(std::string("No ") + (multiChoice ? "multiple-choice" : "free-entry") +
                             " questions of difficulty " + std::to_string(hardestDifficulty) +
                             " or easier left in this match; harder ones are asked.");
    }
    // Every position becomes a candidate, so easy is never empty below and a pool with questions
    // left always yields one.
    for (size_t i = 0; i < pool.size(); ++i) easy.push_back(static_cast<int>(i));
  }
  // A null entry counts as not asked, so it can land in the player's choice but not in the
  // opponent's.
  const auto wasAsked = [&](int position) {
    return pool[static_cast<size_t>(position)] && asked_.WasAsked(AskedQuestions::IdOf(pool[static_cast<size_t>(position)]->question));
  };
  std::vector<int>& choice = choiceRoom_;
  choice.clear();
  // The comparison keeps unasked positions for the player and asked ones for an opponent. With
  // positions 0 and 2 asked out of 0 to 3, the player chooses from 1 and 3, the opponent from 0
  // and 2.
  for (const int position : easy)
    if (wasAsked(position) == (asker == Asker::Opponent)) choice.push_back(position);
  platform::Random& random = world().random();
  if (!choice.empty()) return choice[static_cast<size_t>(random.Range(0, static_cast<int>(choice.size())))];
  if (asker == Asker::Opponent) return easy[static_cast<size_t>(random.Range(0, static_cast<int>(easy.size())))];
  // Every one asked already: the pool starts over, oldest first.
  return *std::min_element(easy.begin(), easy.end(), [&](int a, int b) {
    // No null entry gets here: the player's choice is empty only when wasAsked held for every
    // position in easy, and that needs a question.
    return asked_.AskedAt(AskedQuestions::IdOf(pool[static_cast<size_t>(a)]->question)) <
           asked_.AskedAt(AskedQuestions::IdOf(pool[static_cast<size_t>(b)]->question));
  });
}

// The first door with the right text wins when several show it; doors that are gone are passed
// over.
std::optional<size_t> QuestionManager::GoodDoorIndex(const ShownTexts& shown, const Question& q) {
  const std::string right = q.GetCorrectAnswer();
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] && *shown[i] == right) return i;
  return std::nullopt;
}

std::optional<size_t> QuestionManager::BadDoorIndex(const ShownTexts& shown, const Question& q) {
  const std::string right = q.GetCorrectAnswer();
  std::vector<size_t> candidates;
  for (size_t i = 0; i < shown.size(); ++i) candidates.push_back(i);
  // Picks at random and drops each door that is gone or right, so the wrong ones stay equally
  // likely and the loop ends after at most one round per door. With one right door of three, each
  // wrong one has 1/3 + 1/3 x 1/2 = 1/2.
  while (!candidates.empty()) {
    const int pick = world().random().Range(0, static_cast<int>(candidates.size()));
    const auto at = candidates.begin() + pick;
    const size_t door = *at;
    if (shown[door] && *shown[door] != right) return door;
    candidates.erase(at);
  }
  platform::Log::Warning("No door of the segment shows a wrong answer to \"" + q.GetQuestion() + "\".");
  return std::nullopt;
}

}  // namespace quizdown
