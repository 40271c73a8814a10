// A real level fought out with the player's own keys: holding fire on each must-kill soldier in
// turn wins it; standing still, the soldiers' fire kills the player and the level is lost.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "framework/debug/GlobalReference.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/SceneSwitcher.h"
#include "level/FailParm.h"
#include "level/actor/SoldierAI.h"
#include "player/health/Health.h"
#include "player/health/PlayerHealth.h"
#include "player/motor/PlayerMotor.h"
#include "player/weapon/PlayerDecor.h"
#include "tests/app/PlayRoad.h"

namespace qJ::test {
namespace {

constexpr int kLevel = 0;
constexpr const char* kChest = "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1";

class LevelFight : public PlayRoad {
 protected:
  eng::Vector3 correction_;  // degrees added to the aim
  bool aimed_ = false;

  bool Start() {
    return ReachMenus() && EnterLevel(kLevel) && StepUntil([] {
             return PlayerDecor::Instance() && !PlayerDecor::Instance()->IsSwitching();
           });
  }
  // Turns the player's view onto the soldier's chest. The view's kick and sway keep it off a
  // little: what it missed by last frame is added to the turn.
  void AimAt(const eng::SceneObject& soldier) {
    const eng::SceneObject* eyes = GlobalReference::Instance()->camScene.Get();
    const eng::SceneObject* chest = soldier.FindChild(kChest);
    const eng::Vector3 want =
        Angles((chest ? chest->Position() : soldier.Position()) - eyes->Position());
    const eng::Vector3 have = Angles(eyes->Forward());
    if (aimed_) correction_ = correction_ + (want - have);
    aimed_ = true;
    PlayerMotor::Instance()->ResetRotation(want + correction_);
  }
  // Pitch and yaw in degrees of a direction.
  static eng::Vector3 Angles(const eng::Vector3& to) {
    constexpr float kDegrees = 57.29578f;
    return {-std::atan2(to.y, std::hypot(to.x, to.z)) * kDegrees, std::atan2(to.x, to.z) * kDegrees,
            0.0f};
  }
  std::vector<SoldierAI*> MustKill() {
    std::vector<SoldierAI*> out;
    for (eng::SceneObject* object : Soldiers())
      if (auto* soldier = object->GetComponent<SoldierAI>(); soldier && soldier->IsMustKill())
        out.push_back(soldier);
    return out;
  }
};

TEST_F(LevelFight, HoldingFireOnEachMustKillSoldierWinsTheLevel) {
  ASSERT_TRUE(Start());
  const std::vector<SoldierAI*> targets = MustKill();
  ASSERT_FALSE(targets.empty());
  ASSERT_EQ(static_cast<int>(targets.size()), Mission().TotalEnemyNum());
  eng::Input& input = *eng::Input::Of(world);
  for (SoldierAI* soldier : targets) {
    SCOPED_TRACE(soldier->Owner().Name());
    input.InjectKeyDown(eng::KeyCode::F);
    EXPECT_TRUE(StepUntil(
        [&] {
          if (!soldier->IsDead()) AimAt(soldier->Owner());
          return soldier->IsDead();
        },
        1200))
        << "at "
        << eng::Vector3::Distance(soldier->Owner().Position(),
                                  PlayerHealth::Instance()->Owner().Position())
        << " m, hp " << PlayerHealth::Instance()->CurrentHealth() << " shots "
        << Mission().totalShotNum << " head " << Mission().headHitNum;
    input.InjectKeyUp(eng::KeyCode::F);
    Step(2);
  }
  EXPECT_TRUE(StepUntil([&] { return Mission().isSuccess; }, 60));
  EXPECT_FALSE(Mission().IsFail());
  EXPECT_GT(PlayerHealth::Instance()->CurrentHealth(), 0);
  EXPECT_TRUE(play->ShowedResult(true));
}

// Most soldiers wait for the player's first shot: one shot into the air wakes the level.
TEST_F(LevelFight, StandingStillAfterOneShotThePlayerIsShotDownAndLoses) {
  ASSERT_TRUE(Start());
  ASSERT_GT(PlayerHealth::Instance()->CurrentHealth(), 0);
  eng::Input& input = *eng::Input::Of(world);
  input.InjectKeyDown(eng::KeyCode::F);
  Step(3);
  input.InjectKeyUp(eng::KeyCode::F);
  ASSERT_TRUE(StepUntil([&] { return Mission().IsFail(); }, 4000, 1.0f / 10.0f));
  EXPECT_EQ(Mission().failInfo.info, FailParm::kPlayerDead);
  EXPECT_LE(PlayerHealth::Instance()->CurrentHealth(), 0);
  EXPECT_FALSE(Mission().isSuccess);
  EXPECT_TRUE(play->ShowedResult(false));
}

// The easy-mode replay: the soldiers walk and run at half their speed and hit for a tenth.
TEST_F(LevelFight, OnAnEasyLevelSoldiersMoveAtHalfSpeedAndHitForATenth) {
  ASSERT_TRUE(ReachMenus());
  mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play,
                                             std::make_shared<mv::MySceneParm>(kLevel, true));
  mv::SceneSwitcher::Instance().EnterScene(mv::SceneName::Play);
  ASSERT_TRUE(Reach("Loading") && mv::PlayLoadingHelper::Instance().IsLoadingFinished());
  ASSERT_TRUE(Level().IsEasyMode());
  eng::Input& input = *eng::Input::Of(world);  // one shot wakes the level
  input.InjectKeyDown(eng::KeyCode::F);
  Step(3);
  input.InjectKeyUp(eng::KeyCode::F);
  int movers = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        movers = 0;
        for (SoldierAI* soldier : MustKill())
          if (soldier->IsMoving() && soldier->agent && soldier->agent->Enabled() &&
              !soldier->IsHitting()) {
            ++movers;
            const float speed = soldier->agent->Speed();
            EXPECT_TRUE(std::fabs(speed - soldier->walkSpeed * 0.5f) < 1e-4f ||
                        std::fabs(speed - soldier->runSpeed * 0.5f) < 1e-4f)
                << soldier->Owner().Name() << " at " << speed;
          }
        return movers > 0;
      },
      1200));
  for (SoldierAI* soldier : MustKill())
    EXPECT_EQ(soldier->GetDamage(),
              SoldierAI::DamageOf(soldier->GetLevelEntity()->attackDamage, true));
}

}  // namespace
}  // namespace qJ::test
