// The levels built from their row alone, played to their end from the menus: every wave level
// wave by wave, the training range batch by batch until its time is up, and the daily event.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "data/tables/Level.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Random.h"
#include "flow/GameLoop.h"
#include "level/TestLevelKeys.h"
#include "level/daily/DailyEventLevelFactory.h"
#include "level/radar/MapSystem.h"
#include "level/wave/FreeAI.h"
#include "level/wave/FreeAIManager.h"
#include "level/wave/HidePoints.h"
#include "level/wave/WaveRows.h"
#include "player/health/TargetHealth.h"
#include "tests/app/PlayRoad.h"

namespace qJ::test {
namespace {

using Database::PMConfig::Level;
using Database::PMConfig::LevelBean;

// The HUD's wave tips, written down.
struct WaveTips : RecordingUIHelper {
  // Wave numbers in the order the HUD was told of them. The list grows across levels, so a test
  // that plays several clears it before each one.
  std::vector<int> tips;
  void NextWave(int wave) override { tips.push_back(wave); }
};

// Boots the game through PlayRoad with the tip recorder in place of the level HUD helper, and adds
// what the tests share: which rows are wave levels, how to kill through a level, and where the
// range's targets stand.
class WaveRoad : public PlayRoad {
 protected:
  // The body runs after the member initialisers, so tips already exists although it is declared at
  // the end of the class. Setting the service here puts the recorder in place before a test enters
  // a level.
  WaveRoad() { world.SetService<IInLevelUIHelper>(tips); }

  // Picks the rows by mission type alone. The pointers aim at the reader's own rows and copy
  // nothing, so they rely on that list staying in place while a test runs.
  static std::vector<const LevelBean*> WaveLevelRows() {
    std::vector<const LevelBean*> rows;
    // rfind from position 0 can only match at the very start, so this is a prefix test:
    // "Bot_FindAndKill" passes, while a type with "Bot" further in does not. Free training shares
    // the prefix and has to be excluded by name.
    for (const LevelBean& row : Database::PMConfig::PMConfigReader::Instance().level.ListBean())
      if (row.MissionType.rfind("Bot", 0) == 0 && row.MissionType != Level::kFreeTraining)
        rows.push_back(&row);
    return rows;
  }
  // Kills each wave as it stands, until the level is won; the wave sizes met on the way.
  std::vector<int> PlayWaves() {
    // One entry per pass, taken before the kill. Comparing the list with the row's counts
    // therefore also demands that the dead of earlier waves are gone from GetEntities and that the
    // next wave stands within the 30 frames after a kill; a late wave would add a 0.
    std::vector<int> sizes;
    // The guard ends a level that is never won after 20 passes, so the caller gets a list that
    // fails its comparison instead of a test that hangs.
    for (int guard = 0; guard < 20 && !Mission().isSuccess; ++guard) {
      const auto soldiers = Level().GetEntities(EntityType::EnemySoldier);
      sizes.push_back(static_cast<int>(soldiers.size()));
      for (eng::SceneObject* s : soldiers) {
        EXPECT_TRUE(s->GetComponent<FreeAI>()) << "every soldier of a wave is a wave bot";
        EXPECT_TRUE(s->GetComponent<Health>()->TotalHealth() > 0);
      }
      Step(30);
      TestLevelKeys::KillSoldiers(world);
      Step(30);
    }
    return sizes;
  }
  // The standing targets of the training range, by their positions.
  std::set<std::pair<int, int>> StandingTargets() {
    // Positions are cut to whole tenths so that two batches can be compared exactly: x = 3.27
    // becomes 32. Two targets within the same tenth on both axes would count as one.
    std::set<std::pair<int, int>> at;
    for (TargetHealth* t : world.FindComponents<TargetHealth>())
      if (!t->IsDead())
        at.emplace(static_cast<int>(t->Owner().Position().x * 10),
                   static_cast<int>(t->Owner().Position().z * 10));
    return at;
  }

  // Kept here as well as in the world's services, so a test can read and clear what the level
  // reports.
  std::shared_ptr<WaveTips> tips = std::make_shared<WaveTips>();
};

TEST_F(WaveRoad, EveryWaveLevelIsWonWaveByWave) {
  ASSERT_TRUE(ReachMenus());
  const auto rows = WaveLevelRows();
  // A fixed count keeps the loop from passing on an empty or shortened list, should the mission
  // types in the table change.
  ASSERT_EQ(rows.size(), 8u);
  for (const LevelBean* row : rows) {
    SCOPED_TRACE("level " + std::to_string(row->LevelID) + " " + row->MissionType);
    // Both records outlive a level. A tip left by the level before would spoil the comparison with
    // expectedTips.
    tips->tips.clear();
    play->moves.clear();
    ASSERT_TRUE(EnterFree(row->LevelID));
    ASSERT_FALSE(Level().IsBuildFailed()) << Level().BuildFailure();
    std::vector<std::string> problems;
    // The row is read a second time here, apart from the level, to give the expected wave sizes.
    // The message's front() is evaluated only when the expectation fails, so it never touches an
    // empty vector.
    const auto waves = WaveRows::ReadWaves(*row, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(Mission().TotalEnemyNum(), waves.Total());
    // A hunt's first wave is sent to attack after a moment; an assault's first wave waits.
    Step(static_cast<int>(2.0f * 60));
    EXPECT_EQ(FreeAIManager::Instance().readyAttack, row->MissionType == "Bot_FindAndKill");
    ASSERT_TRUE(MapSystem::Instance()) << "the HUD holds the radar";
    // Only the first wave has spawned by now, so the radar must show that wave's count and not the
    // level's total.
    EXPECT_EQ(MapSystem::Instance()->icons.size(), static_cast<std::size_t>(waves.counts.front()));
    EXPECT_EQ(PlayWaves(), waves.counts);
    EXPECT_TRUE(Mission().isSuccess);
    EXPECT_TRUE(play->ShowedResult(true));
    // Waves count from 1 and the first gives no tip, so a row with EnemyWave 3 expects {2, 3} and
    // one with EnemyWave 1 expects nothing. EnemyWave must be at least 1, as 0 would turn into a
    // huge size.
    std::vector<int> expectedTips(static_cast<std::size_t>(row->EnemyWave - 1));
    std::iota(expectedTips.begin(), expectedTips.end(), 2);
    EXPECT_EQ(tips->tips, expectedTips) << "a tip for every wave after the first";
    // The next EnterFree starts from the menus, so each level is left and the menus reached again
    // before the loop goes on.
    GameLoop::Instance().Exit();
    ASSERT_TRUE(ReachMenus());
  }
}

// A wave smaller than its spawn list drops points at random and keeps the rest in order; a
// point the map lacks is left out.
TEST_F(WaveRoad, AWaveTakesSomeOfItsSpawnPointsInTheirOrder) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterFree(WaveLevelRows().front()->LevelID));
  // The found child is used without a check, so ask only for points the map has; the missing 999
  // below is never passed here.
  const auto place = [&](int n) {
    return Level().spawnPositions->FindChild("enemy/" + std::to_string(n))->Position();
  };
  std::set<int> used;
  // Fixed seeds make every draw repeatable. One draw keeps two of the four points, so it takes
  // many seeds to show that each point can be kept.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    eng::Random::InitState(seed);
    const std::vector<JsonLevelEntity> wave = Level().GenWaveEnemies(2, {1, 2, 3, 4});
    ASSERT_EQ(wave.size(), 2u);
    std::vector<int> at;
    // Turns each spawned position back into its point number. The entities are walked in wave
    // order, so the order of the numbers is the order in which the points were kept.
    for (const JsonLevelEntity& e : wave)
      for (int n = 1; n <= 4; ++n)
        if (eng::Vector3::Distance(e.GetRealPosition(), place(n)) < 0.01f) at.push_back(n);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_LT(at[0], at[1]) << "the kept points keep their order";
    used.insert(at.begin(), at.end());
  }
  EXPECT_EQ(used, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(Level().GenWaveEnemies(4, {1, 2, 3, 4}).size(), 4u) << "a full wave uses every point";
  // Three enemies for three listed points means nothing is dropped at random; the missing 999
  // alone brings the result down to 2.
  EXPECT_EQ(Level().GenWaveEnemies(3, {1, 999, 3}).size(), 2u);
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
    return w.find("enemy/999") != std::string::npos;
  }));
}

// The soldiers of a hunt set off at once: to cover on the navmesh, then into the fight.
TEST_F(WaveRoad, AHuntsSoldiersRunForCoverAndFight) {
  ASSERT_TRUE(ReachMenus());
  const LevelBean* hunt = nullptr;
  for (const LevelBean* row : WaveLevelRows())
    if (!hunt && row->MissionType == "Bot_FindAndKill") hunt = row;
  ASSERT_TRUE(hunt);
  ASSERT_TRUE(EnterFree(hunt->LevelID));
  // These pointers are read on every frame below, so the test relies on the first wave staying in
  // the scene for the whole run.
  const auto soldiers = Level().GetEntities(EntityType::EnemySoldier);
  ASSERT_FALSE(soldiers.empty());
  std::vector<eng::Vector3> spawned;
  for (eng::SceneObject* s : soldiers) spawned.push_back(s->Position());
  ASSERT_TRUE(HidePoints::Instance()) << "the map brings its cover points";
  // States are gathered from all soldiers on every frame, because a look at the end alone would
  // miss a state that had already passed.
  std::set<FreeAI::State> seen;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    Step();
    for (eng::SceneObject* s : soldiers) seen.insert(s->GetComponent<FreeAI>()->CurrentState());
  }
  EXPECT_TRUE(seen.contains(FreeAI::State::Moving) && seen.contains(FreeAI::State::Attack));
  int moved = 0;
  // Each comparison adds 0 or 1, so moved counts the soldiers now more than one unit from their
  // spawn point.
  for (std::size_t i = 0; i < soldiers.size(); ++i)
    moved += eng::Vector3::Distance(soldiers[i]->Position(), spawned[i]) > 1.0f;
  EXPECT_GT(moved, 0) << "the bots walk the map";
  // With 10 cover points and 4 soldiers, 6 must be free. A bot that kept its old point when taking
  // a new one, or two bots on one point, would break the sum.
  EXPECT_EQ(HidePoints::Instance()->FreeCount() + static_cast<int>(soldiers.size()),
            static_cast<int>(HidePoints::Instance()->points.size()))
      << "each bot holds one cover point";
}

TEST_F(WaveRoad, TheTrainingRangeStandsBatchAfterBatchUntilItsTimeIsUp) {
  ASSERT_TRUE(ReachMenus());
  const int id = Level::kTrainingLevelIDs.front();
  ASSERT_TRUE(EnterFree(id));
  ASSERT_FALSE(Level().IsBuildFailed()) << Level().BuildFailure();
  // The range announces no enemies, so the win at the end has to come from the clock and not from
  // a kill count.
  EXPECT_EQ(Mission().TotalEnemyNum(), 0);
  ASSERT_TRUE(MapSystem::Instance());
  Step(40);
  EXPECT_FALSE(MapSystem::Instance()->Owner().ActiveSelf())
      << "the radar is for wave levels";  // the first batch stands half a second after the build
  const auto first = StandingTargets();
  // The set merges targets that share a tenth, so equal sizes also show that the whole batch
  // stands on distinct spots.
  ASSERT_EQ(first.size(), static_cast<std::size_t>(Level().targetNum));
  for (TargetHealth* t : world.FindComponents<TargetHealth>())
    if (!t->IsDead()) t->Damage(100000, nullptr);
  // Ten frames fall short of the half-second wait and the 40 after them go past it, so the range
  // is seen first empty and then refilled.
  Step(10);
  EXPECT_TRUE(StandingTargets().empty()) << "the next batch waits half a second";
  Step(40);
  const auto second = StandingTargets();
  ASSERT_EQ(second.size(), first.size());
  for (const auto& at : second) EXPECT_FALSE(first.contains(at)) << "no point of the last batch";
  EXPECT_EQ(Mission().totalDeadEnemyNum, static_cast<int>(first.size()));
  // Steps of a third of a second cover the range's long clock in few frames: 4000 of them allow
  // about 1333 seconds.
  ASSERT_TRUE(StepUntil([&] { return Mission().isSuccess; }, 4000, 1.0f / 3.0f));
  EXPECT_TRUE(play->ShowedResult(true)) << "the end of its time is a win";
}

TEST_F(WaveRoad, TheDailyEventRetriesTheSameLevelUntilItsRewardIsClaimed) {
  ASSERT_TRUE(ReachMenus());
  // The factory is a singleton, so a level cached by an earlier test could otherwise be served
  // here.
  DailyEventLevelFactory::Instance().ClearCached();
  ASSERT_TRUE(EnterFree(Level::DailyEventLevelID));
  ASSERT_FALSE(Level().IsBuildFailed()) << Level().BuildFailure();
  // A copy, because the level is left and built again before the two rows are compared.
  const LevelBean row = *Level().LevelBean();
  EXPECT_EQ(row.LevelID, Level::DailyEventLevelID);
  EXPECT_EQ(Level().GetCurrentLevelInfo().type, LevelType::ZombieMode);
  GameLoop::Instance().Exit();  // given up: the next try plays the same level
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterFree(Level::DailyEventLevelID));
  const LevelBean& again = *Level().LevelBean();
  EXPECT_EQ(again.Map, row.Map);
  EXPECT_EQ(again.PlayerPos, row.PlayerPos);
  EXPECT_EQ(again.EnemyNum, row.EnemyNum);
  EXPECT_EQ(again.EnemyPos, row.EnemyPos);
  // The retry is played to its win, since only a won level leads to the reward. The sizes must
  // come to three waves and add up to the announced total.
  const std::vector<int> sizes = PlayWaves();
  EXPECT_EQ(sizes.size(), 3u);
  EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), Mission().TotalEnemyNum());
  EXPECT_EQ(row.MissionTarget, "Kill " + std::to_string(Mission().TotalEnemyNum()) + " terrorists");
  EXPECT_TRUE(play->ShowedResult(true));
  // The cache is emptied some time after the result shows, so the test waits up to 1200 frames for
  // it.
  EXPECT_TRUE(StepUntil([] { return !DailyEventLevelFactory::Instance().cachedLevelbean; }, 1200))
      << "the claimed reward lets the next daily event make a new level";
}

}  // namespace
}  // namespace qJ::test
