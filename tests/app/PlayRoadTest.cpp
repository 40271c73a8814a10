// The whole road of a level: the game boots into the menus, a level is entered, won or lost,
// retried and left, and the menus open the screen the way back asks for.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIDrawList.h"
#include "flow/GameLoop.h"
#include "framework/debug/GlobalReference.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "player/health/Health.h"
#include "player/hooks/IWeaponModel.h"
#include "player/weapon/PlayerDecor.h"
#include "player/zoom/AimZoomFovController.h"
#include "tests/app/PlayRoad.h"

namespace qJ::test {
namespace {

constexpr int kFirstLevel = 0;   // order 1
constexpr int kFifthLevel = 4;   // order 5: a retry costs energy

TEST_F(PlayRoad, TheSoldierDiesTheLevelIsWonAndTheMenusOpenTheLevelChoice) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_EQ(menu->opened.size(), 1u);
  EXPECT_EQ(menu->opened[0].screen, mv::MenuEntry::kStartPanel);
  EXPECT_TRUE(menu->opened[0].popDailyBonus);

  ASSERT_TRUE(EnterLevel(kFirstLevel));
  ASSERT_FALSE(Level().IsBuildFailed()) << Level().BuildFailure();
  ASSERT_GT(Mission().TotalEnemyNum(), 0);
  ASSERT_FALSE(Soldiers().empty());
  ASSERT_FALSE(play->moves.empty());
  EXPECT_EQ(play->moves.front().key, IPlayScreens::UI_PLAYING);
  EXPECT_EQ(play->CurrentKey(), IPlayScreens::UI_PLAYING);  // the real manager opened the HUD
  EXPECT_EQ(play->resultLockClears, 1);
  EXPECT_TRUE(Mission().IsBegin());
  EXPECT_EQ(Model().GetStarOfLevel(0), GameLoadingHooks::kStarted);

  KillSoldiers();
  EXPECT_TRUE(Mission().isSuccess);
  EXPECT_FALSE(Mission().IsBegin());
  EXPECT_TRUE(play->ShowedResult(true));

  play->firstWin = true;
  GameLoop::Instance().Exit();
  ASSERT_TRUE(ReachMenus());
  ASSERT_EQ(menu->opened.size(), 2u);
  EXPECT_EQ(menu->opened[1].screen, mv::MenuEntry::kChooseLevel);
  EXPECT_EQ(menu->opened[1].levelId, kFirstLevel);
  EXPECT_TRUE(menu->opened[1].isFirstWin);
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A double tap on Restart, and a third tap during the switch, pay the retry once.
TEST_F(PlayRoad, ThePlayerDiesRetriesOnceForPartOfTheEnergyAndLeaves) {
  ASSERT_TRUE(ReachMenus());
  const int before = Model().Energy();
  ASSERT_TRUE(EnterLevel(kFifthLevel));
  const int cost = Row(kFifthLevel).EnergyCost;
  EXPECT_EQ(Model().Energy(), before - cost);

  KillPlayer();  // the player's death fails the mission after its death camera
  ASSERT_TRUE(StepUntil([&] { return Mission().IsFail(); }));
  EXPECT_TRUE(play->ShowedResult(false));
  EXPECT_EQ(play->CurrentKey(), IPlayScreens::UI_WIN_LOSE);
  EXPECT_TRUE(uiHelper->touchable);
  Mission().MissionFail("TimesUp");  // the mission has ended: the first reason stays
  EXPECT_EQ(Mission().failInfo.info, "PlayerDead");

  const int retryPrice = GameLoop::RetryCost(Row(kFifthLevel), Model().GetStarOfLevel(4),
                                             Database::PMConfig::PMConfigReader::Instance().exGlobal.FailedReplayEnergyDiscount());
  ASSERT_GT(retryPrice, 0);
  GameLoop::Instance().Retry();
  GameLoop::Instance().Retry();
  EXPECT_EQ(Model().Energy(), before - cost - retryPrice);
  ASSERT_TRUE(StepUntil([&] { return Switching(); }));
  GameLoop::Instance().Retry();
  GameLoop::Instance().Exit();
  ASSERT_TRUE(Reach("Loading"));
  EXPECT_EQ(Model().Energy(), before - cost - retryPrice);
  EXPECT_EQ(Model().GetStarOfLevel(4), GameLoadingHooks::kFinished);  // the second play
  EXPECT_TRUE(Mission().IsBegin());  // the level was built again

  GameLoop::Instance().Exit();
  ASSERT_TRUE(ReachMenus());
  EXPECT_EQ(menu->opened.back().screen, mv::MenuEntry::kChooseLevel);
  EXPECT_EQ(menu->opened.back().levelId, kFifthLevel);
  EXPECT_FALSE(menu->opened.back().isFirstWin);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A payment that fails during play opens its dialog over the HUD on the play scene's manager;
// closing it leaves the HUD as it was.
TEST_F(PlayRoad, AFailedEnergyPaymentInPlayShowsTheEnergyDialogOverTheHud) {
  ASSERT_TRUE(ReachMenus());
  Database::GXController& controller = Database::GXController::Instance();
  controller.freeHPUpdate.Add(&controller, [] {});  // the store's clock, left set in the menus
  ASSERT_TRUE(EnterLevel(kFirstLevel));
  EXPECT_FALSE(controller.freeHPUpdate.IsSet());  // the play screens cleared it
  Step(2);
  PlayingUIManager& screens = *PlayingUIManager::Existing();
  EXPECT_FALSE(Database::GXController::Instance().ChangeEnergy(-Model().Energy() - 1));
  EXPECT_EQ(screens.CurrentStateKey(), PlayingUIManager::UI_ENERGY);
  Step(2);
  EXPECT_TRUE(screens.Owner().FindChild(PlayingUIManager::UI_PLAYING)->ActiveSelf());
  EXPECT_TRUE(screens.Owner().FindChild(PlayingUIManager::UI_ENERGY)->ActiveSelf());
  screens.Last();
  Step(2);
  EXPECT_EQ(screens.CurrentStateKey(), PlayingUIManager::UI_PLAYING);
  EXPECT_FALSE(screens.Owner().FindChild(PlayingUIManager::UI_ENERGY)->ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Leaving from the pause screen: the fade runs on real time and ends although game time stands
// still, and the menus run at time scale 1.
TEST_F(PlayRoad, ExitFromThePauseScreenFadesAtTimeScaleZero) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterLevel(kFirstLevel));
  GameLoop::Instance().Pause();
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
  EXPECT_EQ(play->CurrentKey(), IPlayScreens::UI_PAUSE);
  Step(2, 1.0f / 60.0f, 1.0f / 60.0f);  // the pause screen has opened and knows the screen below
  GameLoop::Instance().Resume();
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
  EXPECT_EQ(play->CurrentKey(), IPlayScreens::UI_PLAYING);

  GameLoop::Instance().Pause();
  GameLoop::Instance().Exit();
  // Half-way the fade is drawn over everything else, part transparent.
  Step(15, 1.0f / 60.0f, 1.0f / 60.0f);
  const std::vector<eng::UIDrawList::Layer> layers = eng::UIDrawList::Build(world);
  ASSERT_FALSE(layers.empty());
  ASSERT_FALSE(layers.back().items.empty());
  const eng::UIDrawItem& top = layers.back().items.back();
  EXPECT_EQ(top.source->Name(), "Fade");
  EXPECT_GT(top.color.a, 0.2f);
  EXPECT_LT(top.color.a, 0.8f);
  ASSERT_TRUE(ReachMenus());
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
  EXPECT_EQ(menu->opened.back().screen, mv::MenuEntry::kChooseLevel);
}

// What the way back stores as the "Main" parameter, and the screen the menus then open.
TEST_F(PlayRoad, TheExitParameterNamesTheKindOfPlayLeft) {
  struct Case {
    int levelId;
    bool firstWin;
    const char* screen;
    int levelShown;  // the level id the level choice gets
  };
  const Case cases[] = {
      {1000, true, mv::MenuEntry::kStore, 0},           // hit-point training: "train_hp", no level id
      {kFirstLevel, true, mv::MenuEntry::kChooseLevel, kFirstLevel},
      {2, false, mv::MenuEntry::kChooseLevel, 2},
  };
  ASSERT_TRUE(ReachMenus());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelId);
    ASSERT_TRUE(EnterLevel(c.levelId));
    play->firstWin = c.firstWin;
    GameLoop::Instance().Exit();
    ASSERT_TRUE(ReachMenus());
    const mv::MenuEntry& entry = menu->opened.back();
    EXPECT_EQ(entry.screen, c.screen);
    EXPECT_EQ(entry.levelId, c.levelShown);
    EXPECT_EQ(entry.isFirstWin, entry.withLevel && c.firstWin);
    auto param = mv::SceneManager::Instance().GetSceneParam<mv::MySceneParm>("Main");
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->battleMode, "");  // used once
    EXPECT_EQ(param->levelId, c.levelId == 1000 ? 0 : c.levelId);
  }
}

TEST(StartLevel, TestIsTheFirstLevelAndANumberMustBeALevelId) {
  eng::World world;
  world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
  ASSERT_FALSE(game::BootGame(world, GAME_CONTENT_DIR).has_value());
  struct Case {
    const char* text;
    std::optional<int> level;
    const char* error;  // a fragment of the message; empty: none
  };
  const Case cases[] = {
      {"", std::nullopt, ""},
      {"test", 0, ""},
      {"4", 4, ""},
      {"1000", 1000, ""},
      {"four", std::nullopt, "neither"},
      {"4x", std::nullopt, "neither"},
      {"99999", std::nullopt, "Excel/#Level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_EQ(game::StartLevel(c.text, &error), c.level);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(error.empty(), *c.error == '\0');
  }
}

// The level asked for on the command line is entered once, as soon as the menus are ready;
// later the menus start levels only from the level list, not from a key.
TEST_F(PlayRoad, TheCommandLineLevelIsEnteredOnceAndNoKeyStartsALevel) {
  TestLevelEntry::Install(world, kFifthLevel);
  ASSERT_TRUE(Reach("Loading"));
  ASSERT_TRUE(StepUntil([] { return mv::PlayLoadingHelper::Instance().IsLoadingFinished(); }));
  EXPECT_EQ(world.GetService<ILevelLoader>()->LevelBean()->LevelID, kFifthLevel);
  GameLoop::Instance().Exit();
  ASSERT_TRUE(ReachMenus());
  Step(120);
  EXPECT_EQ(world.SceneName(), "Main");

  eng::Input::Of(world)->InjectKeyDown(eng::KeyCode::Enter);
  Step();
  eng::Input::Of(world)->InjectKeyUp(eng::KeyCode::Enter);
  Step(120);
  EXPECT_EQ(world.SceneName(), "Main");
  EXPECT_FALSE(Switching());
}

// The player's own fire, held on the desktop key, kills the soldier in front (the shot meets its
// head) and wins the level.
TEST_F(PlayRoad, HeldFireKillsTheSoldierInFrontAndWinsTheLevel) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterLevel(0));
  ASSERT_TRUE(StepUntil([] { return PlayerDecor::Instance() && !PlayerDecor::Instance()->IsSwitching(); }));
  // Every must-kill entity but one rifleman falls at once; he stands five units before the eyes.
  std::vector<eng::SceneObject*> soldiers = Soldiers();
  ASSERT_FALSE(soldiers.empty());
  eng::SceneObject* last = soldiers.front();
  const eng::SceneObject* eyes = GlobalReference::Instance()->camScene.Get();
  ASSERT_NE(eyes, nullptr);
  eng::Vector3 ahead = eyes->Forward();
  ahead.y = 0.0f;
  last->SetPosition(eyes->Position() + ahead.Normalized() * 5.0f - eng::Vector3{0.0f, 1.6f, 0.0f});
  last->SetEulerAngles({0.0f, 0.0f, 0.0f});
  for (eng::SceneObject* other : soldiers)
    if (other != last) other->GetComponent<Health>()->Damage(kKillingDamage, nullptr);
  ASSERT_EQ(Mission().DeadEnemyNum(), Mission().TotalEnemyNum() - 1);
  eng::Input::Of(world)->InjectKeyDown(eng::KeyCode::F);
  EXPECT_TRUE(StepUntil([&] { return Mission().isSuccess; }, 900));
  eng::Input::Of(world)->InjectKeyUp(eng::KeyCode::F);
  EXPECT_TRUE(play->ShowedResult(true));
  EXPECT_EQ(Mission().DeadEnemyNum(), Mission().TotalEnemyNum());
  EXPECT_GE(Mission().totalShotNum, Mission().headHitNum);
  EXPECT_GE(Mission().headHitNum, 1);  // the shots met the head
  // The soldiers' floating bars are the in-level HUD's, which has no template yet.
  std::erase_if(errors, [](const std::string& e) { return e.find("UIPanel/BloodBar") != std::string::npos; });
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace qJ::test
