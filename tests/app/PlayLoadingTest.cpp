// The play scene's loading steps: their weights on each device class, the progress they show,
// and the first-play bookkeeping of the level.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "flow/GameLoop.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "platform/analytics/SkarrowAgent.h"
#include "tests/app/PlayRoad.h"
#include "ui/LoadingManager.h"

namespace qJ::test {
namespace {

// The play list weighs 60 on a good phone, 53 on a weak one (no shell sound, shells or bullet
// holes). Each step shows its weight for at least a frame, so the progress values seen, in
// sixtieths (or fifty-thirds), are every whole step, with what the scenery (20) and light-map
// (10) loads show on their way: 1..6, 26, 36, then one more for each later step.
TEST_F(PlayRoad, ThePlayStepsWeighFiftyThreeOrSixtyOnAGoodPhone) {
  struct Case {
    bool goodPhone;
    int total;
  };
  ASSERT_TRUE(ReachMenus());
  for (const Case c : {Case{true, 60}, Case{false, 53}}) {
    SCOPED_TRACE(c.goodPhone ? "good phone" : "weak phone");
    hooks->goodPhone = c.goodPhone;
    std::set<int> seen;  // progress × total, rounded
    const int id = world.AddSystem(eng::FramePhase::Frame, [&] {
      const auto* helper = mv::PlayLoadingHelper::Existing();
      if (!helper || helper->IsLoadingFinished() || helper->total == 0) return;
      seen.insert(static_cast<int>(std::lround(helper->Progress() * static_cast<float>(c.total))));
    });
    ASSERT_TRUE(EnterLevel(0));
    world.RemoveSystem(id);
    EXPECT_EQ(mv::PlayLoadingHelper::Instance().total, c.total);
    std::set<int> expected{1, 2, 3, 4, 5, 6, 26};
    for (int step = 36; step <= c.total; ++step) expected.insert(step);
    // The scenery and light-map loads may show how far they have come.
    std::erase_if(seen, [](int at) { return (at > 6 && at < 26) || (at > 26 && at < 36); });
    EXPECT_EQ(seen, expected);
    GameLoop::Instance().Exit();
    ASSERT_TRUE(ReachMenus());
  }
}

TEST_F(PlayRoad, TheFirstPlayOfALevelIsReportedOnceAndStarsNeverFall) {
  ASSERT_TRUE(ReachMenus());
  std::vector<std::string> events;
  SkarrowAgent::Instance().onEvent = [&](const AnalyticsEvent& e) { events.push_back(e.eventId); };
  struct Case {
    const char* name;
    int order;
    int starBefore;  // the saved value written first (never played: left alone)
    std::vector<std::string> events;
    int starAfter;
  };
  const std::vector<std::string> firstPlay{"Level_Play_First", "Level_Play_First_ovrel"};
  const Case cases[] = {
      {"never played", 3, GameLoadingHooks::kNeverPlayed, firstPlay, GameLoadingHooks::kStarted},
      {"started before", 3, GameLoadingHooks::kStarted, {}, GameLoadingHooks::kFinished},
      {"finished before", 4, GameLoadingHooks::kFinished, {}, GameLoadingHooks::kFinished},
      {"two stars", 5, 2, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    if (c.starBefore != GameLoadingHooks::kNeverPlayed)
      Model().SetStarOfLevel(c.order - 1, c.starBefore);
    ASSERT_EQ(Model().GetStarOfLevel(c.order - 1), c.starBefore);
    GameLoadingHooks::MarkFirstPlay(Model(), c.order);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(Model().GetStarOfLevel(c.order - 1), c.starAfter);
  }
  SkarrowAgent::Instance().onEvent = nullptr;
}

// The menu scene's finishing work routes the "Main" parameter to the menu screens once.
TEST_F(PlayRoad, TheMenusOpenTheScreenTheMainParameterAsks) {
  ASSERT_TRUE(ReachMenus());
  struct Case {
    const char* mode;
    int levelId;
    const char* screen;
  };
  const Case cases[] = {
      {"back", 7, mv::MenuEntry::kChooseLevel},
      {"back", 11111111, mv::MenuEntry::kMainPage},
      {"train_hp", 0, mv::MenuEntry::kStore},
      {"", 0, mv::MenuEntry::kStartPanel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    auto param = std::make_shared<mv::MySceneParm>(c.mode);
    param->levelId = c.levelId;
    mv::SceneManager::Instance().SetSceneParam("Main", param);
    mv::SceneSwitcher::Instance().EnterScene("Main");
    ASSERT_TRUE(ReachMenus());
    EXPECT_EQ(menu->opened.back().screen, c.screen);
    EXPECT_FALSE(menu->opened.back().popDailyBonus);
    EXPECT_EQ(param->battleMode, "");
  }
  EXPECT_EQ(menu->topBarRefreshes, 5);
}

// The menu scene's sky camera waits switched off for the weapon screens, with its scenery below
// it, drawn first and under everything else.
TEST_F(PlayRoad, TheMenuSceneKeepsItsSkyCameraOffForTheWeaponScreens) {
  ASSERT_TRUE(ReachMenus());
  mv::ui::LoadingManager* loading = mv::ui::LoadingManager::Instance();
  ASSERT_NE(loading, nullptr);
  ASSERT_TRUE(loading->skyCamera);
  eng::SceneObject& sky = *loading->skyCamera;
  EXPECT_FALSE(sky.ActiveSelf());
  const eng::Camera* camera = sky.GetComponent<eng::Camera>();
  ASSERT_NE(camera, nullptr);
  for (const eng::Camera* other : eng::Camera::AllCameras())
    EXPECT_LT(camera->depth, other->depth) << other->Owner().Name();
  EXPECT_GE(sky.GetComponentsInChildren<eng::MeshRenderer>(true).size(), 8u);
}

}  // namespace
}  // namespace qJ::test
