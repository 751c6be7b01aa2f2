/*
 * Checks the question bank: how its pools are filled, how a question is drawn, what it remembers
 * between matches and how it picks doors. A bank is given its lists first and fills its static
 * pools on the first frame, so the tests step the world before asking. A match then draws from the
 * pool until InitQuestions refills it, while the list of asked questions carries on through
 * restarts by way of the preferences. Queued random numbers fix the draw where the position
 * matters. The door tests need no pool and pass in small segment types of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "questions/question_manager.h"
#include "support/test_world.h"

using platform::LogLevel;
using platform::World;
using quizdown::Question;
using quizdown::QuestionList;
using quizdown::QuestionManager;
using quizdown::QuestionRef;
using testing_support::TestWorld;
using QuestionType = QuestionManager::QuestionType;

namespace {

// The right answer comes first in the list; the door tests rely on that when they treat A as
// right.
QuestionRef Q(const std::string& text, std::vector<std::string> answers = {"right", "wrong 1", "wrong 2", "wrong 3"}) {
  auto q = std::make_shared<Question>();
  q->question = text;
  q->answers = std::move(answers);
  return q;
}

QuestionList Qs(const std::string& prefix, int count) {
  QuestionList list;
  for (int i = 0; i < count; ++i) list.push_back(Q(prefix + std::to_string(i)));
  return list;
}

// Lists are filled right after the component is added and before a step. The texts carry list and
// position, so mc2-1 is the second question of the second multiple-choice list.
QuestionManager& AddBank(World& world, const std::string& name = "Questions") {
  auto& bank = world.CreateObject(name).AddComponent<QuestionManager>();
  bank.questions_mc_diff1 = Qs("mc1-", 3);
  bank.questions_mc_diff2 = Qs("mc2-", 2);
  bank.questions_mc_diff3 = Qs("mc3-", 2);
  bank.questions_fe_diff1 = Qs("fe1-", 2);
  bank.questions_fe_diff2 = Qs("fe2-", 1);
  bank.questions_fe_diff3 = Qs("fe3-", 1);
  return bank;
}

// Each load of Menu builds another bank, which is what sets up the duplicate; Level has none, so a
// bank found there must have survived.
void Register(World& world) {
  world.registry().AddScene("Menu", [](World& w) { AddBank(w); });
  world.registry().AddScene("Level", [](World& w) { w.CreateObject("Scenery"); });
}

std::vector<std::string> Texts(const QuestionList& list) {
  std::vector<std::string> out;
  for (const auto& q : list) out.push_back(q->question);
  return out;
}

TEST(QuestionBank, FirstCopySurvivesLoadsAndALaterCopyDestroysItself) {
  TestWorld w(Register);
  ASSERT_TRUE(w.LoadScene("Menu"));
  w.Step();
  QuestionManager* first = QuestionManager::Instance.Get();
  ASSERT_NE(first, nullptr);
  first->SetQuestionType(QuestionType::FREE_ENTRY);
  ASSERT_TRUE(w.LoadScene("Level"));
  ASSERT_TRUE(w.LoadScene("Menu"));
  w.Step();
  EXPECT_EQ(QuestionManager::Instance.Get(), first);
  EXPECT_EQ(w->FindObjectsOfType<QuestionManager>().size(), 1u);
  EXPECT_EQ(first->currentQuestionType, QuestionType::FREE_ENTRY);  // the last level's type stays
}

TEST(QuestionBank, PoolsTakeTheFirstListsAndOnlyTheFlaggedOthersInListOrder) {
  struct Case {
    bool useDiff2, useDiff3;
    std::vector<std::string> mc, fe;
  };
  const Case cases[] = {
      {false, false, {"mc1-0", "mc1-1", "mc1-2"}, {"fe1-0", "fe1-1"}},
      {true, false, {"mc1-0", "mc1-1", "mc1-2", "mc2-0", "mc2-1"}, {"fe1-0", "fe1-1", "fe2-0"}},
      {false, true, {"mc1-0", "mc1-1", "mc1-2", "mc3-0", "mc3-1"}, {"fe1-0", "fe1-1", "fe3-0"}},
  };
  for (const Case& c : cases) {
    // The pools are static, but a new bank in a new world fills them afresh for each row.
    TestWorld w;
    QuestionManager& bank = AddBank(w.world());
    bank.useDiff2 = c.useDiff2;
    bank.useDiff3 = c.useDiff3;
    w.Step();  // the first frame fills the pools
    EXPECT_EQ(Texts(QuestionManager::availableQuestions_mc), c.mc);
    EXPECT_EQ(Texts(QuestionManager::availableQuestions_fe), c.fe);
  }
}

TEST(QuestionBank, HandsOutTheDrawnPositionOfTheCurrentTypeAndRemovesIt) {
  TestWorld w;
  QuestionManager& bank = AddBank(w.world());
  w.Step();
  // The queued number is the position drawn. With mc1-0, mc1-1 and mc1-2 in the pool, 1 takes
  // mc1-1; the rest close up, so 1 then takes mc1-2 and only mc1-0 is left.
  w.random().QueueInt(1);
  EXPECT_EQ(bank.GetQuestion()->question, "mc1-1");
  w.random().QueueInt(1);
  EXPECT_EQ(bank.GetQuestion()->question, "mc1-2");  // positions moved up
  bank.SetQuestionType(QuestionType::FREE_ENTRY);
  w.random().QueueInt(0);
  EXPECT_EQ(bank.GetQuestion()->question, "fe1-0");
  EXPECT_EQ(Texts(QuestionManager::availableQuestions_mc), (std::vector<std::string>{"mc1-0"}));
  EXPECT_EQ(Texts(QuestionManager::availableQuestions_fe), (std::vector<std::string>{"fe1-1"}));
}

TEST(QuestionBank, NoQuestionRepeatsWithinAMatchButARefillBringsThemBack) {
  TestWorld w;
  QuestionManager& bank = AddBank(w.world());
  bank.useDiff2 = bank.useDiff3 = true;
  w.Step();
  std::multiset<std::string> asked;
  for (int i = 0; i < 7; ++i) asked.insert(bank.GetQuestion()->question);
  EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), 7u);
  bank.InitQuestions();
  EXPECT_EQ(QuestionManager::availableQuestions_mc.size(), 7u);
}

TEST(QuestionBank, AQuestionListedTwiceCanBeAskedTwice) {
  TestWorld w;
  QuestionManager& bank = AddBank(w.world());
  const QuestionRef twice = Q("twice");
  // One shared question in two places fills two slots of the pool, since slots and not questions
  // are used up.
  bank.questions_mc_diff1 = {twice, twice};
  w.Step();
  EXPECT_EQ(bank.GetQuestion(), twice);
  EXPECT_EQ(bank.GetQuestion(), twice);
}

TEST(QuestionBank, AnEmptyPoolGivesNoQuestionAndWarnsOncePerMatch) {
  TestWorld w;
  QuestionManager& bank = AddBank(w.world());
  bank.questions_mc_diff1 = {Q("only")};
  w.Step();
  ASSERT_NE(bank.GetQuestion(), nullptr);
  // Drops what was logged so far, so the counts below hold only the empty-pool warnings: 1 in this
  // match, 2 after the next.
  w.log().Clear();
  EXPECT_EQ(bank.GetQuestion(), nullptr);
  EXPECT_EQ(bank.GetQuestion(), nullptr);
  EXPECT_EQ(w.log().Count(LogLevel::Warning), 1);
  platform::Log::EndRound("the first match");  // the log's round ends with its scene
  bank.InitQuestions();  // the next match
  EXPECT_NE(bank.GetQuestion(), nullptr);
  EXPECT_EQ(bank.GetQuestion(), nullptr);
  EXPECT_EQ(w.log().Count(LogLevel::Warning), 2);
}

TEST(QuestionBank, ALevelAskingOnlyEasyQuestionsDrawsThemFromTheOnePoolAndFallsBackToHarderOnes) {
  TestWorld w;
  QuestionManager& bank = AddBank(w.world());
  bank.useDiff2 = bank.useDiff3 = true;
  for (auto* list : {&bank.questions_mc_diff2, &bank.questions_mc_diff3})
    for (QuestionRef& q : *list) {
      // A copy is made and put in place of the original, so the change of difficulty stays within
      // the list at hand.
      auto harder = std::make_shared<Question>(*q);
      harder->difficulty = list == &bank.questions_mc_diff2 ? 2 : 3;
      q = harder;
    }
  // A question's own difficulty counts, whichever list it sits in.
  bank.questions_mc_diff3.push_back(Q("easy in list 3"));
  w.Step();  // pool: mc1-0 mc1-1 mc1-2 mc2-0 mc2-1 mc3-0 mc3-1 "easy in list 3"

  bank.SetHardestDifficulty(2);
  w.random().QueueInt(3);  // the fourth of the six easy enough: mc2-0
  EXPECT_EQ(bank.GetQuestion()->question, "mc2-0");
  bank.SetHardestDifficulty(1);
  std::set<std::string> asked;
  // Of eight questions mc2-0 is gone and four are easy. Once these are drawn, mc2-1, mc3-0 and
  // mc3-1 are left; the two calls after that take harder ones, which leaves one in the pool.
  for (int i = 0; i < 4; ++i) asked.insert(bank.GetQuestion()->question);
  EXPECT_EQ(asked, (std::set<std::string>{"mc1-0", "mc1-1", "mc1-2", "easy in list 3"}));
  EXPECT_EQ(w.log().Count(LogLevel::Warning), 0);
  // None easy enough left: a harder one rather than none, said once until the next refill.
  EXPECT_GT(bank.GetQuestion()->difficulty, 1);
  EXPECT_NE(bank.GetQuestion(), nullptr);
  EXPECT_EQ(w.log().Count(LogLevel::Warning), 1);
  EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Warning, "difficulty 1 or easier left"));
  ASSERT_EQ(QuestionManager::availableQuestions_mc.size(), 1u);
  const std::string neverAsked = QuestionManager::availableQuestions_mc[0]->question;
  // Every difficulty again, in the next match: the one never asked comes first, then the others from the
  // one asked longest ago.
  bank.InitQuestions();
  bank.SetHardestDifficulty(QuestionManager::hardestAuthoredDifficulty);
  EXPECT_EQ(bank.GetQuestion()->question, neverAsked);
  EXPECT_EQ(bank.GetQuestion()->question, "mc2-0");
}

TEST(QuestionBank, AsksWhatThePlayerWasNotAskedFirstAcrossMatchesAndRestartsThenTheOldestFirst) {
  TestWorld w(Register);
  ASSERT_TRUE(w.LoadScene("Menu"));
  w.Step();  // the multiple-choice pool: mc1-0 mc1-1 mc1-2
  std::vector<std::string> order;
  for (int i = 0; i < 2; ++i) order.push_back(QuestionManager::Instance->GetQuestion()->question);
  QuestionManager::Instance->InitQuestions();  // the next match
  // Two of the three are already asked, so the third must come whatever position is drawn.
  w.random().QueueInt(0);
  order.push_back(QuestionManager::Instance->GetQuestion()->question);
  EXPECT_EQ(std::set<std::string>(order.begin(), order.end()), (std::set<std::string>{"mc1-0", "mc1-1", "mc1-2"}));
  // Saved when the next level starts, not at every question.
  EXPECT_EQ(w.prefs().GetString("QuestionManager.AskedQuestions", "").size(), 2 * quizdown::AskedQuestions::charsPerId);
  // Choosing the type marks the start of a level, and this call writes the third id.
  QuestionManager::Instance->SetQuestionType(QuestionType::MULTI_CHOICE);
  EXPECT_EQ(w.prefs().GetString("QuestionManager.AskedQuestions", "").size(), 3 * quizdown::AskedQuestions::charsPerId);

  w.Restart();
  ASSERT_TRUE(w.LoadScene("Menu"));
  w.Step();
  // Every question of the pool was asked: it starts over with the one asked longest ago, whatever is drawn.
  for (const std::string& expected : order) {
    // Position 2 is the last of a full pool, so getting the questions in the order they were asked
    // shows that age outranks the draw.
    w.random().QueueInt(2);
    EXPECT_EQ(QuestionManager::Instance->GetQuestion()->question, expected);
  }
  EXPECT_EQ(QuestionManager::Instance->GetQuestion(), nullptr);  // the match's own rule stands
  EXPECT_EQ(QuestionManager::Instance->askedThisMatch().size(), 3u);
}

TEST(QuestionBank, AnOpponentsQuestionIsNotRememberedAndLeavesTheFreshOnesToThePlayer) {
  TestWorld w(Register);
  ASSERT_TRUE(w.LoadScene("Menu"));
  w.Step();
  QuestionManager& bank = *QuestionManager::Instance;
  const std::string first = bank.GetQuestion()->question;
  bank.InitQuestions();
  // The opponent is given a question the player has already seen, so a new one is not spent. With
  // none of those left the next draw is a new one, yet it is not entered in the list, which keeps
  // its size of 1.
  w.random().QueueInt(0);
  EXPECT_EQ(bank.GetOpponentQuestion()->question, first);  // the one the player has seen
  const QuestionRef opponents = bank.GetOpponentQuestion();  // none seen left: any
  EXPECT_FALSE(bank.asked().WasAsked(quizdown::AskedQuestions::IdOf(opponents->question)));
  EXPECT_EQ(bank.asked().size(), 1u);
}

TEST(QuestionBank, ADamagedListOfAskedQuestionsIsForgottenWithAWarning) {
  // The first value is not a multiple of six characters, the second has the right length but a
  // character that is not accepted, and the third reads as the same id twice. Each of them makes
  // the bank throw away the whole list.
  for (const char* damaged : {"abc", "AAAAA!", "AAAAAAAAAAAA"}) {  // cut short, a stray character, an id twice
    TestWorld w(Register);
    w.prefs().SetString("QuestionManager.AskedQuestions", damaged);
    ASSERT_TRUE(w.LoadScene("Menu"));
    w.Step();
    EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Warning, "questions asked")) << damaged;
    EXPECT_EQ(QuestionManager::Instance->asked().size(), 0u) << damaged;
    ASSERT_NE(QuestionManager::Instance->GetQuestion(), nullptr);
    w.Restart();  // quitting saves what was asked
    EXPECT_EQ(w.prefs().GetString("QuestionManager.AskedQuestions", "").size(), quizdown::AskedQuestions::charsPerId);
  }
}

TEST(AskedQuestions, KeepsTheOrderAskedInSixCharactersAnIdAndForgetsTheOldestPastItsCapacity) {
  using quizdown::AskedQuestions;
  EXPECT_EQ(AskedQuestions::IdOf("What is 7 x 8?"), AskedQuestions::IdOf(std::string("What is 7 x 8?")));
  EXPECT_NE(AskedQuestions::IdOf("What is 7 x 8?"), AskedQuestions::IdOf("What is 8 x 7?"));
  AskedQuestions asked;
  // Remembering 5 again moves it to the end, so the order is 0xFFFFFFFF, 0, 5 and three ids take
  // 18 characters. The largest id and 0 are the two ends of the 32-bit range.
  for (std::uint32_t id : {5u, 0xFFFFFFFFu, 0u, 5u}) asked.Remember(id);  // 5 again: now the newest
  const std::string encoded = asked.Encode();
  EXPECT_EQ(encoded.size(), 3 * AskedQuestions::charsPerId);
  AskedQuestions back;
  ASSERT_TRUE(back.Decode(encoded));
  EXPECT_EQ(back.Encode(), encoded);
  EXPECT_LT(back.AskedAt(0xFFFFFFFFu), back.AskedAt(0));
  EXPECT_LT(back.AskedAt(0), back.AskedAt(5));
  // Six characters have room for more than 32 bits, so a large first character gives a number no
  // id can have. The refusal also empties the list.
  EXPECT_FALSE(back.Decode("_" + encoded.substr(1)));  // past 32 bits
  EXPECT_EQ(back.size(), 0u);

  // Adds one id more than fits, starting at 10 to keep clear of 0 and 5. With the three already
  // there, four are too many: 0xFFFFFFFF, 0, 5 and then 10 are dropped, and 11 becomes the oldest.
  for (std::uint32_t id = 0; id <= AskedQuestions::capacity; ++id) asked.Remember(id + 10);
  EXPECT_EQ(asked.size(), AskedQuestions::capacity);
  EXPECT_FALSE(asked.WasAsked(10));
  EXPECT_TRUE(asked.WasAsked(11));
  EXPECT_EQ(asked.Encode().size(), AskedQuestions::maxEncodedLength);
}

// A segment as the dash course lays it out: doors in order, each showing an answer.
struct FakeDoor {
  std::string label;
  const std::string& ShownAnswer() const { return label; }
};
// The door functions work on this much: a doors list in course order whose entries can be followed
// to ShownAnswer.
struct FakeSegment {
  std::vector<FakeDoor*> doors;
};

TEST(QuestionBankDoors, GoodDoorIsTheFirstShowingTheRightAnswer) {
  TestWorld w;
  QuestionManager& bank = AddBank(w.world());
  const auto q = Q("q", {"A", "B", "C", "D"});
  FakeDoor b{"B"}, a1{"A"}, a2{"A"};
  EXPECT_EQ(bank.GetGoodDoor(FakeSegment{{&b, &a1, &a2}}, *q), &a1);
  EXPECT_EQ(bank.GetGoodDoor(FakeSegment{{&b}}, *q), nullptr);
  FakeDoor lower{"a"};
  EXPECT_EQ(bank.GetGoodDoor(FakeSegment{{&lower}}, *q), nullptr);  // picked answers compare exactly
}

TEST(QuestionBankDoors, BadDoorRedrawsPastRightDoorsAndNeverReturnsOne) {
  TestWorld w;
  QuestionManager& bank = AddBank(w.world());
  const auto q = Q("q", {"A", "B", "C", "D"});
  FakeDoor a{"A"}, b{"B"}, c{"C"};
  const FakeSegment segment{{&a, &b, &c}};
  w.random().QueueInt(0);  // A: right, drop it; candidates are now B, C
  w.random().QueueInt(1);  // C
  EXPECT_EQ(bank.GetBadDoor(segment, *q), &c);
  w.random().QueueInt(1);
  EXPECT_EQ(bank.GetBadDoor(segment, *q), &b);

  // With one wrong door, every draw ends on it.
  const FakeSegment two{{&a, &b}};
  // A draw of A drops it and leaves B alone, so the outcome does not depend on the random source.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(bank.GetBadDoor(two, *q), &b);
}

TEST(QuestionBankDoors, BadDoorOnASegmentOfOnlyRightDoorsIsNone) {
  TestWorld w;
  QuestionManager& bank = AddBank(w.world());
  const auto q = Q("q", {"A", "B", "C", "D"});
  FakeDoor a1{"A"}, a2{"A"};
  EXPECT_EQ(bank.GetBadDoor(FakeSegment{{&a1, &a2}}, *q), nullptr);
  EXPECT_EQ(bank.GetBadDoor(FakeSegment{{}}, *q), nullptr);
  EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Warning, "No door of the segment shows a wrong answer"));
}

TEST(QuestionBankDoors, DoorsHeldByRefSkipDestroyedOnes) {
  struct DoorComponent : platform::Component {
    std::string label;
    const std::string& ShownAnswer() const { return label; }
  };
  struct RefSegment {
    std::vector<platform::Ref<DoorComponent>> doors;
  };
  TestWorld w;
  QuestionManager& bank = AddBank(w.world());
  const auto q = Q("q", {"A", "B", "C", "D"});
  auto& right = w->CreateObject("right").AddComponent<DoorComponent>();
  right.label = "A";
  auto& gone = w->CreateObject("gone").AddComponent<DoorComponent>();
  gone.label = "B";
  auto& wrong = w->CreateObject("wrong").AddComponent<DoorComponent>();
  wrong.label = "C";
  // The segment keeps all three refs, so the destroyed one is still in the list when it is
  // searched. Its answer B would count as a wrong door, and ten unqueued draws would be likely to
  // land on it if it were not skipped.
  RefSegment segment{{&right, &gone, &wrong}};
  w->Destroy(gone.gameObject());
  EXPECT_EQ(bank.GetGoodDoor(segment, *q).Get(), &right);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bank.GetBadDoor(segment, *q).Get(), &wrong);
}

}  // namespace
