// The object model's kept answers: active state, components by kind in the world and on an object, and
// which per-frame hooks run. Each must follow every change that could make it stale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "support/test_world.h"

namespace {

using platform::Component;
using platform::GameObject;
using testing_support::TestWorld;

struct Base : Component {
  int id = 0;
};
struct Derived : Base {};
struct Other : Component {};

std::vector<int> Ids(const std::vector<Base*>& found) {
  std::vector<int> ids;
  for (const Base* b : found) ids.push_back(b->id);
  return ids;
}

TEST(ActiveInHierarchy, FollowsSwitchesReparentingAndDestruction) {
  TestWorld w;
  GameObject& root = w->CreateObject("Root");
  GameObject& middle = w->CreateObject("Middle", &root.transform());
  GameObject& leaf = w->CreateObject("Leaf", &middle.transform());
  GameObject& elsewhere = w->CreateObject("Elsewhere");
  const auto states = [&] {
    return std::vector<bool>{root.activeInHierarchy(), middle.activeInHierarchy(), leaf.activeInHierarchy()};
  };
  using States = std::vector<bool>;
  EXPECT_EQ(states(), (States{true, true, true}));

  root.SetActive(false);
  EXPECT_EQ(states(), (States{false, false, false}));
  middle.SetActive(false);  // switched off under a switched-off parent
  root.SetActive(true);
  EXPECT_EQ(states(), (States{true, false, false}));
  middle.SetActive(true);
  EXPECT_EQ(states(), (States{true, true, true}));

  elsewhere.SetActive(false);
  middle.transform().SetParent(&elsewhere.transform());  // moved under an inactive object
  EXPECT_EQ(states(), (States{true, false, false}));
  middle.transform().SetParent(nullptr);
  EXPECT_EQ(states(), (States{true, true, true}));

  w->Destroy(middle);
  EXPECT_FALSE(middle.activeInHierarchy());
  EXPECT_FALSE(leaf.activeInHierarchy());
  EXPECT_TRUE(root.activeInHierarchy());
}

TEST(FindObjectsOfType, IndexFollowsCreationDestructionAndActivation) {
  TestWorld w;
  GameObject& first = w->CreateObject("First");
  first.AddComponent<Base>().id = 1;
  const auto add = [&](auto& component, int id) -> GameObject& {
    component.id = id;
    return component.gameObject();
  };
  GameObject& second = add(w->CreateObject("Second").AddComponent<Derived>(), 2);
  w->CreateObject("Unrelated").AddComponent<Other>();
  EXPECT_EQ(Ids(w->FindObjectsOfType<Base>()), (std::vector<int>{1, 2}));  // derived kinds too, in creation order
  ASSERT_EQ(w->FindObjectsOfType<Derived>().size(), 1u);                  // the index of Derived starts here

  add(w->CreateObject("Third").AddComponent<Derived>(), 3);  // made after both kinds were indexed
  GameObject& fourth = add(w->CreateObject("Fourth").AddComponent<Base>(), 4);
  EXPECT_EQ(Ids(w->FindObjectsOfType<Base>()), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(w->FindObjectsOfType<Derived>().size(), 2u);

  fourth.SetActive(false);
  EXPECT_EQ(Ids(w->FindObjectsOfType<Base>()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Ids(w->FindObjectsOfType<Base>(true)), (std::vector<int>{1, 2, 3, 4}));

  w->Destroy(second);  // gone at once, before the end of the frame frees it
  EXPECT_EQ(Ids(w->FindObjectsOfType<Base>(true)), (std::vector<int>{1, 3, 4}));
  w.Step();
  EXPECT_EQ(Ids(w->FindObjectsOfType<Base>(true)), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(w->FindObjectOfType<Derived>()->id, 3);
  EXPECT_EQ(w->FindObjectOfType<Other>(), w->FindObjectsOfType<Other>().front());
}

TEST(GetComponent, RemembersAnswersUntilTheComponentsChange) {
  TestWorld w;
  GameObject& go = w->CreateObject("Go");
  EXPECT_EQ(go.GetComponent<Base>(), nullptr);  // a remembered miss
  auto& derived = go.AddComponent<Derived>();
  EXPECT_EQ(go.GetComponent<Base>(), &derived);
  auto& base = go.AddComponent<Base>();
  EXPECT_EQ(go.GetComponent<Base>(), &derived);
  w->Destroy(derived);
  EXPECT_EQ(go.GetComponent<Base>(), &base);
  EXPECT_EQ(go.GetComponent<Derived>(), nullptr);
}

// The frame calls only the hooks a kind has its own version of, a base's version included.
TEST(FrameHooks, RunForKindsThatHaveThemAndFollowEnabledState) {
  struct Counts {
    int fixed = 0, update = 0, late = 0;
  };
  static Counts counts;
  counts = {};
  struct UpdatesOnly : Component {
    void Update() override { ++counts.update; }
  };
  struct Every : UpdatesOnly {
    void FixedUpdate() override { ++counts.fixed; }
    void LateUpdate() override { ++counts.late; }
  };
  TestWorld w;
  GameObject& go = w->CreateObject("Go");
  go.AddComponent<UpdatesOnly>();
  auto& every = go.AddComponent<Every>();  // updates through its base's version
  w.Step(3, 0.02f);
  EXPECT_EQ(counts.update, 6);
  EXPECT_EQ(counts.fixed, 3);
  EXPECT_EQ(counts.late, 3);
  every.SetEnabled(false);
  w.Step(1, 0.02f);
  EXPECT_EQ(counts.update, 7);
  EXPECT_EQ(counts.late, 3);
}

}  // namespace

namespace {

// World poses and collider boxes are remembered: every change above or on the object must show at once.
TEST(WorldPose, FollowsChangesOfTheObjectItsParentsAndTheBox) {
  TestWorld w;
  GameObject& root = w->CreateObject("Root");
  GameObject& middle = w->CreateObject("Middle", &root.transform());
  GameObject& leaf = w->CreateObject("Leaf", &middle.transform());
  auto& box = leaf.AddComponent<platform::BoxCollider>();
  const auto centre = [&] { return box.bounds().center; };
  EXPECT_EQ(centre(), platform::Vec3(0));

  root.transform().SetPosition({1, 0, 0});
  EXPECT_EQ(centre(), platform::Vec3(1, 0, 0));
  middle.transform().SetLocalPosition({0, 2, 0});
  EXPECT_EQ(leaf.transform().position(), platform::Vec3(1, 2, 0));
  root.transform().SetLocalScale(platform::Vec3(2));
  EXPECT_EQ(centre(), platform::Vec3(1, 4, 0));
  EXPECT_EQ(box.bounds().extents, platform::Vec3(1));
  box.size = {2, 2, 2};
  EXPECT_EQ(box.bounds().extents, platform::Vec3(2));
  box.center = {0, 0, 1};
  EXPECT_EQ(centre(), platform::Vec3(1, 4, 2));

  GameObject& other = w->CreateObject("Other");
  other.transform().SetPosition({0, 0, 10});
  middle.transform().SetParent(&other.transform(), false);  // keeps its local values under a new parent
  EXPECT_EQ(centre(), platform::Vec3(0, 2, 11));
  middle.transform().SetParent(nullptr, false);
  EXPECT_EQ(centre(), platform::Vec3(0, 2, 1));
}

}  // namespace

namespace {

TEST(CompareTag, ByInternedIdAgreesWithTheText) {
  TestWorld w;
  GameObject& go = w->CreateObject("Runner");
  const platform::NameId player = platform::InternName("Player");
  EXPECT_TRUE(go.CompareTag(platform::InternName("Untagged")));
  EXPECT_FALSE(go.CompareTag(player));
  go.SetTag("Player");
  EXPECT_TRUE(go.CompareTag(player));
  EXPECT_TRUE(go.CompareTag(std::string("Player")));
  EXPECT_NE(platform::InternName("AI"), player);
  EXPECT_EQ(platform::InternName(std::string("Play") + "er"), player);
}

}  // namespace
