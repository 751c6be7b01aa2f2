// The dial's spots on the real scene, as the renderer would draw them: the longest answers in the bank
// stay on their spots, the spots' letters stand apart from the answers, white answers keep their contrast
// on every spot colour, and a turned phone keeps the board's text at its portrait size and its dial
// turning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/question_loader.h"
#include "levels/windup/wind_up_behavior.h"
#include "levels/windup/wind_up_question_board_behavior.h"
#include "menu/country_manager.h"
#include "platform/camera/camera.h"
#include "platform/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "render/drawn_list.h"
#include "render/renderer.h"
#include "scenes/scene_catalog.h"
#include "scenes/windup_scenes.h"
#include "state/dip.h"
#include "support/test_world.h"

namespace {

using platform::Rect;
using platform::Vec2;
using platform::Vec3;
using quizdown::WindUpBehavior;
using quizdown::WindUpQuestionBoardBehavior;

const char* const kSpots[] = {"A", "B", "C", "D"};
constexpr float kSlack = 4;  // canvas units: rims touching

// WCAG 2 relative luminance and contrast ratio.
double Luminance(platform::Color c) {
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double Contrast(platform::Color a, platform::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack && inner.max.x <= outer.max.x + kSlack &&
         inner.max.y <= outer.max.y + kSlack;
}
bool Apart(const Rect& a, const Rect& b) {
  return a.max.x <= b.min.x + kSlack || b.max.x <= a.min.x + kSlack || a.max.y <= b.min.y + kSlack || b.max.y <= a.min.y + kSlack;
}

// The real wind-up scene on a phone, its tutorial seen, run on until its first question has popped in.
class WindUpDial : public ::testing::Test {
 protected:
  void SetUp() override {
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
    w->ui().safeAreaInset = {};
    w.prefs().SetInt(quizdown::PrefKeys::ppTutorialHasSeen[static_cast<size_t>(quizdown::LevelType::WINDUP)].name, 3);
    ASSERT_TRUE(renderer.InitForListing(w->content()));
  }

  void Open(Vec2 screen) {
    w->SetScreenSize(screen);
    ASSERT_TRUE(w.LoadScene(scenes::kWindUp8Scene));
    ASSERT_TRUE(w.StepUntil([] { return WindUpBehavior::Instance && WindUpBehavior::Instance->questionBoard->isShowing; }, 600));
    w.StepSeconds(0.6);
    board = WindUpBehavior::Instance->questionBoard.Get();
  }

  void ShowAnswers(const std::vector<std::string>& answers) {
    for (size_t i = 0; i < 4; ++i) board->answerTexts[i]->SetPlainText(answers[i]);
    w.Step();
    renderer.ListDrawn(w.world(), w->screenSize(), drawn);
  }

  const render::DrawnElement& Drawn(const platform::WorldText* text) {
    const render::DrawnElement* e = drawn.Find(render::DrawnKind::Label, text);
    EXPECT_NE(e, nullptr) << text->gameObject().name();
    static const render::DrawnElement kNone;
    return e ? *e : kNone;
  }

  // Where a shape of the board is seen, in canvas units: the bounds of its unit box's corners on screen.
  Rect Seen(const std::string& shape) {
    platform::GameObject* go = w->FindObject(shape);
    EXPECT_NE(go, nullptr) << shape;
    Rect r{Vec2(1e9f), Vec2(-1e9f)};
    if (!go) return r;
    platform::Camera* camera = platform::Camera::Main(w.world());
    const float scale = platform::CanvasScale(w.world());
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
      const Vec2 p = camera->WorldToScreenPoint(go->transform().TransformPoint(local)) / scale;
      r.min = glm::min(r.min, p);
      r.max = glm::max(r.max, p);
    }
    return r;
  }

  platform::MeshRenderer* Shape(const std::string& name) {
    platform::GameObject* go = w->FindObject(name);
    return go ? go->GetComponent<platform::MeshRenderer>() : nullptr;
  }

  platform::WorldText* Letter(int spot) {
    platform::GameObject* go = w->FindObject(std::string("Letter ") + kSpots[spot]);
    return go ? go->GetComponent<platform::WorldText>() : nullptr;
  }

  testing_support::TestWorld w{scenes::RegisterAll};
  render::Renderer renderer;
  render::DrawnList drawn;
  WindUpQuestionBoardBehavior* board = nullptr;
};

// The longest answer in the bank, and the one with the longest word, on every spot at once: each stays on
// its own pad, clear of its neighbours and of the letters, and readable on a portrait phone.
TEST_F(WindUpDial, TheLongestAnswersInTheBankStayOnTheirSpots) {
  Open({540, 960});
  const quizdown::QuestionLoad bank = quizdown::LoadQuestions(w->content());
  std::string longest, longestWord;
  size_t word = 0;
  for (const auto* list : {&bank.lists.questions_mc_diff1, &bank.lists.questions_mc_diff2, &bank.lists.questions_mc_diff3})
    for (const auto& question : *list)
      for (const std::string& answer : question->answers) {
        if (answer.size() > longest.size()) longest = answer;
        size_t run = 0;
        for (const char c : answer) {
          run = c == ' ' ? 0 : run + 1;
          if (run > word) {
            word = run;
            longestWord = answer;
          }
        }
      }
  ASSERT_GE(longest.size(), 24u);
  for (const std::string& answer : {longest, longestWord, std::string("Central African Republic")}) {
    SCOPED_TRACE(answer);
    ShowAnswers({answer, answer, answer, answer});
    for (int spot = 0; spot < 4; ++spot) {
      SCOPED_TRACE(kSpots[spot]);
      const render::DrawnElement& shown = Drawn(board->answerTexts[static_cast<size_t>(spot)].Get());
      EXPECT_TRUE(Inside(shown.box, Seen(std::string("Tile ") + kSpots[spot])));
      EXPECT_GE(shown.textSize, 36);
      for (int other = 0; other < 4; ++other) {
        EXPECT_TRUE(Apart(shown.box, Drawn(Letter(other)).box)) << "on letter " << kSpots[other];
        if (other != spot)
          EXPECT_TRUE(Apart(shown.box, Drawn(board->answerTexts[static_cast<size_t>(other)].Get()).box))
              << "on answer " << kSpots[other];
      }
    }
  }
}

// Answers that are letters themselves, each another spot's: the spots' own letters are smaller, dark
// where the answers are white, on chips of their spot's colour, and never touch an answer.
TEST_F(WindUpDial, TheSpotsLettersNeverReadAsAnswers) {
  Open({540, 960});
  ShowAnswers({"C", "D", "A", "B"});
  for (int spot = 0; spot < 4; ++spot) {
    SCOPED_TRACE(kSpots[spot]);
    platform::WorldText* letter = Letter(spot);
    ASSERT_NE(letter, nullptr);
    const platform::WorldText& answer = *board->answerTexts[static_cast<size_t>(spot)];
    EXPECT_LT(Luminance(letter->color), Luminance(answer.color) / 4);
    EXPECT_LT(Drawn(letter).textSize, 0.8f * Drawn(&answer).textSize);
    EXPECT_TRUE(Inside(Drawn(letter).box, Seen(std::string("Chip ") + kSpots[spot])));
    const auto* chip = Shape(std::string("Chip ") + kSpots[spot]);
    const auto* tile = Shape(std::string("Tile ") + kSpots[spot]);
    ASSERT_TRUE(chip && tile);
    EXPECT_EQ(chip->material().color, tile->material().color);
    for (int other = 0; other < 4; ++other)
      EXPECT_TRUE(Apart(Drawn(letter).box, Drawn(board->answerTexts[static_cast<size_t>(other)].Get()).box)) << kSpots[other];
  }
}

// The answers are white; every spot's colour, as the scene paints it, gives them a contrast of 4.5:1.
TEST_F(WindUpDial, WhiteAnswersReadOnEverySpotColour) {
  Open({540, 960});
  for (int spot = 0; spot < 4; ++spot) {
    const auto* tile = Shape(std::string("Tile ") + kSpots[spot]);
    ASSERT_NE(tile, nullptr);
    EXPECT_GE(Contrast(tile->material().color, board->answerTexts[static_cast<size_t>(spot)]->color), 4.5) << kSpots[spot];
  }
}

struct TurnedPhone {
  Vec2 landscape, portrait;  // the same phone turned, CSS pixels
};

class WindUpTurnedPhone : public WindUpDial, public ::testing::WithParamInterface<TurnedPhone> {
 protected:
  // The board's texts' sizes, in canvas units of a portrait phone of the screen's short side, as the
  // layout check measures them.
  std::vector<float> Sizes() {
    ShowAnswers({"Stockholm", "Copenhagen", "Oslo", "Bergen"});
    const Vec2 screen = drawn.canvas * drawn.pixelsPerUnit;
    const float perUnit = drawn.pixelsPerUnit / (std::min(screen.x, screen.y) / 1080.0f);
    std::vector<float> sizes;
    for (const auto& text : board->answerTexts) sizes.push_back(Drawn(text.Get()).textSize * perUnit);
    sizes.push_back(Drawn(board->tQuestion.Get()).textSize * perUnit);
    return sizes;
  }
};

TEST_P(WindUpTurnedPhone, KeepsTheBoardsTextAtItsPortraitSize) {
  Open(GetParam().portrait);
  const std::vector<float> upright = Sizes();
  w->SetScreenSize(GetParam().landscape);
  w.Step(2);
  const std::vector<float> turned = Sizes();
  for (size_t i = 0; i < upright.size(); ++i) {
    SCOPED_TRACE(i < 4 ? std::string("answer ") + kSpots[i] : std::string("question"));
    EXPECT_GE(turned[i], 36);
    EXPECT_GE(turned[i], upright[i] * 0.99f);  // within rounding of the perspective
  }
}

// Turned, the dial still follows a finger dragged round it, and the right spot is judged right.
TEST_P(WindUpTurnedPhone, TheDialStillTurnsToTheRightAnswer) {
  Open(GetParam().landscape);
  platform::Camera* camera = platform::Camera::Main(w.world());
  const Vec3 centre = board->arrowParent->position();
  auto at = [&](float yaw) {
    const float r = yaw * 3.14159265f / 180.0f;
    return camera->WorldToScreenPoint(centre + Vec3(std::sin(r), 0, std::cos(r)) * 1.2f);
  };
  const Vec3 right = board->answerTexts[static_cast<size_t>(board->currentCorrectAnswerIndex)]->transform().position();
  const float target = std::atan2(right.x - centre.x, right.z - centre.z) * 180.0f / 3.14159265f;
  w.PointerDown(at(0));
  w.Step();
  for (int i = 1; i <= 20; ++i) {
    w.PointerMove(at(target * static_cast<float>(i) / 20));
    w.Step();
  }
  w.Step(3);
  w.PointerUp(at(target));
  w.Step();
  EXPECT_FALSE(board->canCheckAnswer) << "the right answer was not taken";
}

INSTANTIATE_TEST_SUITE_P(Phones, WindUpTurnedPhone,
                         ::testing::Values(TurnedPhone{{960, 540}, {540, 960}}, TurnedPhone{{844, 390}, {390, 844}}));

}  // namespace
