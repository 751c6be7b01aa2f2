/*
 * Pins down the order in which components are created, started, updated and destroyed, and what
 * outlives a scene load. Recorder components append each hook call to one shared journal, and the
 * tests compare it with the exact sequence expected. Register fills the world's registry with
 * scenes and templates, which are built only when a test loads or spawns them by name. Since the
 * journal is global, each test starts by clearing it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

using platform::Component;
using platform::GameObject;
using platform::Ref;
using platform::World;
using testing_support::TestWorld;

namespace {

std::vector<std::string> journal;

struct Recorder : Component {
  std::string id;
  explicit Recorder(std::string name) : id(std::move(name)) {}
  void Awake() override { journal.push_back(id + ".Awake"); }
  void OnEnable() override { journal.push_back(id + ".OnEnable"); }
  void Start() override { journal.push_back(id + ".Start"); }
  void Update() override { journal.push_back(id + ".Update"); }
  void LateUpdate() override { journal.push_back(id + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(id + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

// Spawns a template during its first frame.
struct Spawner : Component {
  void Start() override {
    journal.push_back("Spawner.Start");
    // Spawning from inside Start adds a component while the frame is already running its
    // first-frame hooks, which is the case under test.
    world().Spawn("Child");
  }
  void Update() override { journal.push_back("Spawner.Update"); }
};

// A long-lived manager: the first copy survives loads, a later copy destroys itself at creation.
struct Manager : Component {
  static Ref<Manager> Instance;
  void Awake() override {
    // A Ref reads empty once its target is destroyed, so a manager left over from a destroyed
    // object does not block a new one.
    if (Instance) {
      world().Destroy(gameObject());
      // Leaving here keeps Instance on the first copy; falling through would point it at an object
      // that is being destroyed.
      return;
    }
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
  }
};
Ref<Manager> Manager::Instance;

// Handed to the TestWorld constructor, so the names exist before a test body runs.
void Register(World& w) {
  w.registry().AddScene("Two", [](World& world) {
    world.CreateObject("A").AddComponent<Recorder>("A");
    world.CreateObject("B").AddComponent<Recorder>("B");
  });
  w.registry().AddTemplate("Child", [](GameObject& root) { root.AddComponent<Recorder>("Child"); });
  w.registry().AddScene("Spawning", [](World& world) { world.CreateObject("S").AddComponent<Spawner>(); });
  w.registry().AddScene("WithManager", [](World& world) {
    world.CreateObject("Manager").AddComponent<Manager>();
    world.CreateObject("Local").AddComponent<Recorder>("Local");
  });
}

class Lifecycle : public ::testing::Test {
 protected:
  // The world is a member and is built before SetUp runs, so anything journaled by then is dropped
  // too.
  void SetUp() override { journal.clear(); }
  TestWorld w{Register};
};

TEST_F(Lifecycle, EveryCreationComesBeforeAnyFirstFrame) {
  ASSERT_TRUE(w.LoadScene("Two"));
  w.Step();
  // Awake and OnEnable run as a pair per component, but Start, Update and LateUpdate each pass
  // over both components before the next hook begins.
  const std::vector<std::string> expected = {"A.Awake",  "A.OnEnable", "B.Awake",    "B.OnEnable",   "A.Start",
                                             "B.Start",  "A.Update",   "B.Update",   "A.LateUpdate", "B.LateUpdate"};
  EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, ComponentSpawnedDuringAFirstFrameStartsBeforeItsFirstUpdate) {
  w.LoadScene("Spawning");
  w.Step();
  const std::vector<std::string> expected = {"Spawner.Start", "Child.Awake", "Child.OnEnable", "Child.Start",
                                             "Spawner.Update"};
  // The child started in the same frame but, created after the update pass began, updates from the next.
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 5), expected);
  // Drops whatever else the first frame wrote, so that the second frame can be compared whole.
  journal.clear();
  w.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"Spawner.Update", "Child.Update", "Child.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
  GameObject& go = w->CreateObject("Hidden");
  // Must come before AddComponent: on an active object the recorder would wake as it is added.
  go.SetActive(false);
  go.AddComponent<Recorder>("H");
  w.Step();
  EXPECT_TRUE(journal.empty());
  go.SetActive(true);
  w.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"H.Awake", "H.OnEnable", "H.Start", "H.Update", "H.LateUpdate"}));
  journal.clear();
  // Switching off writes OnDisable only; the following Step must add no Update or LateUpdate.
  go.SetActive(false);
  w.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"H.OnDisable"}));
}

TEST_F(Lifecycle, RefReadsEmptyOnceDestroyed) {
  GameObject& go = w->CreateObject("Target");
  auto& rec = go.AddComponent<Recorder>("T");
  Ref<GameObject> objectRef(&go);
  Ref<Recorder> componentRef(&rec);
  // Converting to a base type must keep tracking the same component, so this handle has to empty
  // along with the other two.
  Ref<Component> baseRef = componentRef;
  w->Destroy(go);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(baseRef);
  // OnDestroy has already run inside Destroy, before any Step.
  EXPECT_EQ(journal.back(), "T.OnDestroy");
  w.Step();  // released at the end of the frame without trouble
  EXPECT_EQ(w->FindObject("Target"), nullptr);
}

TEST_F(Lifecycle, LongLivedManagerSurvivesLoadsAndASecondCopyDestroysItself) {
  w.LoadScene("WithManager");
  w.Step();
  Ref<Manager> first = Manager::Instance;
  ASSERT_TRUE(first);
  // Unlike the load at the top of the test, this one goes to the world itself and waits, so the
  // old scene's objects can still be found on the next line.
  w->LoadScene("WithManager");  // at the end of the frame
  EXPECT_TRUE(w->FindObject("Local"));
  w.Step();
  EXPECT_EQ(Manager::Instance.Get(), first.Get());
  // The new scene built a second manager, which destroyed itself in Awake, leaving the first
  // alone.
  EXPECT_EQ(w->FindObjectsOfType<Manager>().size(), 1u);
  EXPECT_EQ(w->FindObjectsOfType<Recorder>().size(), 1u);  // the old scene's recorder went with its scene
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Local.OnDestroy"), journal.end());
  // Instance is static and outlives this test's world, so it is emptied by hand to keep it out of
  // later tests.
  Manager::Instance.Reset();
}

TEST_F(Lifecycle, ChildrenGoWithTheirParentAndFollowItsTransform) {
  GameObject& parent = w->CreateObject("Parent");
  GameObject& child = w->CreateObject("Child", &parent.transform());
  child.transform().SetLocalPosition({0, 1, 0});
  parent.transform().SetPosition({5, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  const platform::Vec3 p = child.transform().position();
  // The parent's 90 degree turn about z takes the child's offset (0, 1, 0) to (-1, 0, 0); adding
  // the parent's (5, 0, 0) gives (4, 0, 0).
  EXPECT_NEAR(p.x, 4, 1e-5);
  EXPECT_NEAR(p.y, 0, 1e-5);
  EXPECT_EQ(parent.Find("Child"), &child);
  Ref<GameObject> childRef(&child);
  w->Destroy(parent);
  EXPECT_FALSE(childRef);
}

TEST_F(Lifecycle, UnknownSceneOrTemplateIsReportedAndChangesNothing) {
  // A known scene is loaded first so that the last check can show the failed load left it in
  // place.
  w.LoadScene("Two");
  EXPECT_FALSE(w.LoadScene("Nowhere"));
  EXPECT_EQ(w->Spawn("Nothing"), nullptr);
  EXPECT_TRUE(w.log().Contains(platform::LogLevel::Error, "Scene 'Nowhere' is not registered."));
  EXPECT_TRUE(w.log().Contains(platform::LogLevel::Error, "Template 'Nothing' is not registered."));
  EXPECT_EQ(w->sceneName(), "Two");
}

}  // namespace
