// The result of a hit-point training: the score of the hits, the hit points and energy it earns
// within their bounds, and what it writes into the saved model, read back after a restart.
#include <gtest/gtest.h>

#include "data/model/GXTrain.h"
#include "tests/data/ModelFixture.h"
#include "ui/TrainingResult.h"

namespace mv::ui::test {
namespace {

using Hits = TrainingResult::Hits;

class TrainingResultTest : public Database::test::ModelTest {
 protected:
  TrainingResultTest() {
    const char* globals[][2] = {
        {"HeadshotScore", "10"},           {"BodyshotScore", "5"},
        {"OneShotKillScore", "20"},        {"MaxHPPerScore", "0.1"},
        {"MinHPPerFreeTraining", "5"},     {"MaxHPPerFreeTraining", "30"},
        {"EnergyPerScore", "0.05"},        {"MinEnergyPerFreeTraining", "1"},
        {"MaxEnergyPerFreeTraining", "4"}, {"NewRecordGold", "3"}};
    for (const auto& g : globals) SetGlobal(g[0], g[1]);
    UseFile();
    MakeModel();
  }
};

TEST_F(TrainingResultTest, TheScoreEarnsHitPointsAndEnergyWithinTheirBounds) {
  struct Case {
    const char* name;
    Hits hits;
    bool atMaxHP;
    int score, hpGain, energyGain;
  };
  const Case cases[] = {
      {"no hits earn the least", {0, 0, 0}, false, 0, 5, 1},
      {"head, body and one-shot kills", {4, 2, 1}, false, 70, 7, 3},
      {"a big score is capped", {30, 0, 0}, false, 300, 30, 4},
      {"at the top of the hit points only energy", {4, 2, 1}, true, 70, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TrainingResult r = TrainingResult::Judge(c.hits, tables->exGlobal, c.atMaxHP);
    EXPECT_EQ(r.score, c.score);
    EXPECT_EQ(r.hpGain, c.hpGain);
    EXPECT_EQ(r.energyGain, c.energyGain);
  }
}

// One training after another; each line is the saved state after that result.
TEST_F(TrainingResultTest, EachResultIsWrittenOnceAndANewBestPaysItsGoldOnce) {
  model->SetEnergy(10);
  model->SetGold(0);
  const int hp = model->HP();
  struct Case {
    const char* name;
    Hits hits;
    int energy, hpRise, best, gold, count;
  };
  const Case cases[] = {
      {"a first score is a record", {4, 2, 1}, 13, 7, 70, 3, 1},
      {"a lower score is not", {1, 0, 0}, 14, 12, 70, 3, 2},
      {"a higher one is again", {8, 0, 0}, 18, 20, 80, 6, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrainingResult r = TrainingResult::Judge(c.hits, tables->exGlobal, false);
    r.Write(*model, tables->exGlobal);
    Database::GXModel& next = Restart();
    EXPECT_EQ(next.Energy(), c.energy);
    EXPECT_EQ(next.HP(), hp + c.hpRise);
    EXPECT_EQ(next.Train().BestScore(), c.best);
    EXPECT_EQ(next.Gold(), c.gold);
    EXPECT_EQ(next.Train().TrainCount(), c.count);
  }
}

}  // namespace
}  // namespace mv::ui::test
