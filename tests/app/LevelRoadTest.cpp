// Real levels from the menus: every scripted level with a level file builds and starts; one
// level of each mission type is won and lost; a level that cannot be built goes back to the
// menus and hands back what entering it charged, once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/PMConfigReader.h"
#include "engine/core/Resources.h"
#include "flow/GameLoop.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "level/TestLevelKeys.h"
#include "level/actor/EnemyWeapon.h"
#include "level/actor/RPGAI.h"
#include "level/file/LevelReader.h"
#include "player/health/Health.h"
#include "player/health/PlayerHealth.h"
#include "tests/app/PlayRoad.h"

namespace qJ::test {
namespace {

bool IsScripted(const Database::PMConfig::LevelBean& row) {
  return row.MissionType.rfind("Bot", 0) != 0;
}

// The scripted rows whose level file is in the content, in table order.
std::vector<const Database::PMConfig::LevelBean*> ScriptedRowsWithFiles(eng::World& world) {
  std::vector<const Database::PMConfig::LevelBean*> rows;
  for (const auto& row : Database::PMConfig::PMConfigReader::Instance().level.ListBean())
    if (IsScripted(row) && world.GetResources().Exists("text", LevelReader::PathOf(row.LevelID)))
      rows.push_back(&row);
  return rows;
}

// The first scripted level of each mission type the content has.
std::map<LevelType, int> OneLevelPerType(
    const std::vector<const Database::PMConfig::LevelBean*>& rows) {
  LevelReader reader;
  std::map<LevelType, int> levels;
  for (const auto* row : rows)
    if (const JsonLevelManager* file = reader.getLevel(row->LevelID))
      levels.emplace(file->type, row->LevelID);
  return levels;
}

// Every error but those of the in-level HUD's templates (floating bars and markers), which have
// their own issue.
std::vector<std::string> LevelErrors(const std::vector<std::string>& errors) {
  std::vector<std::string> out;
  for (const std::string& e : errors)
    if (e.find("UIPanel/") == std::string::npos && e.find("UI/BloodBar") == std::string::npos)
      out.push_back(e);
  return out;
}

TEST_F(PlayRoad, EveryScriptedLevelWithAFileBuildsAndStarts) {
  ASSERT_TRUE(ReachMenus());
  const auto rows = ScriptedRowsWithFiles(world);
  ASSERT_FALSE(rows.empty());
  for (const auto* row : rows) {
    SCOPED_TRACE("level " + std::to_string(row->LevelID));
    ASSERT_TRUE(EnterFree(row->LevelID));
    EXPECT_FALSE(Level().IsBuildFailed()) << Level().BuildFailure();
    EXPECT_EQ(Level().GetCurrentLevelInfo().levelTime, static_cast<float>(row->TimeSec));
    EXPECT_TRUE(Mission().IsBegin());
    EXPECT_FALSE(Level().GetEntities(EntityType::Player).empty());
    // Each entity stands as a root of its own: a shot's lookup never reaches a neighbour.
    for (int t = 0; t < kEntityTypeCount; ++t)
      for (eng::SceneObject* e : Level().GetEntities(static_cast<EntityType>(t))) {
        if (t == static_cast<int>(EntityType::Player) ||
            t == static_cast<int>(EntityType::PreviewCamera))
          continue;
        EXPECT_EQ(e->Parent(), nullptr) << e->Name();
      }
    GameLoop::Instance().Exit();
    ASSERT_TRUE(ReachMenus());
  }
  const std::vector<std::string> levelErrors = LevelErrors(errors);
  EXPECT_TRUE(levelErrors.empty()) << levelErrors.front();
}

TEST_F(PlayRoad, OneLevelOfEachMissionTypeIsWonAndLost) {
  ASSERT_TRUE(ReachMenus());
  const std::map<LevelType, int> levels = OneLevelPerType(ScriptedRowsWithFiles(world));
  ASSERT_FALSE(levels.empty());
  for (const auto& [type, levelId] : levels) {
    for (const bool win : {true, false}) {
      SCOPED_TRACE("level " + std::to_string(levelId) + (win ? " won" : " lost"));
      play->moves.clear();
      ASSERT_TRUE(EnterFree(levelId));
      ASSERT_GT(Mission().TotalEnemyNum(), 0);
      if (win) {
        TestLevelKeys::KillSoldiers(world);
        EXPECT_TRUE(Mission().isSuccess);
      } else if (type == LevelType::KillAllEnemy) {
        TestLevelKeys::KillPlayer();  // the death camera, then the loss
        ASSERT_TRUE(StepUntil([&] { return Mission().IsFail(); }));
        EXPECT_EQ(Mission().failInfo.info, FailParm::kPlayerDead);
      } else {
        // Standing still in long frames, the player loses: the soldiers' fire, their reaching
        // the bomb site, a hostage shot by his guard or the clock ends the mission, whichever
        // comes first.
        ASSERT_TRUE(StepUntil([&] { return Mission().IsFail(); }, 4000, 1.0f / 3.0f));
        const std::string reason = Mission().failInfo.info;
        EXPECT_TRUE(reason == FailParm::kTimesUp || reason == FailParm::kPlayerDead ||
                    reason == FailParm::kEnemyArrivedBombsite ||
                    reason == FailParm::kHostageBeenKilled)
            << reason;
      }
      EXPECT_TRUE(play->ShowedResult(win));
      EXPECT_FALSE(play->ShowedResult(!win));
      GameLoop::Instance().Exit();
      ASSERT_TRUE(ReachMenus());
    }
  }
  const std::vector<std::string> levelErrors = LevelErrors(errors);
  EXPECT_TRUE(levelErrors.empty()) << levelErrors.front();
}

// Every level that protects people is won by killing its enemies and lost by each way it can
// be lost: the player's death, a hostage's and the friend's.
TEST_F(PlayRoad, ProtectLevelsAreWonAndLostEachWay) {
  ASSERT_TRUE(ReachMenus());
  LevelReader reader;
  std::vector<int> protectLevels;
  for (const auto* row : ScriptedRowsWithFiles(world))
    if (const JsonLevelManager* file = reader.getLevel(row->LevelID);
        file && file->type == LevelType::ProtectAndKillAllEnemy)
      protectLevels.push_back(row->LevelID);
  ASSERT_FALSE(protectLevels.empty());
  struct Ending {
    const char* label;
    EntityType victim;   // whose death ends the level; the player's for PlayerDead
    const char* reason;  // none: won
  };
  const Ending endings[] = {
      {"won", EntityType::Player, nullptr},
      {"the player dies", EntityType::Player, FailParm::kPlayerDead},
      {"a hostage dies", EntityType::Hostage, FailParm::kHostageBeenKilled},
      {"the friend dies", EntityType::Friend, FailParm::kHostageBeenKilled},
  };
  for (const int levelId : protectLevels) {
    for (const Ending& ending : endings) {
      SCOPED_TRACE("level " + std::to_string(levelId) + ": " + ending.label);
      play->moves.clear();
      ASSERT_TRUE(EnterFree(levelId));
      if (!ending.reason) {
        TestLevelKeys::KillSoldiers(world);
        EXPECT_TRUE(Mission().isSuccess);
      } else if (ending.victim == EntityType::Player) {
        TestLevelKeys::KillPlayer();
      } else {
        const std::vector<eng::SceneObject*> victims = Level().GetEntities(ending.victim);
        ASSERT_FALSE(victims.empty());
        victims.back()->GetComponent<Health>()->Damage(100000, nullptr);
      }
      if (ending.reason) {
        ASSERT_TRUE(StepUntil([&] { return Mission().IsFail(); }));
        EXPECT_EQ(Mission().failInfo.info, ending.reason);
      }
      EXPECT_TRUE(play->ShowedResult(!ending.reason));
      EXPECT_FALSE(play->ShowedResult(ending.reason != nullptr));
      GameLoop::Instance().Exit();
      ASSERT_TRUE(ReachMenus());
    }
  }
  const std::vector<std::string> levelErrors = LevelErrors(errors);
  EXPECT_TRUE(levelErrors.empty()) << levelErrors.front();
}

// The rocket man of level 18 in play: the first shot starts his warning, his rocket flies from
// his launcher, and its impact ends the level with the player's death; he counts as dead.
TEST_F(PlayRoad, TheRocketManOfTheProtectLevelWarnsThenKillsThePlayer) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterFree(18));
  const std::vector<eng::SceneObject*> rockets = Level().GetEntities(EntityType::EnemyRPG);
  ASSERT_EQ(rockets.size(), 1u);
  RPGAI& rocket = *rockets.front()->GetComponent<RPGAI>();
  PlayerHealth::Instance()->SetTotalHealth(1000000);  // the riflemen's fire does not end it first
  StepUntil([] { return false; }, 60);
  EXPECT_FALSE(rocket.warn) << "he waits for the shooting";
  Level().Signal(LevelLoader::kShootSignal);
  ASSERT_TRUE(StepUntil([&] { return rocket.warn && rocket.warn->ActiveSelf(); }, 60));
  ASSERT_TRUE(rocket.weapon && rocket.weapon->gun) << "the launcher is in his hands";
  ASSERT_TRUE(StepUntil([&] { return Mission().IsFail(); }, 60 * 10));
  EXPECT_EQ(Mission().failInfo.info, FailParm::kPlayerDead);
  EXPECT_TRUE(rocket.IsDead());
  EXPECT_TRUE(play->ShowedResult(false));
  GameLoop::Instance().Exit();
  ASSERT_TRUE(ReachMenus());
  const std::vector<std::string> levelErrors = LevelErrors(errors);
  EXPECT_TRUE(levelErrors.empty()) << levelErrors.front();
}

// A stale parameter names a level the table lacks; it carries what entering it charged.
TEST_F(PlayRoad, ALevelThatCannotBeBuiltGoesBackToTheMenusAndRefundsOnce) {
  ASSERT_TRUE(ReachMenus());
  Database::GXController& controller = Database::GXController::Instance();
  const int energy = Model().Energy();
  const int gold = Model().Gold();
  auto param = std::make_shared<mv::MySceneParm>(99, false);
  param->chargedEnergy = 3;
  param->chargedGold = 5;
  ASSERT_TRUE(controller.ChangeEnergy(-3));
  ASSERT_TRUE(controller.ChangeGold(-5));
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry == 0 ? "first entry" : "same parameter again");
    const std::size_t menusOpened = menu->opened.size();
    mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play, param);
    mv::SceneSwitcher::Instance().EnterScene(mv::SceneName::Play);
    ASSERT_TRUE(Reach("Loading"));
    ASSERT_TRUE(ReachMenus());
    EXPECT_EQ(menu->opened.size(), menusOpened + 1);
    EXPECT_FALSE(play->ShowedResult(true));
    EXPECT_EQ(Model().Energy(), energy);  // the refund came once
    EXPECT_EQ(Model().Gold(), gold);
  }
  EXPECT_TRUE(LoggedError("level 99 cannot be played: Excel/#Level has no row with LevelID 99"));
}

// A broken level file in the game's content: entering the level pays its energy, the build
// refuses the file naming the field, and the way back hands the energy back and leaves the
// level unplayed.
TEST_F(PlayRoad, ABrokenLevelFileGoesBackToTheMenusWithTheEnergyRefunded) {
  namespace fs = std::filesystem;
  const fs::path copy = fs::temp_directory_path() / ("broken-level-" + std::to_string(::getpid()));
  fs::copy(GAME_CONTENT_DIR, copy,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ofstream(copy / "Level" / "4.json")
      << R"({"type": 0, "entities": [{"type": 4}, {"type": "soldier"}]})";
  world.GetResources().SetContentRoot(copy);
  ASSERT_TRUE(ReachMenus());
  const int energy = Model().Energy();
  const int star = Model().GetStarOfLevel(Row(4).Order - 1);
  ASSERT_TRUE(TestLevelEntry::Enter(world, 4));
  ASSERT_TRUE(Reach("Loading"));
  EXPECT_EQ(Model().Energy(), energy - Row(4).EnergyCost);
  ASSERT_TRUE(ReachMenus());
  EXPECT_EQ(Model().Energy(), energy);
  EXPECT_EQ(Model().GetStarOfLevel(Row(4).Order - 1), star);
  EXPECT_EQ(menu->opened.back().levelId, 4);
  EXPECT_FALSE(play->ShowedResult(true));
  EXPECT_FALSE(play->ShowedResult(false));
  EXPECT_TRUE(LoggedError("level file Level/4: entities[1].type: expected a whole number"));
  EXPECT_TRUE(LoggedError("level 4 cannot be played: its level file Level/4 is missing or broken"));
  fs::remove_all(copy);
}

}  // namespace
}  // namespace qJ::test
