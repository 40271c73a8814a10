// The enemy soldier as a level runs it: its firing timer, its hit chance and damage, its walk to
// cover, its stagger and its death, on the game's own soldier template.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataComponents.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "framework/cache/AutoDestroyInTime.h"
#include "player/health/EnemyHealth.h"
#include "tests/level/SoldierRig.h"

namespace qJ::test {
namespace {

// Runs soldiers from short event scripts and judges them by what the player and the scene show:
// hits counted, positions, agent speed, the gun. SoldierRig supplies the player, mission and HUD
// doubles and the script helpers, and time advances only when a test steps it. The hit chance and
// damage formulas are checked apart, through static calls without a soldier. Hit counts run on
// through a test, so checks compare with a count taken earlier or begin from zero.
class SoldierAITest : public SoldierRig {
 protected:
  // Game seconds at which the player was hit, over `seconds` of play.
  std::vector<float> HitTimes(float seconds) {
    std::vector<float> times;
    // Starting from the current count leaves out hits made before the call. The inner loop then
    // notes one time per hit, so two hits in one frame give two equal entries. Times are those of
    // the frame's start, one frame less than the play time at its end.
    int seen = PlayerHits();
    for (float t = 0; t < seconds; t += kFrame) {
      Frames(1);
      for (; seen < PlayerHits(); ++seen) times.push_back(t);
    }
    return times;
  }
};

// The rules read the game's tuning numbers.
class SoldierRules : public eng::test::EngineTest {
 protected:
  SoldierRules() { Database::RegisterDataComponents(world.Registry()); }
};

TEST_F(SoldierRules, HitChanceFallsOffWithDistanceAndTheHeldJoystick) {
  struct Case {
    double rate;
    bool stick;
    std::optional<float> distance;
    float chance;
  };
  // Up to 20 m the full rate holds, then it falls in a straight line to zero at 60 m: at 40 m, 0.5
  // * (60 - 40) / 40 = 0.25. A held stick takes a fifth off, giving 0.2. A rate of zero or less
  // means a certain hit, whatever the distance or stick. Without a distance only the stick counts:
  // 0.5 * 0.8 = 0.4.
  const Case cases[] = {
      {0.5, false, 10.0f, 0.5f},  {0.5, false, 20.0f, 0.5f},  {0.5, false, 40.0f, 0.25f},
      {0.5, true, 40.0f, 0.2f},   {0.5, false, 60.0f, 0.0f},  {0.5, false, 61.0f, 0.0f},
      {0.0, false, 100.0f, 1.0f}, {-1.0, true, 100.0f, 1.0f}, {0.5, true, std::nullopt, 0.4f},
      {1.0, false, 50.0f, 0.25f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(SoldierAI::HitChance(c.rate, c.stick, c.distance), c.chance, 1e-5f)
        << "rate " << c.rate << " stick " << c.stick << " at " << c.distance.value_or(-1);
}

TEST_F(SoldierRules, DamageIsTheAttackAtLeastOneAndATenthOnEasyLevels) {
  struct Case {
    int attack;
    bool easy;
    int damage;
  };
  // Easy levels divide by ten and drop the fraction, so 25 gives 2; the floor of one comes after
  // that, so 5 gives 0 and then 1. Zero and negative attacks also end at 1.
  const Case cases[] = {{25, false, 25}, {25, true, 2}, {5, true, 1},
                        {0, false, 1},   {-4, true, 1}, {120, true, 12}};
  for (const Case& c : cases)
    EXPECT_EQ(SoldierAI::DamageOf(c.attack, c.easy), c.damage)
        << c.attack << (c.easy ? " easy" : "");
}

TEST_F(SoldierAITest, RollsItsHitChanceAgainstThePlayersDistance) {
  struct Case {
    float z;
    float chance;
  };
  for (const Case c : {Case{10, 0.5f}, Case{40, 0.25f}, Case{70, 0.0f}}) {
    SoldierAI& soldier = Soldier({0, 0, c.z}, Hold(), "\"hitRate\": 0.5");
    int hits = 0;
    constexpr int kRolls = 4000;
    // IsHit rolls afresh on each call, for the soldier's own shot; IsHitting is the unrelated
    // stagger state. With 4000 rolls at 0.5 the standard deviation is about 0.008, so the
    // tolerance of 0.03 leaves room for chance.
    for (int i = 0; i < kRolls; ++i) hits += soldier.IsHit() ? 1 : 0;
    EXPECT_NEAR(hits / float(kRolls), c.chance, 0.03f) << "at " << c.z << " m";
  }
}

TEST_F(SoldierAITest, AnAttackingSoldierFiresEveryOneToTwoSeconds) {
  Soldier({0, 0, 10}, Ev(2) + "," + Hold());
  const std::vector<float> hits = HitTimes(30.0f);
  // Thirty seconds at two seconds a shot give 15, at one second a shot 30, with one to spare.
  ASSERT_GE(hits.size(), 15u);
  ASSERT_LE(hits.size(), 31u);
  // HitTimes notes the start of the frame, so a shot due at exactly one second is recorded one
  // frame early.
  EXPECT_GE(hits.front(), 1.0f - kFrame);
  for (std::size_t i = 1; i < hits.size(); ++i) {
    EXPECT_GE(hits[i] - hits[i - 1], 1.0f - kFrame) << "shot " << i;
    // This also requires that no shot misses, because a miss would join two waits into a gap of
    // two to four seconds.
    EXPECT_LE(hits[i] - hits[i - 1], 2.0f + kFrame) << "shot " << i;
  }
  EXPECT_EQ(hud->hitDirections, static_cast<int>(hits.size())) << "every hit shows its direction";
}

TEST_F(SoldierAITest, FiringOnTheMoveShootsAtOnceAndGoesOnAfterAWalkArrives) {
  for (const int step : {6, 15}) {  // run and attack, walk and attack
    SoldierAI& soldier = Soldier({4, 0, 12}, MoveTo(step, -4, 12) + "," + Hold());
    const int before = PlayerHits();
    // Stops on the very frame the flag goes up, so that the single frame after it can be held to
    // fire the first shot.
    for (int frame = 0; frame < 8 && !soldier.isRunAndShoot; ++frame) Frames(1);
    ASSERT_TRUE(soldier.isRunAndShoot) << "step " << step << " starts";
    EXPECT_EQ(PlayerHits(), before);
    Frames(1);
    EXPECT_EQ(PlayerHits(), before + 1) << "step " << step << ": the first shot comes at once";
    Seconds(12);
    EXPECT_LT(SoldierRig::Ground(soldier.Owner().Position(), {-4, 0, 12}), 0.05f) << step;
    const int arrived = PlayerHits();
    // Six seconds hold at least three shots even at the longest wait of two seconds.
    Seconds(6);
    if (step == 15)
      EXPECT_GE(PlayerHits(), arrived + 3) << "a walk and attack goes on firing standing";
    else
      EXPECT_EQ(PlayerHits(), arrived) << "a run and attack stops firing when it ends";
    // Takes this soldier out of play, so his shots cannot count for the next one.
    soldier.Owner().SetActive(false);
  }
}

TEST_F(SoldierAITest, ASoldierWalksToCoverCrouchesAndFiresFromThere) {
  SoldierAI& soldier =
      Soldier({10, 0, 25}, MoveTo(0, 3, 12) + "," + Ev(9) + "," + Ev(2) + "," + Hold());
  Seconds(3);
  EXPECT_EQ(PlayerHits(), 0) << "no shot on the way";
  EXPECT_TRUE(soldier.IsMoving());
  Seconds(12);
  EXPECT_LT(SoldierRig::Ground(soldier.Owner().Position(), {3, 0, 12}), 0.05f);
  EXPECT_FALSE(soldier.agent->Enabled()) << "the agent rests once the soldier attacks";
  EXPECT_TRUE(soldier.IsAttack());
  Seconds(6);
  EXPECT_GE(PlayerHits(), 3);
  EXPECT_TRUE(errors.empty()) << Errors();
}

TEST_F(SoldierAITest, NoShotWhileTheSoldierCannotFire) {
  enum class Block { Wall, MissionOver, Loading };
  const std::pair<Block, const char*> cases[] = {{Block::Wall, "behind a wall"},
                                                 {Block::MissionOver, "the mission over"},
                                                 {Block::Loading, "the level still loading"}};
  for (const auto& [block, label] : cases) {
    SoldierAI& soldier = Soldier({0, 0, 10}, Ev(2) + "," + Hold());
    eng::SceneObject* wall =
        block == Block::Wall ? &Box("Wall", {0, 1.5f, 5}, {6, 3, 0.4f}) : nullptr;
    mission->over = block == Block::MissionOver;
    // The helper is a single instance shared beyond this test, so the flag is put back at the end
    // of the loop; left false, it would silence soldiers elsewhere.
    mv::PlayLoadingHelper::Instance().isLoadingFinished = block != Block::Loading;
    // Long enough for four shots at the slowest rate, so a count of zero is not just a long wait.
    Seconds(8);
    EXPECT_EQ(PlayerHits(), 0) << label;
    // The hit count alone would not show a shot that was fired and missed; a tracer would. The
    // container may not exist if nothing has needed it yet.
    const TempContainer* temp = TempContainer::Existing();
    EXPECT_FALSE(temp && temp->Owner().FindChild(EnemyWeapon::kTracerName))
        << label << ": no tracer";
    world.Destroy(&soldier.Owner());
    if (wall) world.Destroy(wall);
    mission->over = false;
    mv::PlayLoadingHelper::Instance().isLoadingFinished = true;
    Frames(1);
  }
}

TEST_F(SoldierAITest, HitsStopTheWalkUntilTheLastStaggerEnds) {
  SoldierAI& soldier = Soldier({10, 0, 25}, MoveTo(0, -10, 25) + "," + Hold());
  Seconds(1);
  auto* health = soldier.Owner().GetComponent<EnemyHealth>();
  ASSERT_TRUE(health);
  // Read before the first hit. The later hits land while the speed is already 0, so a stagger that
  // saved the speed at each hit would give back 0 at the end.
  const float speed = soldier.agent->Speed();
  ASSERT_GT(speed, 0.0f);
  constexpr float kTick = 0.05f;
  for (int i = 0; i < 3; ++i) {  // three hits 0.1 s apart
    health->Damage(1, nullptr);
    ContentTest::Step(2, kTick);
  }
  EXPECT_TRUE(soldier.IsHitting());
  const eng::Vector3 stopped = soldier.Owner().Position();
  // Hits land at 0, 0.1 and 0.2 s and the loop ends at 0.3 s; nine ticks make 0.75 s. The first
  // hit's wait of 0.6 s is over by then and must not end the stagger. Three more ticks reach 0.9
  // s, past the last one.
  ContentTest::Step(9, kTick);  // 0.75 s after the first hit: the last wait runs until 0.8 s
  EXPECT_TRUE(soldier.IsHitting());
  EXPECT_EQ(soldier.agent->Speed(), 0.0f);
  EXPECT_LT(SoldierRig::Ground(soldier.Owner().Position(), stopped), 0.05f) << "it stands";
  ContentTest::Step(3, kTick);
  EXPECT_FALSE(soldier.IsHitting());
  EXPECT_EQ(soldier.agent->Speed(), speed) << "the first hit's speed comes back";
  Seconds(1);
  EXPECT_GT(SoldierRig::Ground(soldier.Owner().Position(), stopped), 0.5f) << "it walks on";
}

TEST_F(SoldierAITest, DeathStopsTheRifleAndDropsTheGun) {
  SoldierAI& soldier = Soldier({0, 0, 10}, Ev(2) + "," + Hold());
  Seconds(3);
  ASSERT_GT(PlayerHits(), 0);
  eng::SceneObject* gun = soldier.weapon->gun.Get();
  ASSERT_TRUE(gun);
  EXPECT_EQ(gun->Parent(), soldier.weapon->gunHolder.Get()) << "held in the hand";
  soldier.Owner().GetComponent<EnemyHealth>()->Damage(1000000, nullptr);
  EXPECT_TRUE(soldier.IsDead());
  EXPECT_EQ(mission->kills, 1) << "a must-kill soldier counts one kill";
  EXPECT_EQ(gun->Parent(), nullptr) << "the gun falls";
  EXPECT_TRUE(gun->GetComponent<eng::Rigidbody>());
  EXPECT_TRUE(gun->GetComponent<AutoDestroyInTime>());
  EXPECT_FALSE(soldier.agent->Enabled());
  EXPECT_EQ(hud->labelScanStops, 1);
  const int hits = PlayerHits();
  // The raw pointer would dangle once the gun is destroyed; the handle turns false instead, which
  // is what the last check reads.
  const eng::Handle<eng::SceneObject> dropped(gun);
  Seconds(2);
  ASSERT_TRUE(dropped);
  EXPECT_GT(gun->Position().y, -0.05f) << "it lies on the ground";
  EXPECT_LT(gun->Position().y, 0.5f) << "it fell";
  Seconds(10);
  EXPECT_EQ(PlayerHits(), hits) << "the dead fire no more";
  EXPECT_FALSE(dropped) << "the dropped gun is gone after a few seconds";
}

TEST_F(SoldierAITest, ASoldierKilledFiringOnTheMoveLiesStill) {
  SoldierAI& soldier = Soldier({4, 0, 12}, MoveTo(15, -4, 12) + "," + Hold());
  Seconds(1);
  ASSERT_TRUE(soldier.isRunAndShoot);
  soldier.Owner().GetComponent<EnemyHealth>()->Damage(1000000, nullptr);
  // Lets the fall finish first, so that the death clip's own movement is not taken for turning.
  Seconds(1);
  const eng::Quaternion fallen = soldier.Owner().Rotation();
  // Seen from the soldier this is roughly a quarter turn away from where the player stood, so a
  // body still following him would go far past the 0.1 degree allowed.
  player->SetPosition({20, 0, 12});  // the target moves round him
  Seconds(1);
  EXPECT_LT(eng::Quaternion::Angle(soldier.Owner().Rotation(), fallen), 0.1f);
}

}  // namespace
}  // namespace qJ::test
