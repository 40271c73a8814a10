// The in-play actions' rules: the retry price, the fade, and whether leaving set off.
#include <gtest/gtest.h>

#include <memory>

#include "data/tables/LevelBean.h"
#include "engine/core/World.h"
#include "engine/ui/UIWidget.h"
#include "flow/GameLoop.h"
#include "flow/TransitionManager.h"
#include "player/effects/BulletWithCam.h"
#include "player/effects/GunFireEffectManager.h"
#include "tests/app/PlayRoad.h"

namespace qJ::test {
namespace {

TEST(RetryCost, PaidPastTheFourthLevelOrWithStarsNeverForTheDailyEvent) {
  struct Case {
    const char* name;
    int levelId, order, energyCost, savedStar;
    float discount;
    int price;
  };
  const Case cases[] = {
      {"level 3 without stars", 2, 3, 3, 0, 0.5f, 0},
      {"level 3 started, never won", 2, 3, 3, -1, 0.5f, 0},
      {"level 3 with one star", 2, 3, 4, 1, 0.5f, 2},
      {"level 4 without stars", 3, 4, 4, 0, 0.5f, 0},
      {"level 5 without stars", 4, 5, 4, 0, 0.5f, 2},
      {"cost 5 at half: 2.5 cut to 2", 9, 10, 5, 0, 0.5f, 2},
      {"the daily event, late and starred", 11111111, 40, 6, 3, 0.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Database::PMConfig::LevelBean level;
    level.LevelID = c.levelId;
    level.Order = c.order;
    level.EnergyCost = c.energyCost;
    EXPECT_EQ(GameLoop::RetryCost(level, c.savedStar, c.discount), c.price);
  }
}

// The fade runs on real time, once: a second request while it runs is refused, and its
// callback never runs.
TEST_F(PlayRoad, TheFadeEndsOnRealTimeAndRefusesASecondRequest) {
  ASSERT_TRUE(ReachMenus());
  TransitionManager* fade = TransitionManager::Instance();
  ASSERT_NE(fade, nullptr);
  EXPECT_FALSE(fade->Owner().ActiveSelf());  // hidden until asked
  int first = 0;
  int second = 0;
  EXPECT_TRUE(fade->Transition([&] { ++first; }, false));
  EXPECT_FALSE(fade->Transition([&] { ++second; }, true));
  EXPECT_TRUE(fade->Owner().ActiveSelf());
  world.GetTime().SetTimeScale(0.0f);
  Step(27, 1.0f / 60.0f, 1.0f / 60.0f);
  EXPECT_EQ(first, 0);  // not before half a second of real time
  Step(6, 1.0f / 60.0f, 1.0f / 60.0f);
  EXPECT_EQ(first, 1);
  Step(30, 1.0f / 60.0f, 1.0f / 60.0f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FLOAT_EQ(fade->Owner().GetComponent<eng::UIWidget>()->Alpha(), 1.0f);
  EXPECT_FALSE(fade->Transition([&] { ++second; }, false));  // opaque until the scene goes
}

// Leaving is refused while a bullet-camera shot flies, and says so, so that a screen holding a
// one-press lock can leave it free; once the shot has landed the same request leaves.
TEST_F(PlayRoad, ExitSaysWhetherItSetOff) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterLevel(0));
  ASSERT_FALSE(Soldiers().empty());
  eng::SceneObject& soldier = *Soldiers().front();
  ASSERT_NE(
      GunFireEffectManager::Instance().LastShotBulletMovement(soldier.Position(), 0.9f, &soldier),
      nullptr);
  EXPECT_FALSE(GameLoop::Instance().Exit());
  Step(60, 1.0f / 60.0f, 1.0f / 60.0f);
  EXPECT_EQ(world.SceneName(), "Loading");
  EXPECT_FALSE(GameLoop::Instance().Exit());
  ASSERT_TRUE(StepUntil([] { return !BulletWithCam::IsShotFlying(); }));
  EXPECT_TRUE(GameLoop::Instance().Exit());
  EXPECT_FALSE(GameLoop::Instance().Exit());  // the fade is under way
  EXPECT_TRUE(ReachMenus());
}

}  // namespace
}  // namespace qJ::test
