// The result of an ordinary level: its stars and cash from the play, and what a result writes
// into the saved model, read back after the game restarts.
#include <gtest/gtest.h>

#include "data/tables/LevelBean.h"
#include "tests/data/ModelFixture.h"
#include "ui/LevelResult.h"

namespace mv::ui::test {
namespace {

using Database::PMConfig::LevelBean;
using Play = LevelResult::Play;

class LevelResultTest : public Database::test::ModelTest {
 protected:
  LevelResultTest() {
    // With the NumReward of 100 set below, these ratios pay 150 for two stars, 200 for three and
    // 20 for a loss; the first three-star result adds 5 gold.
    SetGlobal("Level2StarRewardRatio", "1.5");
    SetGlobal("Level3StarRewardRatio", "2.0");
    SetGlobal("FailedRewardRatio", "0.2");
    SetGlobal("First3StarGold", "5");
    // Levels past the fourth, which unlock their successor from their result.
    for (int order = 5; order <= 8; ++order)
      tableFiles.Add("Excel/#Level", Database::PMConfig::test::TableFixture::CheckedLevelRow(
                                         order, order - 1, "0_City", "KillAllEnemy"));
    UseFile();
    MakeModel();
    level.LevelID = 5;
    level.Order = 6;
    level.NumReward = 100;
    level.Star2Secs = 60;
    level.Star3Headshots = 3;
  }
  LevelBean level;
};

TEST_F(LevelResultTest, StarsFromTheKillsTheTimeCutToSecondsAndTheHeadShots) {
  struct Case {
    const char* name;
    int star3Headshots;
    Play play;
    std::array<bool, 3> conditions;
    int stars, reward;
  };
  // The conditions are the win, the time and the third star's task; a loss fails all three, even
  // at 10 s with 9 head shots. 60.9 s is cut to 60 and meets the limit, 61 does not. Stars count
  // the conditions met, so a win pays 150 with either of the other two.
  const Case cases[] = {
      {"a loss pays a fifth", 3, {false, 10.0f, 9, false}, {false, false, false}, 0, 20},
      {"61 s misses the time", 3, {true, 61.0f, 0, false}, {true, false, false}, 1, 100},
      {"60.9 s makes it", 3, {true, 60.9f, 0, false}, {true, true, false}, 2, 150},
      {"slow but three head shots", 3, {true, 90.0f, 3, false}, {true, false, true}, 2, 150},
      {"all three", 3, {true, 30.0f, 4, false}, {true, true, true}, 3, 200},
      {"pistol only, kept", -1, {true, 30.0f, 0, false}, {true, true, true}, 3, 200},
      {"pistol only, a machine gun fired", -1, {true, 30.0f, 9, true}, {true, true, false}, 2, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With -1 here the third star no longer counts head shots: it asks that no machine gun was
    // fired, so 9 head shots do not save the last case.
    level.Star3Headshots = c.star3Headshots;
    const LevelResult result = LevelResult::Judge(level, c.play, tables->exGlobal, true);
    EXPECT_EQ(result.conditions, c.conditions);
    EXPECT_EQ(result.stars, c.stars);
    EXPECT_EQ(result.reward, c.reward);
    EXPECT_EQ(result.allStarsGold, c.stars == 3);
  }
}

TEST_F(LevelResultTest, EachResultIsWrittenOnceAndSurvivesARestart) {
  model->SetUnlockLevelNum(6);  // this level is the last one open
  model->SetCash(1000);
  model->SetGold(10);
  // A level never played reads -2, so the loss in the first case is seen as a change to 0.
  ASSERT_EQ(model->GetStarOfLevel(5), -2);
  struct Case {
    const char* name;
    Play play;
    int storedStar, cash, gold, unlocked;
  };
  // One level played again and again; each line is the saved state after that result.
  const Case cases[] = {
      {"lost: played, a fifth of the reward", {false, 10.0f, 0, false}, 0, 1020, 10, 6},
      {"one star: the next level opens", {true, 61.0f, 0, false}, 1, 1120, 10, 7},
      {"three stars: the bonus gold", {true, 30.0f, 3, false}, 3, 1320, 15, 7},
      {"two stars: stars never fall", {true, 30.0f, 0, false}, 3, 1470, 15, 7},
      {"three stars again: no second bonus", {true, 30.0f, 5, false}, 3, 1670, 15, 7},
  };
  // Cash adds up over the results: 1000 + 20 + 100 + 200 + 150 + 200 = 1670. The first win moves
  // the unlocked number from 6 to 7, and later wins leave it there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // IsFirst3Star must be asked before Write, since the write itself records the three stars.
    const LevelResult result =
        LevelResult::Judge(level, c.play, tables->exGlobal, model->IsFirst3Star(5));
    result.Write(*model, level, tables->exGlobal);
    Database::GXModel& next = Restart();
    EXPECT_EQ(next.GetStarOfLevel(5), c.storedStar);
    EXPECT_EQ(next.Cash(), c.cash);
    EXPECT_EQ(next.Gold(), c.gold);
    EXPECT_EQ(next.UnlockLevelNum(), c.unlocked);
  }
}

TEST_F(LevelResultTest, TheFirstFourLevelsLeaveUnlockingToTheirHud) {
  level.Order = 4;
  model->SetUnlockLevelNum(4);
  LevelResult::Judge(level, {true, 30.0f, 3, false}, tables->exGlobal, true)
      .Write(*model, level, tables->exGlobal);
  EXPECT_EQ(Restart().UnlockLevelNum(), 4);
  // Order is 4 while LevelID is still 5, and the stars turn up under 3: they are stored by Order -
  // 1, not by LevelID.
  EXPECT_EQ(model->GetStarOfLevel(3), 3);
}

}  // namespace
}  // namespace mv::ui::test
