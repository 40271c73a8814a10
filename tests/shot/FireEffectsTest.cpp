// One shot's flash, sounds, shell, crosshair kick and recoil; the end of a burst; the world's
// gun-effect service.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/TweenWidth.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UISprite.h"
#include "framework/cache/TempContainer.h"
#include "player/effects/AimCrossEffect.h"
#include "player/effects/CameraFireShake.h"
#include "player/effects/GunFireEffectManager.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/FireButtonListener.h"
#include "tests/shot/ShotFixture.h"

namespace qJ::test {
namespace {

using Lines = std::vector<std::string>;

// The weapon parts and the crosshair must exist before LoadFinished, which the tests expect to
// mount the flash, pick up the smoke and add the recoil to the camera. The Settle calls on either
// side let the objects made so far start up.
class FireEffectsTest : public ShotFixture {
 protected:
  FireEffectsTest() {
    gun->fireSound = "fx_m4_fire";
    eng::SceneObject& weapon = *decor->currentWeapon;
    eng::SceneObject& spawn = world.CreateObject("ShellEjectPosition", &weapon);
    // A kinematic body is not moved by gravity, so the eject point stays on the weapon while
    // frames run.
    spawn.AddComponent<eng::Rigidbody>().SetKinematic(true);
    decor->shellSpawnPos = &spawn;
    eng::SceneObject& smoke = world.CreateObject("Smoke_gun", &weapon);
    smoke.AddComponent<eng::ParticleSystem>();
    decor->gunSmoke = &smoke;
    eng::SceneObject& cross = world.CreateObject("AimCross");
    cross.AddComponent<eng::UISprite>().SetDimensions(40, 40);
    cross.AddComponent<AimCrossEffect>();
    effects = &GunFireEffectManager::Instance();
    Settle();
    effects->LoadFinished();
    Settle();
  }
  std::vector<eng::ParticleSystem*> Flash() const {
    std::vector<eng::ParticleSystem*> out;
    for (const auto& p : effects->gunFireParticles) out.push_back(p.Get());
    return out;
  }
  // True only when there is at least one particle system and all of them emit. A false result
  // therefore needs just one silent system, or an empty list.
  bool FlashEmits() const {
    for (eng::ParticleSystem* p : Flash())
      if (!p->EmissionEnabled()) return false;
    return !Flash().empty();
  }
  // The shells out of the pool now.
  std::vector<eng::Rigidbody*> Shells() const {
    // Shells out of the pool hang under the temporary container. The test on the parent also
    // leaves out the eject point, which has a rigid body of its own.
    std::vector<eng::Rigidbody*> out;
    for (eng::Rigidbody* body : world.FindComponents<eng::Rigidbody>())
      if (body->Owner().Parent() == &TempContainer::Instance().Owner()) out.push_back(body);
    return out;
  }
  GunFireEffectManager* effects = nullptr;
};

// The flash is mounted ahead of the first shot with its emission off, so firing only has to switch
// it on. The fixture puts no shake on the camera, so the one found here came from loading.
TEST_F(FireEffectsTest, LoadingMountsTheFlashSilentAndStopsTheSmoke) {
  ASSERT_TRUE(effects->fireParticleEffect);
  EXPECT_GE(Flash().size(), 1u);
  EXPECT_FALSE(FlashEmits());
  EXPECT_FALSE(effects->gunSmokeParticle->IsPlaying());
  EXPECT_TRUE(effects->camShake) << "added to the scene camera";
  EXPECT_EQ(&effects->camShake->Owner(), &camera->Owner());
}

TEST_F(FireEffectsTest, AShotOnAGoodPhoneFlashesSoundsEjectsKicksAndRecoils) {
  for (bool good : {true, false}) {
    SCOPED_TRACE(good ? "capable phone" : "weak phone");
    SetGoodPhone(world, good);
    // Shells from the previous round go first, and a frame runs before the log is cleared, so that
    // the counts below belong to this shot alone.
    for (eng::Rigidbody* shell : Shells()) world.Destroy(&shell->Owner());
    Step(1);
    log.clear();
    effects->FireEffects();
    EXPECT_TRUE(FlashEmits());
    EXPECT_EQ(effects->fireParticleEffect->Parent(), decor->fireEffectPoint.Get()) << "at the muzzle";
    EXPECT_TRUE(effects->aimCrossEffect->tweenWidth->Enabled()) << "crosshair kick";
    EXPECT_TRUE(effects->camShake->isFiring) << "recoil";
    EXPECT_EQ(Shells().size(), good ? 1u : 0u);
    // The shell's sound must come after frame 30 and by frame 54, counted from the shot. The weak
    // phone ejects no shell, so its log stays at the one firing sound.
    Step(30);
    EXPECT_EQ(Only({"sound"}), Lines{"sound fx_m4_fire"}) << "the shell falls later";
    Step(24);
    EXPECT_EQ(Only({"sound"}), good ? (Lines{"sound fx_m4_fire", "sound fx_bullet_shell"}) : Lines{"sound fx_m4_fire"});
  }
}

// Loading leaves the emission off, so this shows that a shot fired in the Aim state does not
// switch it on.
TEST_F(FireEffectsTest, InScopeAimThereIsNoFlash) {
  FireButtonHandler& button = world.CreateObject("FireButton").AddComponent<FireButtonHandler>();
  button.currentState = FireButtonHandler::State::Aim;
  effects->FireEffects();
  EXPECT_FALSE(FlashEmits());
}

// Mass and velocity are divided by the time scale: at 0.25 the mass is 10 / 0.25 = 40 and the
// speed four times the normal one, which makes up for the slower clock. A scale of zero has to use
// the normal values.
TEST_F(FireEffectsTest, AShellKeepsItsRealTimeMotionInSlowTimeAndStaysSaneWhenTimeStops) {
  struct Case {
    const char* name;
    float timeScale;
    float mass;
    float speedFactor;
  } cases[] = {
      {"normal time", 1.0f, 10.0f, 1.0f},
      {"half speed", 0.5f, 20.0f, 2.0f},
      {"a quarter", 0.25f, 40.0f, 4.0f},
      {"stopped: normal-time values, no division by zero", 0.0f, 10.0f, 1.0f},
  };
  eng::Vector3 base;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world.GetTime().SetTimeScale(1.0f);
    Step(60);
    world.GetTime().SetTimeScale(c.timeScale);
    // The same seed in each row draws the same random velocity, so rows differ only by the time
    // scale.
    eng::Random::InitState(5);
    effects->EjectShell();
    const std::vector<eng::Rigidbody*> shells = Shells();
    ASSERT_EQ(shells.size(), 1u);
    eng::Rigidbody& shell = *shells.front();
    EXPECT_FLOAT_EQ(shell.Mass(), c.mass);
    const eng::Vector3 v = shell.Velocity();
    // Keeps the normal-time velocity that the other rows are measured against, so that row has to
    // stay first.
    if (c.timeScale == 1.0f) base = v;
    EXPECT_NEAR(v.x, base.x * c.speedFactor, 1e-3f);
    EXPECT_NEAR(v.y, base.y * c.speedFactor, 1e-3f);
    EXPECT_TRUE(std::isfinite(shell.AngularVelocity().x));
    // Velocity from (0.7..1, 3.2..4, 0) times 0.7, turned by the player's yaw (0 here).
    EXPECT_GE(base.y, 3.2f * 0.7f - 1e-4f);
    EXPECT_LE(base.y, 4.0f * 0.7f + 1e-4f);
    world.GetTime().SetTimeScale(1.0f);
    // Without this the next row would find two shells and stop at the size check.
    world.Destroy(&shell.Owner());
  }
}

// Both rounds call FireEffects, so the smoke is decided by the listener's isShooted flag alone.
// The listener is handed to nobody; the manager has to find it in the world.
TEST_F(FireEffectsTest, ABurstsEndSilencesTheFlashAndSmokesOnlyAfterAShot) {
  FireButtonListener& listener = world.CreateObject("FireButtonListener").AddComponent<FireButtonListener>();
  for (bool shot : {false, true}) {
    SCOPED_TRACE(shot ? "after a shot" : "no shot since the press");
    // Starts each round without smoke, so smoke playing at the end can only come from this
    // StopFire.
    effects->gunSmokeParticle->Stop();
    listener.isShooted = shot;
    effects->FireEffects();
    effects->StopFire();
    EXPECT_FALSE(FlashEmits());
    EXPECT_FALSE(effects->camShake->isFiring);
    EXPECT_EQ(effects->gunSmokeParticle->IsPlaying(), shot);
  }
}

TEST_F(FireEffectsTest, TheWorldsServiceReachesTheManager) {
  IGunFireEffectManager* service = world.GetService<IGunFireEffectManager>();
  ASSERT_TRUE(service);
  // The shot turns the flash and the recoil on, so that StopFire through the service has something
  // to turn off. It must also clear isFiring, or the hit jolt below would be refused.
  effects->FireEffects();
  service->StopFire();
  EXPECT_FALSE(FlashEmits());
  EXPECT_FALSE(effects->camShake->isFiring);
  Step(1);
  service->BeShoot();
  EXPECT_TRUE(effects->camShake->isShoot) << "the hit jolt";
}

TEST_F(FireEffectsTest, TheUnusedShellVelocityStaysInItsRanges) {
  for (int i = 0; i < 50; ++i) {
    const eng::Vector3 v = effects->getShellVelocity();
    EXPECT_GE(v.x, 0.1f);
    EXPECT_LE(v.x, 0.5f);
    EXPECT_GE(v.y, 2.2f);
    EXPECT_LE(v.y, 3.0f);
    EXPECT_GE(v.z, -1.0f);
    EXPECT_LE(v.z, 0.0f);
  }
}

}  // namespace
}  // namespace qJ::test
