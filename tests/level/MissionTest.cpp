// The mission monitor and the score keeper on their own: the kill count, the latched end, the
// level timer's countdown and time-up, and the hit scores.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/sound/SoundManager.h"
#include "data/tables/PMConfigReader.h"
#include "flow/IPlayScreens.h"
#include "framework/FrameworkComponents.h"
#include "framework/time/TimeCounter.h"
#include "level/LevelMissionManager.h"
#include "level/ScoreManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/QuietUIHelper.h"

namespace qJ {
namespace {

// The result screen as the mission opens it: every "won" flag in order.
struct ResultScreens : IPlayScreens {
  // One entry for each result screen opened, so comparing the whole vector checks both the outcome
  // and that the level ended just once.
  std::vector<bool> results;
  bool paused = false;
  bool Next(const std::string& key, const UIMessages& messages) override {
    // The first message must hold a bool, or any_cast throws; the empty check comes first because
    // front() on an empty vector is undefined.
    if (key == UI_WIN_LOSE && !messages.empty())
      results.push_back(std::any_cast<bool>(messages.front()));
    paused = key == UI_PAUSE;
    return true;
  }
  void Last() override { paused = false; }
  bool IsPausing() const override { return paused; }
  bool IsFirstWin() const override { return false; }
  void ClearResultLock() override {}
};

struct RemainingTime : QuietUIHelper {
  std::vector<float> shown;
  void UpdateRemainTime(float seconds, bool show) override {
    // Calls with show off are dropped, so the vector tells which updates put a time on the HUD.
    if (show) shown.push_back(seconds);
  }
};

class MissionTest : public eng::test::EngineTest {
 protected:
  // The doubles come from default member initialisers, which run before this body, so they exist
  // when they are handed to the world. Both are in place before the two components under test are
  // added.
  MissionTest() {
    RegisterFrameworkComponents(world.Registry());  // the debug switches' template
    world.SetService<IPlayScreens>(screens);
    world.SetService<IInLevelUIHelper>(ui);
    eng::SceneObject& object = world.CreateObject("Mission");
    mission = &object.AddComponent<LevelMissionManager>();
    scores = &object.AddComponent<ScoreManager>();
  }
  // Puts a fresh level on the same two components, so a test may call it repeatedly. The
  // must-kills are added between Reset and LevelStart; with mustKill 0 the level has no kill goal.
  void Start(LevelType type, float limit, int mustKill) {
    const CurrentLevelInfo info{type, limit, 0};
    mission->Reset(info);
    scores->Reset(info);
    for (int i = 0; i < mustKill; ++i) mission->AddTotalEnemy();
    mission->LevelStart();
  }

  std::shared_ptr<ResultScreens> screens = std::make_shared<ResultScreens>();
  std::shared_ptr<RemainingTime> ui = std::make_shared<RemainingTime>();
  // Not owned: the components live on the "Mission" object, and both pointers dangle once it is
  // destroyed.
  LevelMissionManager* mission = nullptr;
  ScoreManager* scores = nullptr;
};

TEST_F(MissionTest, TheMonitorsStandAsTheWorldsWhileTheyExist) {
  EXPECT_EQ(world.GetService<ILevelMissionManager>(), mission);
  EXPECT_EQ(world.GetService<IScoreManager>(), scores);
  // Both components sit on one object, so this single Destroy must withdraw both services; they
  // are looked up after a frame has run.
  world.Destroy(&mission->Owner());
  Step();
  EXPECT_EQ(world.GetService<ILevelMissionManager>(), nullptr);
  EXPECT_EQ(world.GetService<IScoreManager>(), nullptr);
}

TEST_F(MissionTest, TheLastMustKillWinsOnceWhateverComesAfter) {
  Start(LevelType::KillAllEnemy, 100.0f, 2);
  mission->KillOneEnemy();
  EXPECT_FALSE(mission->IsSucceed());
  mission->levelTime = 12.5f;
  // Two last kills in one frame (a grenade among two soldiers) and a late failure.
  mission->KillOneEnemy();
  mission->KillOneEnemy();
  mission->MissionFail(FailParm(FailParm::kHostageBeenKilled));
  EXPECT_EQ(screens->results, std::vector<bool>{true});
  EXPECT_TRUE(mission->isSuccess);
  EXPECT_FALSE(mission->IsFail());
  EXPECT_FALSE(mission->IsBegin());
  EXPECT_FLOAT_EQ(mission->successUseTimeSec, 12.5f);
}

TEST_F(MissionTest, TheFirstFailureEndsTheLevelAndNothingReopensIt) {
  Start(LevelType::ProtectAndKillAllEnemy, 100.0f, 1);
  mission->MissionFail(FailParm(FailParm::kPlayerDead));
  mission->MissionFail(FailParm(FailParm::kTimesUp));
  mission->KillOneEnemy();  // a kill after the loss is no win
  EXPECT_EQ(screens->results, std::vector<bool>{false});
  EXPECT_EQ(mission->failInfo.info, FailParm::kPlayerDead);
  EXPECT_TRUE(mission->IsFail());
  EXPECT_FALSE(mission->isSuccess);
}

TEST_F(MissionTest, ALevelWithoutMustKillsEndsOnlyByItsTime) {
  Start(LevelType::StopEnemy, 2.0f, 0);
  mission->KillOneEnemy();
  EXPECT_TRUE(screens->results.empty());
  // Three seconds are fed to a two-second level: the surplus must neither open a second result
  // screen nor raise the used time above 2.
  for (int i = 0; i < 3; ++i) mission->UpdateLeveTime(1.0f);
  EXPECT_EQ(screens->results, std::vector<bool>{false});
  EXPECT_EQ(mission->failInfo.info, FailParm::kTimesUp);
  EXPECT_EQ(mission->UsedTime(), 2);
}

TEST_F(MissionTest, TheTrainingRangesTimeUpIsAWinThatAlsoCountsAsFailed) {
  Start(LevelType::TrainHP, 1.0f, 0);
  mission->UpdateLeveTime(1.5f);
  EXPECT_EQ(screens->results, std::vector<bool>{true});
  // The two flags are not opposites here, so neither can be read as the negation of the other.
  EXPECT_TRUE(mission->isSuccess);
  EXPECT_TRUE(mission->IsFail());
}

// The countdown ticks when the remaining time passes into each of its last ten whole seconds,
// once a frame: frames of the given lengths from a limit, and the whole seconds that ticked.
struct CountdownCase {
  const char* name;
  float limit;
  float frame;  // game seconds per frame
  int ticks;    // ticks over the whole level
};

// The counts follow from the remaining time rounded down to whole seconds. From 20 s, frames of
// 1.5 s leave 9.5, 8, 6.5, 5, 3.5, 2 and 0.5 s at the end, so 9, 8, 6, 5, 3, 2 and 0 tick: seven.
// Short frames from 30 s meet each of 10 down to 0, eleven in all. A limit of ten already stands
// on 10, which leaves 9 down to 0.
TEST_F(MissionTest, TheCountdownTicksEachPassedSecondAtMostOnceAFrame) {
  const CountdownCase cases[] = {
      {"short frames tick eleven times", 30.0f, 0.1f, 11},
      {"a limit under the countdown plays none", 8.0f, 0.1f, 0},
      {"a limit of exactly ten starts at once", 10.0f, 0.25f, 10},
      {"frames of a second and a half merge what they skip", 20.0f, 1.5f, 7},
  };
  for (const CountdownCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(LevelType::KillAllEnemy, c.limit, 1);
    int ticks = 0;
    // Read after Start, so that whatever the previous case left in the counter is not taken for a
    // tick.
    int last = mission->timeCounter;
    while (mission->IsBegin()) {
      mission->UpdateLeveTime(c.frame);
      if (mission->timeCounter != last) ++ticks;
      last = mission->timeCounter;
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(mission->isBeginTimeCounter, c.ticks > 0);
    EXPECT_EQ(mission->failInfo.info, FailParm::kTimesUp);
  }
}

// The HUD's timer background blinks from the countdown's first tick, every half game second.
TEST_F(MissionTest, TheFirstTickStartsTheTimerBlink) {
  eng::SceneObject& back = world.CreateObject("TimeBack");
  auto& sprite = back.AddComponent<eng::UISprite>();
  sprite.SetSpriteName("time_back");
  auto& blinker = back.AddComponent<TimeCounter>();
  Step();
  Start(LevelType::KillAllEnemy, 30.0f, 1);
  Step(60);  // the blinker waits for the countdown
  EXPECT_FALSE(blinker.begin);
  EXPECT_EQ(sprite.SpriteName(), "time_back");
  // This leaves 10.95 s of the 30, and the next 0.1 s leaves 10.85, which counts as second 10.
  mission->levelTime = 19.05f;
  mission->UpdateLeveTime(0.1f);  // into the tenth second: the first tick
  ASSERT_TRUE(blinker.begin);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    // Two frames of 0.25 s make one half-second blink, so each pass sees the sprite swapped once.
    Step(2, 0.25f);
    shown.push_back(sprite.SpriteName());
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"time_back2", "time_back", "time_back2", "time_back"}));
}

TEST_F(MissionTest, TheTimerHoldsWhileThePauseScreenIsOpen) {
  Start(LevelType::KillAllEnemy, 30.0f, 1);
  mission->UpdateLeveTime(1.0f);
  screens->Next(IPlayScreens::UI_PAUSE, {});
  // Set back to 1 so that the zero read below must come from the update made while paused.
  world.GetTime().SetTimeScale(1.0f);
  mission->UpdateLeveTime(1.0f);
  EXPECT_FLOAT_EQ(mission->levelTime, 1.0f);
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
  // The single entry is 30 - 1 from the first update; the paused one shows nothing.
  EXPECT_EQ(ui->shown, std::vector<float>{29.0f});
}

TEST_F(MissionTest, AHitCounterAddsItsScoreOnlyWhenItGrowsByOne) {
  const auto& globals = Database::PMConfig::PMConfigReader::Instance().exGlobal;
  Start(LevelType::KillAllEnemy, 30.0f, 1);
  mission->SetHeadHitNum(3);  // a jump: stored only
  EXPECT_EQ(scores->currentScore, 0);
  mission->SetHeadHitNum(4);
  mission->AddBodyHitNum();
  mission->AddOneShotKill();
  // The sum holds one headshot although the counter reads 4: the jump from 0 to 3 earned nothing,
  // the step from 3 to 4 did.
  EXPECT_EQ(scores->currentScore,
            globals.HeadshotScore() + globals.BodyshotScore() + globals.OneShotKillScore());
  EXPECT_EQ(mission->headHitNum, 4);
  mission->LevelStart();
  EXPECT_EQ(mission->headHitNum, 0);
}

TEST_F(MissionTest, TheLabelsShowKillsOfMustKillsAndTheScore) {
  eng::SceneObject& hud = world.CreateObject("Hud");
  auto& kills = world.CreateObject("Kills", &hud).AddComponent<eng::UILabel>();
  auto& score = world.CreateObject("Score", &hud).AddComponent<eng::UILabel>();
  // The labels are attached before Start because "0/7" is expected straight after it, with no
  // frame in between.
  mission->lbEnemyNum = eng::Handle<eng::UILabel>(&kills);
  scores->lbScore = eng::Handle<eng::UILabel>(&score);
  Start(LevelType::KillAllEnemy, 30.0f, 7);
  EXPECT_EQ(kills.Text(), "0/7");
  mission->KillOneEnemy();
  EXPECT_EQ(kills.Text(), "1/7");
  scores->AddScore(150);
  EXPECT_EQ(score.Text(), "SCORE:150");
  Start(LevelType::TrainHP, 30.0f, 0);
  mission->KillOneEnemy();
  // Without must-kills the label drops the total, and the count has restarted from 0.
  EXPECT_EQ(kills.Text(), "1");
}

}  // namespace
}  // namespace qJ
