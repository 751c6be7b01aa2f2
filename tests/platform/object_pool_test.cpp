/*
 * Checks that the object pool hands returned copies out again, tells their components about it,
 * and copes with copies destroyed while waiting. Templates are registered by name, Spawn takes a
 * copy out at a position, and Despawn switches it off and keeps it for the next Spawn. PoolWatcher
 * counts the notices, so a missed or doubled one shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/object_pool.h"
#include "support/test_world.h"

using platform::Component;
using platform::GameObject;
using testing_support::TestWorld;

namespace {

struct PoolWatcher : Component {
  int taken = 0, returned = 0, awakened = 0;
  void Awake() override { ++awakened; }
  void OnTakenFromPool() override { ++taken; }
  void OnReturnedToPool() override { ++returned; }
};

void Register(platform::World& w) {
  w.registry().AddTemplate("Ground Hit", [](GameObject& root) {
    root.AddComponent<PoolWatcher>();
    root.GetComponent<PoolWatcher>();
  });
}

TEST(ObjectPool, ReusesReturnedCopiesAndNotifiesThem) {
  TestWorld w(Register);
  GameObject* first = w->pool().Spawn("Ground Hit", {1, 2, 3});
  ASSERT_NE(first, nullptr);
  auto* watcher = first->GetComponent<PoolWatcher>();
  // A newly made copy is told it was taken, just like a reused one.
  EXPECT_EQ(watcher->taken, 1);
  EXPECT_EQ(first->transform().position(), platform::Vec3(1, 2, 3));

  w->pool().Despawn(*first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(watcher->returned, 1);
  EXPECT_EQ(w->pool().CountInactive("Ground Hit"), 1);

  GameObject* again = w->pool().Spawn("Ground Hit", {4, 0, 0});
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(watcher->taken, 2);
  EXPECT_EQ(watcher->awakened, 1);  // a reused copy is not created again
  // The position is set on each Spawn, so nothing of the earlier (1, 2, 3) remains.
  EXPECT_EQ(again->transform().position(), platform::Vec3(4, 0, 0));

  w->pool().Despawn(*again);
  w->pool().Despawn(*again);  // returning twice keeps one free copy
  EXPECT_EQ(w->pool().CountInactive("Ground Hit"), 1);
}

TEST(ObjectPool, CopiesDestroyedWithTheirSceneAreNotHandedOut) {
  TestWorld w(Register);
  GameObject* copy = w->pool().Spawn("Ground Hit", {0, 0, 0});
  w->pool().Despawn(*copy);
  // Destroyed while it lies free in the pool, then released by Step; the pool must drop it instead
  // of handing out a dead object.
  w->Destroy(*copy);
  w.Step();
  GameObject* fresh = w->pool().Spawn("Ground Hit", {0, 0, 0});
  ASSERT_NE(fresh, nullptr);
  // Checks liveness and not the address, because a new object may be given the memory of the old
  // one.
  EXPECT_TRUE(fresh->IsAlive());
  EXPECT_EQ(w->pool().Spawn("No Such Effect", {0, 0, 0}), nullptr);
}

// A hook that takes another copy out of the pool (a burst that starts a spark) does not cut short the
// notices of the copy it belongs to, and the spark is told too.
struct SparkStarter : Component {
  void OnTakenFromPool() override { world().pool().Spawn("Spark", {0, 0, 0}); }
};

TEST(ObjectPool, ASpawnFromInsideAHookLeavesTheOuterNoticesWhole) {
  TestWorld w([](platform::World& world) {
    world.registry().AddTemplate("Burst", [](GameObject& root) {
      // Added before the watcher so that the nested Spawn happens while the burst's watcher is
      // still waiting for its notice.
      root.AddComponent<SparkStarter>();
      root.AddComponent<PoolWatcher>();
    });
    world.registry().AddTemplate("Spark", [](GameObject& root) {
      // Two watchers, so that the inner round of notices also has more than one component to
      // reach.
      root.AddComponent<PoolWatcher>();
      root.AddComponent<PoolWatcher>();
    });
  });
  GameObject* burst = w->pool().Spawn("Burst", {0, 0, 0});
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->GetComponent<PoolWatcher>()->taken, 1);
  EXPECT_EQ(w->pool().CountInactive("Spark"), 0);
  // The burst has a watcher as well, so the search is narrowed by object name. Both spark watchers
  // must read 1: neither skipped nor told twice.
  std::vector<int> sparkNotices;
  for (PoolWatcher* watcher : w->FindObjectsOfType<PoolWatcher>())
    if (watcher->gameObject().name() == "Spark") sparkNotices.push_back(watcher->taken);
  EXPECT_EQ(sparkNotices, (std::vector<int>{1, 1}));
}

}  // namespace
