// The enemy rifle on the game's soldier template: mounted in the hand, tracers toward the
// target from the pool, the muzzle flash for a moment, the gun dropped at death.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TempContainer.h"
#include "level/actor/EnemyWeapon.h"
#include "tests/level/SoldierRig.h"

namespace qJ::test {
namespace {

class EnemyWeaponTest : public SoldierRig {
 protected:
  // The tracers in flight now.
  static std::vector<eng::SceneObject*> Tracers() {
    std::vector<eng::SceneObject*> out;
    // With no container the answer is an empty list. The height test drops tracers at or below
    // -100, so one that is still a child of the container but lies down there does not count as in
    // flight.
    if (const TempContainer* temp = TempContainer::Existing())
      for (eng::SceneObject* child : temp->Owner().Children())
        if (child->Name() == EnemyWeapon::kTracerName && child->Position().y > -100.0f)
          out.push_back(child);
    return out;
  }
  static bool Flashing(const EnemyWeapon& rifle) {
    // One emitter with emission on is enough, and empty entries are passed over.
    for (const auto& emitter : rifle.emitters)
      if (emitter && emitter->EmissionEnabled()) return true;
    return false;
  }
};

TEST_F(EnemyWeaponTest, TheGunSitsInTheHandWithItsMuzzleAndQuietFlash) {
  SoldierAI& soldier = Soldier({0, 0, 10}, Hold());
  EnemyWeapon& rifle = *soldier.weapon;
  ASSERT_TRUE(rifle.gun && rifle.gunHolder && rifle.firePositionTo);
  EXPECT_EQ(rifle.gunHolder->Name(), "Dummy002 R");
  EXPECT_EQ(rifle.gun->Parent(), rifle.gunHolder.Get());
  EXPECT_EQ(rifle.gun->LocalPosition(), eng::Vector3::Zero());
  EXPECT_GE(rifle.emitters.size(), 2u) << "the flash and its sparks";
  EXPECT_FALSE(Flashing(rifle));
  EXPECT_TRUE(errors.empty()) << Errors();
}

TEST_F(EnemyWeaponTest, AHolderSetOnTheWeaponSkipsTheHandLookup) {
  eng::SceneObject& soldier = world.CreateObject("Gunner");
  eng::SceneObject& holder = world.CreateObject("Holster", &soldier);
  auto& rifle = soldier.AddComponent<EnemyWeapon>();
  // Set before the first frame. Nothing in this small tree bears the hand's name, so the gun can
  // only find a parent through this holder.
  rifle.gunHolder = &holder;
  Frames(1);
  ASSERT_TRUE(rifle.gun);
  EXPECT_EQ(rifle.gun->Parent(), &holder);
}

TEST_F(EnemyWeaponTest, EachShotSendsOneOrTwoPooledTracersTowardTheTarget) {
  SoldierAI& soldier = Soldier({0, 0, 20}, Hold());
  EnemyWeapon& rifle = *soldier.weapon;
  const eng::SceneObject& target = *GlobalReference::Instance()->playerLook;
  // The distinct tracer counts seen. Each shot is waited out below, so a count belongs to one shot
  // alone.
  std::set<std::size_t> counts;
  for (int shot = 0; shot < 40; ++shot) {
    rifle.Shoot(target);
    const std::vector<eng::SceneObject*> tracers = Tracers();
    counts.insert(tracers.size());
    const eng::Vector3 muzzle = rifle.firePositionTo->Position();
    for (const eng::SceneObject* tracer : tracers) {
      const eng::Vector3 velocity = tracer->GetComponent<eng::Rigidbody>()->Velocity();
      EXPECT_NEAR(velocity.Length(), EnemyWeapon::kTracerSpeed, 1e-3f);
      EXPECT_NEAR(eng::Vector3::Dot(tracer->Up(), velocity.Normalized()), 1.0f, 1e-4f)
          << "it flies up";
      // Where its line passes the target: within the scatter on each axis.
      const eng::Vector3 along = velocity.Normalized();
      // The point of the tracer's line nearest the target: the way from muzzle to target is
      // projected on the flight direction. A target 20 units off, flown at exactly, gives 20 along
      // the line and so the target itself.
      const eng::Vector3 passing =
          muzzle + along * eng::Vector3::Dot(target.Position() - muzzle, along);
      // An offset of up to kScatter on each of three axes is at most kScatter times the square
      // root of 3 long, about 1.7321; the 0.01 allows for rounding.
      EXPECT_LE((passing - target.Position()).Length(), EnemyWeapon::kScatter * 1.7321f + 0.01f);
    }
    Seconds(EnemyWeapon::kTracerSeconds + 0.25f);  // back in the pool
    EXPECT_TRUE(Tracers().empty());
  }
  EXPECT_EQ(counts, (std::set<std::size_t>{1, 2}));
  const MvPool& pool = MvObjectPool::Instance().GetPool(EnemyWeapon::kTracerTemplate);
  // Forty shots of at most two tracers, each pair back before the next shot, never need more than
  // two objects.
  EXPECT_LE(pool.FreeSize(), 2) << "tracers are reused, not made per shot";
}

TEST_F(EnemyWeaponTest, TheFlashEndsAMomentAfterTheShotEvenWhenTheSoldierDiesMeanwhile) {
  SoldierAI& soldier = Soldier({0, 0, 10}, Hold());
  EnemyWeapon& rifle = *soldier.weapon;
  rifle.Shoot(*GlobalReference::Instance()->playerLook);
  EXPECT_TRUE(Flashing(rifle));
  ContentTest::Step(1, 0.1f);
  // Death falls between the shot and the end of the flash. The gun handle empties, yet the
  // emitters must stay reachable through the weapon so that the flash can still be put out on
  // time.
  soldier.Dead();
  EXPECT_FALSE(rifle.gun) << "dropped";
  ContentTest::Step(1, 0.15f);
  EXPECT_TRUE(Flashing(rifle)) << "0.25 s after the shot";
  ContentTest::Step(1, 0.1f);
  EXPECT_FALSE(Flashing(rifle)) << "0.35 s after the shot";
}

}  // namespace
}  // namespace qJ::test
