#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "questions/asked_questions.h"
#include "questions/question.h"

namespace quizdown {

// The question bank: owns the authored lists, refills the match's pools and hands out questions of
// the current level's type, each at most once per match. Lives for the whole process. It remembers, in
// the preference store, which questions the player has been asked, and asks those not yet asked first;
// a pool whose questions have all been asked starts over with the one asked longest ago.
class QuestionManager : public platform::Component {
 public:
  enum class QuestionType { MULTI_CHOICE = 0, FREE_ENTRY = 1 };

  static platform::Ref<QuestionManager> Instance;
  static QuestionList availableQuestions_fe;
  static QuestionList availableQuestions_mc;

  // Scene data: the difficulty lists only decide what enters the pools.
  bool useDiff2 = false;
  bool useDiff3 = false;
  QuestionList questions_fe_diff1;
  QuestionList questions_fe_diff2;
  QuestionList questions_fe_diff3;
  QuestionList questions_mc_diff1;
  QuestionList questions_mc_diff2;
  QuestionList questions_mc_diff3;
  QuestionType currentQuestionType = QuestionType::MULTI_CHOICE;
  // The hardest difficulty `GetQuestion` hands out, set by each level with its type; a level that asks
  // only easier questions still draws them from the match's one pool, so none repeats.
  int hardestDifficulty = hardestAuthoredDifficulty;
  static constexpr int hardestAuthoredDifficulty = 3;

  // The questions asked are saved when the next level or match starts, and on quitting, so a round that
  // asks a question every few seconds adds one save, not one each; a round still going after this many
  // real seconds saves what it asked so far.
  static constexpr double askedSaveDelay = 60.0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void InitQuestions();
  // At every level start: what the level before asked is saved here.
  void SetQuestionType(QuestionType questionType);
  void SetHardestDifficulty(int difficulty) { hardestDifficulty = difficulty; }
  // Null when the pool of the current type has run dry (a warning is logged once per refill);
  // callers skip the question rather than fail the round. When no question easy enough is left, a
  // harder one is asked (a warning once per refill) rather than none.
  QuestionRef GetQuestion();
  // A question only an opponent sees (the rapid-fire and wind-up opponents' own): drawn from the same
  // pools, so none comes twice in a match, but not remembered as asked, and one the player has been asked
  // already where there is one, so the fresh ones stay for the player.
  QuestionRef GetOpponentQuestion();
  // The texts' ids of the questions GetQuestion handed out since the pools were last refilled, in order.
  const std::vector<std::uint32_t>& askedThisMatch() const { return askedThisMatch_; }
  const AskedQuestions& asked() const { return asked_; }

  // Door queries for a dash segment. `segment.doors` holds door handles (pointers or Refs) in their
  // order; each door answers `ShownAnswer()` with the text on its label. An empty handle means none.
  template <typename Segment>
  auto GetGoodDoor(const Segment& segment, const Question& q) const {
    using Door = std::decay_t<decltype(segment.doors[0])>;
    const auto index = GoodDoorIndex(ShownAnswers(segment.doors), q);
    return index ? Door(segment.doors[*index]) : Door{};
  }
  // A random door that shows a wrong answer, every such door equally likely; none when no door does.
  template <typename Segment>
  auto GetBadDoor(const Segment& segment, const Question& q) {
    using Door = std::decay_t<decltype(segment.doors[0])>;
    const auto index = BadDoorIndex(ShownAnswers(segment.doors), q);
    return index ? Door(segment.doors[*index]) : Door{};
  }

  // The same queries on the doors' shown texts (nullopt: a door that is gone).
  using ShownTexts = std::vector<std::optional<std::string>>;
  static std::optional<size_t> GoodDoorIndex(const ShownTexts& shown, const Question& q);
  std::optional<size_t> BadDoorIndex(const ShownTexts& shown, const Question& q);

 private:
  template <typename Doors>
  static ShownTexts ShownAnswers(const Doors& doors) {
    ShownTexts shown;
    for (const auto& door : doors) {
      if (door)
        shown.emplace_back(std::string((*door).ShownAnswer()));
      else
        shown.emplace_back(std::nullopt);
    }
    return shown;
  }

  enum class Asker { Player, Opponent };
  QuestionRef Draw(Asker asker);
  // The pool position to hand out, among the questions easy enough (all, when none is): for the player
  // uniform over those never asked, else the one asked longest ago; for an opponent uniform over those
  // the player was asked, else over all.
  int DrawPosition(const QuestionList& pool, bool multiChoice, Asker asker);
  void LoadAsked();
  void SaveAsked();

  bool warnedEmpty_mc_ = false;
  bool warnedEmpty_fe_ = false;
  bool warnedNoneEasy_mc_ = false;
  bool warnedNoneEasy_fe_ = false;
  std::vector<int> easyRoom_;   // DrawPosition's lists of positions, room kept between draws
  std::vector<int> choiceRoom_;
  AskedQuestions asked_;
  std::vector<std::uint32_t> askedThisMatch_;
  bool askedUnsaved_ = false;
  double askedSaveDueAt_ = 0;  // real time
};

}  // namespace quizdown
