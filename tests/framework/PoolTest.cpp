/*
 * Checks the object pool, the template cache it copies from and a component that destroys its
 * object after a time. Objects are handed out with a duration, fixed steps move the clock, and the
 * tests then look at how many are parked and in what state. Parked objects stay active and are
 * only moved out of sight, ready for the next request.
 */
#include "engine/ui/UIAnchor.h"
#include "framework/cache/AutoDestroyInTime.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/MvPoolSupport.h"
#include "framework/cache/TemplateManager.h"
#include "framework/cache/TemplateURI.h"
#include "tests/framework/FrameworkTest.h"

namespace qJ::test {
namespace {

// An eighth of a second is exact in binary, so steps add up without rounding: 16 of them are 2 s.
constexpr float kDelta = 0.125f;
const std::string kShell = TemplateURI::bulletShell;

class Pool : public FrameworkTest {
 protected:
  MvObjectPool& pool = MvObjectPool::Instance();
  int Parked() { return pool.GetPool(kShell).FreeSize(); }
};

TEST_F(Pool, ObjectsComeBackAfterTheirDurationAndAreReusedInParkingOrder) {
  eng::SceneObject* a = pool.Obtain(kShell, {1, 2, 3}, eng::Quaternion::Identity(), 2.0f);
  eng::SceneObject* b = pool.Obtain(kShell, {4, 5, 6}, eng::Quaternion::Identity(), 2.0f);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  a->SetLocalScale({3, 3, 3});  // a user's scaling goes when it is parked
  // 15 steps make 1.875 s, short of the 2 s asked for; two more make 2.125 s, and both objects are
  // back.
  Step(15, kDelta);
  EXPECT_EQ(Parked(), 0);
  Step(2, kDelta);
  EXPECT_EQ(Parked(), 2);
  // Parking changes only the height: x and z stay as they were.
  EXPECT_EQ(a->Position(), (eng::Vector3{1, -1000, 3}));
  EXPECT_EQ(a->LocalScale(), eng::Vector3::One());
  EXPECT_TRUE(a->ActiveSelf());
  // Reused oldest first, left where they were parked.
  EXPECT_EQ(pool.Obtain(kShell), a);
  EXPECT_EQ(pool.Obtain(kShell), b);
  EXPECT_EQ(b->Position(), (eng::Vector3{4, -1000, 6}));
  EXPECT_EQ(world.Find("Shell"), a);
}

TEST_F(Pool, NothingComesBackWhileTimeStandsStillAndDurationZeroParksNextFrame) {
  pool.Obtain(kShell, 0.5f);
  world.GetTime().SetTimeScale(0.0f);
  // 40 steps would be 5 s, ten times the duration, if game time ran.
  Step(40, kDelta);
  EXPECT_EQ(Parked(), 0);
  world.GetTime().SetTimeScale(1.0f);
  pool.Obtain(kShell, 0.0f);
  Step(1, kDelta);
  // Just the object with duration 0 is back; the first one has had only 0.125 s of its 0.5 s.
  EXPECT_EQ(Parked(), 1);
}

TEST_F(Pool, AnObjectReturnedEarlyIsParkedOnceAndItsTimerStops) {
  eng::SceneObject* target = pool.Obtain(kShell, 600.0f);
  ASSERT_NE(target, nullptr);
  Step(2, kDelta);
  pool.Free(kShell, *target);
  pool.Free(kShell, *target);
  EXPECT_EQ(Parked(), 1);
  EXPECT_TRUE(target->GetComponent<MvPoolSupport>()->isFree);
  // Handed out again for a short while: it comes back once, not twice.
  EXPECT_EQ(pool.Obtain(kShell, 0.25f), target);
  Step(10, kDelta);
  EXPECT_EQ(Parked(), 1);
  // Had the object been parked twice, both calls would hand out the same one.
  EXPECT_NE(pool.Obtain(kShell), pool.Obtain(kShell));
}

TEST_F(Pool, AParkedScreenAnchoredObjectLeavesTheScreen) {
  eng::SceneObject* text = pool.Obtain(kShell, 1.0f);
  ASSERT_NE(text, nullptr);
  auto& anchor = text->AddComponent<eng::UIAnchor>();
  anchor.relativeOffset = {0.5f, 0.25f};
  Step(9, kDelta);
  ASSERT_EQ(Parked(), 1);
  // Only x is pushed out, y stays. The anchor was added after the object was handed out, so
  // parking cannot rely on what the object had when it was made.
  EXPECT_EQ(anchor.relativeOffset, (eng::Vector2{-20.0f, 0.25f}));
}

TEST_F(Pool, FreeForAPathWithoutAPoolLeavesTheObjectAlone) {
  eng::SceneObject& stray = world.CreateObject("stray");
  stray.SetPosition({1, 1, 1});
  pool.Free("Prefabs/Nothing", stray);
  EXPECT_EQ(stray.Position(), (eng::Vector3{1, 1, 1}));
}

TEST_F(Pool, APathWithoutATemplateGivesNothingAndIsTriedAgain) {
  TemplateManager& templates = TemplateManager::Instance();
  EXPECT_EQ(pool.Obtain("Prefabs/Nothing"), nullptr);
  EXPECT_TRUE(LoggedError("Prefabs/Nothing"));
  // The failed path gets an entry too, so a key in the map does not mean that a template was
  // loaded.
  EXPECT_EQ(templates.templates.count("Prefabs/Nothing"), 1u);
  EXPECT_EQ(templates.Get("Config/_DebugConfig"), templates.Get("Config/_DebugConfig"));
  EXPECT_EQ(templates.Get(""), nullptr);
  templates.Clear();
  EXPECT_TRUE(templates.templates.empty());
}

TEST_F(Pool, EveryPooledTemplateOfTheGameLoads) {
  for (std::string_view path : TemplateURI::All) EXPECT_NE(TemplateManager::Instance().Get(std::string(path)), nullptr) << path;
}

TEST_F(Pool, AutoDestroyGoesAfterItsGameTime) {
  eng::SceneObject& spark = world.CreateObject("spark");
  spark.AddComponent<AutoDestroyInTime>().Duration(0.5f);
  // Three steps make 0.375 s, so the object is still there; the fourth reaches 0.5 s and it is
  // gone.
  Step(3, kDelta);
  EXPECT_EQ(world.Find("spark"), &spark);
  Step(1, kDelta);
  EXPECT_EQ(world.Find("spark"), nullptr);
}

}  // namespace
}  // namespace qJ::test
