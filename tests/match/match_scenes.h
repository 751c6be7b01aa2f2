#pragma once
// Level scenes for the match-flow tests: the shared level parts around a scripted level kind that reports
// its end by itself, a menu with the long-lived managers, and a course segment template.
#include <map>
#include <string>
#include <vector>

#include "match/ai_manager.h"
#include "match/course_segment.h"
#include "match/end_game_panel.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "match/level_kind.h"
#include "match/level_manager.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "progression/quest_manager.h"
#include "questions/question_manager.h"
#include "scenes/level_scene_base.h"

namespace match_test {

using quizdown::LevelType;

// How the scripted level plays.
struct LevelScript {
  LevelType type = LevelType::DASH;
  bool tutorial = false;
  float endAfter = 0.1f;  // game seconds after its start at which it reports its end; < 0: never by itself
  platform::Vec3 player{0, 0, 10};
  std::vector<platform::Vec3> ais{{0, 0, 5}, {0, 0, 4}};
  bool playerWins = true;  // trap door: the player stood on the right door
  int windUpPosition = 0;
  int questions = 3;
};

// A level kind whose contestants are bare objects the test may move.
class ScriptedKind : public quizdown::LevelKind {
 public:
  LevelScript script;
  platform::Ref<platform::Transform> playerBody;
  std::vector<platform::Ref<platform::Transform>> aiBodies;
  std::vector<std::string> calls;
  std::vector<quizdown::RoundOutcome> outcomes;

  LevelType levelType() const override { return script.type; }
  void StartLevel() override {
    calls.push_back("StartLevel");
    if (script.endAfter >= 0) Invoke("ReportEnd", script.endAfter, [this] { ReportEnd(); });
  }
  void OnVictory() override { calls.push_back("OnVictory"); }
  void OnRoundSettled(const quizdown::RoundOutcome& outcome) override {
    calls.push_back("OnRoundSettled");
    outcomes.push_back(outcome);
  }
  std::optional<platform::Vec3> PlayerPosition() const override {
    if (!playerBody) return std::nullopt;
    return playerBody->position();
  }
  std::vector<platform::Vec3> AiPositions() const override {
    std::vector<platform::Vec3> out;
    for (const auto& ai : aiBodies)
      if (ai) out.push_back(ai->position());
    return out;
  }

  // What the kind's own controller would call at the end of its round.
  void ReportEnd() {
    quizdown::GameManager& director = *quizdown::GameManager::Instance;
    switch (script.type) {
      case LevelType::DASH: director.OnDashLevelEnded(); break;
      case LevelType::GAPJUMP: director.OnGapJumpLevelEnded(); break;
      case LevelType::TRAPDOOR:
        if (script.playerWins)
          director.Victory();
        else
          director.Defeat();
        director.OnTrapDoorLevelEnded();
        break;
      case LevelType::WINDUP: director.OnWindUpLevelEnded(script.windUpPosition == 0, script.windUpPosition); break;
      case LevelType::RAPIDFIRE: director.OnRapidFireLevelEnded(); break;
    }
  }
};

class TestSegment : public quizdown::CourseSegment {
 public:
  float length = 10;
  int jumpLandHitboxesOff = 0;
  int roundsLost = 0;
  float SegmentLength() const override { return length; }
  void DeactivateJumpLandHitbox() override { ++jumpLandHitboxesOff; }
  void OnRoundLost() override { ++roundsLost; }
};

// The script of every level scene built from now on, by scene name (the default for names not listed).
inline LevelScript& DefaultScript() {
  static LevelScript script;
  return script;
}
inline std::map<std::string, LevelScript>& Scripts() {
  static std::map<std::string, LevelScript> scripts;
  return scripts;
}

// The sequencer's scene data for the menu scene.
struct SequencerData {
  int roundsPerMatch = 4;
  std::vector<std::string> nonFinal;
  std::vector<std::string> final;
  std::vector<std::string> fixed;
};
inline SequencerData& Sequencer() {
  static SequencerData data;
  return data;
}

// The quest pool of the menu scene.
struct QuestDef {
  std::string title;
  quizdown::Quest::Unit unit;
  int quota = 100;
  bool isSingleGame = false;
};
inline std::vector<QuestDef>& QuestPool() {
  static std::vector<QuestDef> pool;
  return pool;
}

// Resets every process-wide value the match flow keeps, as a fresh process would have them.
inline void ResetMatchState() {
  quizdown::LevelManager::IsPlayingMatch = false;
  quizdown::LevelManager::CurrentRoundIndex = 0;
  quizdown::LevelManager::PlayersLeft = 0;
  quizdown::LevelManager::IsFinalRound = false;
  quizdown::DIP::Stats::totalMatchVictories = 0;
  DefaultScript() = LevelScript{};
  Scripts().clear();
  Sequencer() = SequencerData{};
  QuestPool().clear();
}

inline ScriptedKind& BuildScriptedLevel(platform::World& w, const LevelScript& script) {
  auto& kind = w.CreateObject("Round").AddComponent<ScriptedKind>();
  kind.script = script;
  kind.playerBody = &w.CreateObject("Player").transform();
  kind.playerBody->SetPosition(script.player);
  for (size_t i = 0; i < script.ais.size(); ++i) {
    platform::Transform& ai = w.CreateObject("AI " + std::to_string(i)).transform();
    ai.SetPosition(script.ais[i]);
    kind.aiBodies.push_back(&ai);
  }
  scenes::LevelSceneSetup setup;
  setup.levelType = script.type;
  setup.levelKind = &kind;
  setup.howManyQuestionsPerRound = script.questions;
  setup.withTutorial = script.tutorial;
  setup.cameraTarget = kind.playerBody;
  setup.dashSegmentPrefab_2Doors = {"Segment 2"};
  setup.dashSegmentPrefab_3Doors = {"Segment 3"};
  setup.dashSegmentPrefab_4Doors = {"Segment 4"};
  setup.dashFinishPrefab = {"Finish"};
  setup.gapJumpSegmentPrefab = {"Gap Segment"};
  setup.gapJumpFinishPrefab = {"Finish"};
  scenes::BuildLevelSceneBase(w, setup);
  return kind;
}

// Lengths of the segment templates.
inline constexpr float kLength2 = 10.5f, kLength3 = 12.25f, kLength4 = 14.0f, kGapLength = 15.6f;

// Registers "Menu", the course templates and a scripted level scene for every name.
inline void RegisterMatchScenes(platform::World& world, const std::vector<std::string>& levelNames) {
  auto segment = [&world](const char* name, float length) {
    world.registry().AddTemplate(name, [length](platform::GameObject& root) {
      root.AddComponent<TestSegment>().length = length;
    });
  };
  segment("Segment 2", kLength2);
  segment("Segment 3", kLength3);
  segment("Segment 4", kLength4);
  segment("Gap Segment", kGapLength);
  world.registry().AddTemplate("Finish", [](platform::GameObject&) {});

  world.registry().AddScene("Menu", [](platform::World& w) {
    auto& sequencer = w.CreateObject("Level Manager").AddComponent<quizdown::LevelManager>();
    const SequencerData& data = Sequencer();
    sequencer.roundsPerMatch = data.roundsPerMatch;
    sequencer.menuSceneName = "Menu";
    sequencer.allNonFinalLevelSceneNames = data.nonFinal;
    sequencer.allFinalLevelSceneNames = data.final;
    sequencer.firstSessionLevelSequence = data.fixed;
    auto& quests = w.CreateObject("Quests").AddComponent<quizdown::QuestManager>();
    for (const QuestDef& def : QuestPool()) {
      auto q = std::make_shared<quizdown::Quest>();
      q->index = static_cast<int>(quests.allQuests.size());
      q->title = def.title;
      q->unit = def.unit;
      q->quota = def.quota;
      q->isSingleGame = def.isSingleGame;
      quests.allQuests.push_back(q);
    }
    w.CreateObject("Questions").AddComponent<quizdown::QuestionManager>();
    w.CreateObject("AI Names").AddComponent<quizdown::AiManager>().allUsernames = {"Ann", "Bo", "Cy", "Di", "Ed"};
  });
  for (const std::string& name : levelNames)
    world.registry().AddScene(name, [name](platform::World& w) {
      const auto it = Scripts().find(name);
      BuildScriptedLevel(w, it == Scripts().end() ? DefaultScript() : it->second);
    });
}

inline ScriptedKind& Kind(platform::World& w) { return *w.FindObjectOfType<ScriptedKind>(); }
inline quizdown::GameManager& Director() { return *quizdown::GameManager::Instance; }
inline quizdown::GameUi& Ui() { return *quizdown::GameUi::Instance; }

// The end panel's next button once it has popped in fully; null before.
inline platform::Button* PoppedNextButton() {
  quizdown::GameUi* ui = quizdown::GameUi::Instance.Get();
  if (!ui || !ui->endGamePanel || !ui->endGamePanel->activeSelf() || !ui->endPanel) return nullptr;
  platform::Transform* next = ui->endPanel->bNext.Get();
  if (!next || next->localScale() != platform::Vec3(1)) return nullptr;
  return next->gameObject().GetComponent<platform::Button>();
}

}  // namespace match_test
