// The vehicle levels from the level table, played by taps on the HUD: the escape levels (stop
// the troop carriers), the attack levels (shoot the helicopters down) and the levels that
// protect the player's own vehicle are won by shooting every target down, and lost each their
// own way: the carriers get away, the helicopter's missile lands, the player is shot aboard.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/model/GXWeapon.h"
#include "data/tables/GunComponentType.h"
#include "engine/core/Random.h"
#include "flow/GameLoop.h"
#include "level/FailParm.h"
#include "level/actor/CharactorEventAI.h"
#include "level/actor/RPGAI.h"
#include "level/actor/SoldierAI.h"
#include "level/file/LevelReader.h"
#include "player/health/Health.h"
#include "player/health/PlayerHealth.h"
#include "player/weapon/PlayerDecor.h"
#include "tests/app/HudThumb.h"
#include "tests/app/PlayRoad.h"
#include "tests/support/UITestPointer.h"
#include "ui/PlaySceneUi.h"

namespace qJ::test {
namespace {

constexpr int kToughPlayer = 1000000;  // the riflemen's fire does not end a level first

class VehicleRoad : public PlayRoad {
 protected:
  VehicleRoad() { mv::ui::PlaySceneUi::Install(world); }  // the real HUD, to tap

  // The level's rows of these types, in table order.
  std::vector<int> LevelsOf(const std::set<LevelType>& types) {
    LevelReader reader;
    std::vector<int> out;
    for (const auto& row : Database::PMConfig::PMConfigReader::Instance().level.ListBean())
      if (const JsonLevelManager* file =
              world.GetResources().Exists("text", LevelReader::PathOf(row.LevelID))
                  ? reader.getLevel(row.LevelID)
                  : nullptr;
          file && types.count(file->type))
        out.push_back(row.LevelID);
    return out;
  }
  // In the level with the weapon in hand, the rifle upgraded to the power the level list asks
  // for it, the player tough enough for the fight to be his.
  bool Enter(int levelId) {
    Database::GXWeapon& weapons = Model().Weapon();
    const std::string rifle = weapons.MachineGunEuip();
    for (int step = 0; step < 80 && weapons.GetMaxPowerOfEquiped() < Row(levelId).PowerGreen;
         ++step)
      weapons.UpgradeLevel(rifle, static_cast<Database::PMConfig::GunComponentType>(step % 4));
    if (!EnterFree(levelId) || !StepUntil([] {
          return PlayerDecor::Instance() && !PlayerDecor::Instance()->IsSwitching();
        }))
      return false;
    eng::Random::InitState(7);  // the same recoil and spread every run
    PlayerHealth::Instance()->SetTotalHealth(kToughPlayer);
    return true;
  }
  // Every actor of the level that must die for the win.
  std::vector<CharactorEventAI*> MustKill() {
    std::vector<CharactorEventAI*> out;
    for (int t = 0; t < kEntityTypeCount; ++t)
      for (eng::SceneObject* e : Level().GetEntities(static_cast<EntityType>(t)))
        if (auto* actor = e->GetComponent<CharactorEventAI>(); actor && actor->IsMustKill())
          out.push_back(actor);
    return out;
  }
  // Where to aim at a target: a soldier's chest, a vehicle's vital spot (the carrier's fuel
  // tank, the helicopter's engine).
  static eng::Vector3 Mark(const eng::SceneObject& target) {
    for (const char* part : {HudThumb::kChest, "FuelTank", "Container/Engine"})
      if (const eng::SceneObject* p = target.FindChild(part)) return p->Position();
    return target.Position();
  }
  // Shoots the rocket men down first (their shot kills whoever the player is), then each
  // target (unless `rocketMenOnly`), soldiers stood in a row ahead. True when all are down.
  bool ShootEveryTargetDown(bool rocketMenOnly = false) {
    std::vector<eng::SceneObject*> soldiers;
    std::vector<CharactorEventAI*> order;
    for (eng::SceneObject* rpg : Level().GetEntities(EntityType::EnemyRPG)) {
      soldiers.push_back(rpg);
      order.push_back(rpg->GetComponent<CharactorEventAI>());
    }
    for (CharactorEventAI* actor : rocketMenOnly ? std::vector<CharactorEventAI*>{} : MustKill()) {
      if (actor->Owner().GetComponent<RPGAI>()) continue;
      if (actor->Owner().GetComponent<SoldierAI>()) soldiers.push_back(&actor->Owner());
      order.push_back(actor);
    }
    HudThumb::LineUpAhead(soldiers);
    for (CharactorEventAI* actor : order) {
      SCOPED_TRACE(actor->Owner().Name());
      const eng::SceneObject& target = actor->Owner();
      const Health& health = *target.GetComponent<Health>();
      const auto mark = [&target] { return Mark(target); };
      if (!HoldFireOn(health, mark)) {
        ADD_FAILURE() << target.Name() << " still has " << health.CurrentHealth() << " at "
                      << eng::Vector3::Distance(mark(), HudThumb::Eye().Owner().Position())
                      << " units; the mission " << (Mission().IsFail() ? "failed: " : "runs")
                      << Mission().failInfo.info << "; " << Mission().totalShotNum << " shots, "
                      << Mission().bodyHitNum << " body and " << Mission().vitalHitNum
                      << " vital hits";
        return false;
      }
    }
    return true;
  }

  // Nothing logged an error during the level; the next level starts with a clean log.
  void ExpectNoErrors() {
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
    errors.clear();
  }
  // One thumb holds the fire button while the other keeps the mark under the crosshair, as
  // a player follows a moving vehicle, until the target falls or the level ends.
  bool HoldFireOn(const Health& health, const std::function<eng::Vector3()>& mark) {
    constexpr int kFire = 0, kLook = 1;
    const eng::Vector2 centre{640, 360};
    thumb.AimAt(mark());
    if (!pointer.PressAt({700, 560}, kLook)) return false;
    pointer.MoveBy({60, 0}, kLook);  // past the drag threshold, then back
    pointer.MoveBy({-60, 0}, kLook);
    if (!pointer.Press(HudThumb::Hud(), mv::ui::UIPlayingState::kShootButton, kFire)) return false;
    for (int frame = 0; frame < 60 * 120 && !health.IsDead() && !Mission().IsFail(); ++frame) {
      const eng::Vector3 seen = HudThumb::Eye().WorldToScreenPoint(mark());
      const eng::Vector2 error =
          seen.z <= 0 ? eng::Vector2{200, 0} : eng::Vector2{seen.x, seen.y} - centre;
      pointer.MoveBy(error * 0.15f, kLook);
      Step();
    }
    pointer.Release(kFire);
    pointer.Release(kLook);
    Step(5);
    return health.IsDead();
  }

  eng::UITestPointer pointer{world, [this] { Step(); }};
  HudThumb thumb{pointer, [this](int frames) { Step(frames); }};
};

TEST_F(VehicleRoad, EveryVehicleLevelIsWonByShootingItsTargetsDown) {
  ASSERT_TRUE(ReachMenus());
  const std::vector<int> levels =
      LevelsOf({LevelType::EliminateEscapeVehicle, LevelType::EliminateAttackVehicle,
                LevelType::ProtectVehicle});
  ASSERT_GE(levels.size(), 3u);
  for (const int levelId : levels) {
    SCOPED_TRACE("level " + std::to_string(levelId));
    play->moves.clear();
    ASSERT_TRUE(Enter(levelId));
    ASSERT_FALSE(MustKill().empty());
    EXPECT_TRUE(ShootEveryTargetDown());
    EXPECT_TRUE(StepUntil([&] { return Mission().isSuccess; }, 60));
    EXPECT_FALSE(Mission().IsFail());
    EXPECT_TRUE(play->ShowedResult(true));
    ExpectNoErrors();
    GameLoop::Instance().Exit();
    ASSERT_TRUE(ReachMenus());
  }
}

TEST_F(VehicleRoad, EveryVehicleLevelIsLostItsOwnWay) {
  ASSERT_TRUE(ReachMenus());
  struct Case {
    LevelType type;
    bool tough;          // the player outlives the riflemen's fire
    bool rocketMen;      // the player shoots the rocket men down and waits
    const char* reason;  // how it ends
  } cases[] = {{LevelType::EliminateEscapeVehicle, true, false, FailParm::kEnemyArrivedBombsite},
               {LevelType::EliminateAttackVehicle, true, true, FailParm::kPlayerDead},
               {LevelType::ProtectVehicle, false, false, FailParm::kPlayerDead}};
  for (const Case& c : cases) {
    for (const int levelId : LevelsOf({c.type})) {
      SCOPED_TRACE("level " + std::to_string(levelId));
      play->moves.clear();
      ASSERT_TRUE(Enter(levelId));
      if (!c.tough) PlayerHealth::Instance()->SetTotalHealth(100);
      // One shot into the air (or at the rocket men) wakes the level; then the player stands
      // and waits.
      if (c.rocketMen) {
        ASSERT_TRUE(ShootEveryTargetDown(true));
      } else {
        ASSERT_TRUE(pointer.Press(HudThumb::Hud(), mv::ui::UIPlayingState::kShootButton));
        Step(3);
        pointer.Release();
      }
      ASSERT_TRUE(StepUntil([&] { return Mission().IsFail(); }, 6000, 1.0f / 10.0f));
      EXPECT_EQ(Mission().failInfo.info, c.reason);
      if (c.tough) {
        EXPECT_GT(PlayerHealth::Instance()->CurrentHealth(), 0) << "no rifle did it";
      }
      if (c.type == LevelType::EliminateAttackVehicle) {
        // A helicopter whose missile landed has done its work while still in the air.
        bool landed = false;
        for (eng::SceneObject* heli : Level().GetEntities(EntityType::EnemyHelicopter))
          landed = landed || (heli->GetComponent<CharactorEventAI>()->IsDead() &&
                              !heli->GetComponent<Health>()->IsDead());
        EXPECT_TRUE(landed) << "the missile did it, not the rocket man";
      }
      EXPECT_TRUE(play->ShowedResult(false));
      EXPECT_FALSE(play->ShowedResult(true));
      ExpectNoErrors();
      GameLoop::Instance().Exit();
      ASSERT_TRUE(ReachMenus());
    }
  }
}

}  // namespace
}  // namespace qJ::test
