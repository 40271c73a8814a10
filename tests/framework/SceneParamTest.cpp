/*
 * Checks the parameters passed from scene to scene and what is read out of them. The scene manager
 * keeps one parameter for each scene name; the entry choice reads the one stored for "Main", picks
 * the first menu screen from it and blanks a mode it knows in that same object, so the screen is
 * not chosen twice.
 */
#include "framework/scene/MenuEntry.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "tests/framework/FrameworkTest.h"

namespace qJ::test {
namespace {

using mv::MySceneParm;
using mv::SceneManager;

class SceneParams : public FrameworkTest {
 protected:
  SceneManager& scenes = SceneManager::Instance();
};

TEST_F(SceneParams, ParametersAreKeptByNameUntilReplaced) {
  EXPECT_EQ(scenes.GetSceneParam("Main"), nullptr);
  scenes.SetSceneParam("Loading", std::make_shared<MySceneParm>(4, false));
  scenes.SetSceneParam("Loading", std::make_shared<MySceneParm>(5, true));
  auto play = scenes.GetSceneParam<MySceneParm>("Loading");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->levelId, 5);
  EXPECT_TRUE(play->isEasyMode);
  // Compares the pointers: a second read gives the very same object, not a copy.
  EXPECT_EQ(scenes.GetSceneParam<MySceneParm>("Loading"), play);  // reading leaves it stored
  struct OtherParam : mv::ISceneParam {};
  scenes.SetSceneParam("Main", std::make_shared<OtherParam>());
  EXPECT_EQ(scenes.GetSceneParam<MySceneParm>("Main"), nullptr);  // another kind counts as none
  EXPECT_NE(scenes.GetSceneParam("Main"), nullptr);
}

TEST_F(SceneParams, TrainingLevelsAreOneThousandToOneThousandTwo) {
  for (int id : {1000, 1001, 1002}) EXPECT_TRUE(MySceneParm(id, false).IsTrainLevel()) << id;
  for (int id : {0, 999, 1003}) EXPECT_FALSE(MySceneParm(id, false).IsTrainLevel()) << id;
}

TEST_F(SceneParams, OnlyTheLoadingSceneIsThePlayScene) {
  // The builders are empty; the scenes only have to exist so that they can be loaded.
  for (const char* name : {"Loading", "loading", "Main", "Transit"})
    world.RegisterSceneBuilder(name, [](eng::World&) {});
  const std::pair<const char*, bool> cases[] = {{"Loading", true}, {"loading", true}, {"Main", false}, {"Transit", false}};
  for (const auto& [scene, playing] : cases) {
    world.LoadScene(scene);
    EXPECT_EQ(scenes.IsPlayingScene(), playing) << scene;
    EXPECT_EQ(scenes.GetCurrentSceneName(), scene);
  }
  world.LoadScene("Main");
  // Main comes third in the loop above yet has id 1, so the id does not follow that order.
  EXPECT_EQ(scenes.GetCurrentSceneId(), 1);
}

struct EntryCase {
  const char* name;
  std::shared_ptr<MySceneParm> param;
  const char* screen;
  bool withLevel, popDailyBonus;
  // The mode left on the parameter after the choice: empty once used, unchanged if unknown.
  const char* modeAfter;
};

// What a won level leaves for the menus: the mode "back", the level and the first-win mark.
std::shared_ptr<MySceneParm> Back(int level) {
  auto p = std::make_shared<MySceneParm>("back");
  p->levelId = level;
  p->isFirstWin = true;
  return p;
}

TEST_F(SceneParams, TheMainParameterChoosesTheFirstMenuScreenOnce) {
  // Level 7 opens the level screen and carries its number along, while the daily event's level
  // opens the main screen without one. The daily bonus pops up only when there is no parameter at
  // all.
  const EntryCase cases[] = {
      {"none", nullptr, "loadingstartpanel", false, true, ""},
      {"back from a level", Back(7), "levelmodepanel", true, false, ""},
      {"back from the daily event", Back(11111111), "mainpanel", false, false, ""},
      {"from hit-point training", std::make_shared<MySceneParm>("train_hp"), "storepanel", false, false, ""},
      {"used before", std::make_shared<MySceneParm>(""), "loadingstartpanel", false, false, ""},
      {"unknown mode", std::make_shared<MySceneParm>("arena"), "loadingstartpanel", false, false, "arena"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the row before stored, so that a row without a parameter really has none.
    scenes.sceneParams.erase("Main");
    if (c.param) scenes.SetSceneParam("Main", c.param);
    const mv::MenuEntry entry = mv::MenuEntry::Choose(scenes);
    EXPECT_EQ(entry.screen, c.screen);
    EXPECT_EQ(entry.withLevel, c.withLevel);
    EXPECT_EQ(entry.popDailyBonus, c.popDailyBonus);
    if (entry.withLevel) {
      // Only the row for level 7 carries a level, so the number can be fixed here.
      EXPECT_EQ(entry.levelId, 7);
      EXPECT_TRUE(entry.isFirstWin);
    }
    if (c.param) {
      EXPECT_EQ(c.param->battleMode, c.modeAfter);
    }
  }
}

}  // namespace
}  // namespace qJ::test
