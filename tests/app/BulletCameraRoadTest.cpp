// The kill camera in a real level, fired through its launcher: the bullet flies in still time
// with its camera swinging through its poses, the hit is watched at half speed, and the scene
// camera takes over where the riding camera was.
#include <gtest/gtest.h>

#include "data/config/GlobalConfig.h"
#include "data/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "flow/GameLoop.h"
#include "framework/cache/TemplateManager.h"
#include "framework/cache/TemplateURI.h"
#include "framework/debug/GlobalReference.h"
#include "level/vehicle/HelicopterFanEngine.h"
#include "player/effects/BulletWithCam.h"
#include "player/effects/GunFireEffectManager.h"
#include "tests/app/PlayRoad.h"

namespace qJ::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFlight = 0.9f;  // real seconds

float Distance(const eng::Vector3& a, const eng::Vector3& b) { return (a - b).Length(); }

class BulletCameraRoad : public PlayRoad {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ReachMenus());
    ASSERT_TRUE(EnterLevel(0));
    ASSERT_FALSE(Soldiers().empty());
    Database::GlobalConfig::Instance().delayShowVictory = 1.0f;
    Wait(1.5f);  // the level's opening tip has gone and set normal time
  }
  eng::SceneObject& SceneCamera() { return *GlobalReference::Instance()->camScene; }
  eng::Vector3 Aim(const eng::SceneObject& at) {
    return at.Position() + eng::Vector3{0.0f, 1.0f, 0.0f};
  }
  BulletWithCam* Shoot(eng::SceneObject* target, const eng::Vector3& point) {
    return GunFireEffectManager::Instance().LastShotBulletMovement(point, kFlight, target);
  }
  // Real seconds in frames of 1/60 s.
  void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f), kFrame, kFrame); }
  // The camera's pose as the template has it, local to the bullet.
  static eng::Vector3 Pose(const char* child) {
    const auto bullet = TemplateManager::Instance().Get(TemplateURI::bulletWithCam);
    const eng::SceneObject* pose = bullet ? bullet->Root().FindChild(child) : nullptr;
    if (!pose) ADD_FAILURE() << "no " << child;
    return pose ? pose->LocalPosition() : eng::Vector3{};
  }
};

TEST_F(BulletCameraRoad, TheShotFliesInStillTimeIsWatchedSlowedAndHandsTheViewBack) {
  eng::SceneObject& soldier = *Soldiers().front();
  const eng::Vector3 point = Aim(soldier);
  BulletWithCam* shot = Shoot(&soldier, point);
  ASSERT_NE(shot, nullptr);
  eng::SceneObject& bullet = shot->Owner();
  eng::SceneObject& cam = *shot->cam;
  const eng::Vector3 start = Pose(BulletWithCam::kCamStart);
  const eng::Vector3 own = Pose(BulletWithCam::kCam);
  const eng::Vector3 end = Pose(BulletWithCam::kCamEnd);
  const eng::Vector3 afterHit = Pose(BulletWithCam::kCamAfterHit);
  const eng::Vector3 muzzle = shot->from;
  EXPECT_TRUE(BulletWithCam::IsShotFlying());
  EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 0.0f);
  EXPECT_FALSE(SceneCamera().ActiveSelf());
  EXPECT_FALSE(uiHelper->touchable);
  EXPECT_FALSE(GameLoop::Instance().Exit());

  // The swings take a third of the flight each: halfway through the first, the camera is
  // between the start pose and its own; it reaches its own after 0.3 s and the end pose after
  // 0.6 s while the bullet, halfway at 0.45 s, carries it toward the hit.
  const float step = Distance(start, own) / (kFlight / 3.0f) * kFrame;  // one frame of swing
  Wait(0.15f);
  EXPECT_LT(Distance(cam.LocalPosition(), (start + own) * 0.5f), 1.5f * step);
  EXPECT_NE(shot->shell->GetComponent<HelicopterFanEngine>(), nullptr);  // the shell spins
  Wait(0.15f);
  EXPECT_LT(Distance(cam.LocalPosition(), own), 1.5f * step);
  Wait(0.15f);
  EXPECT_LT(Distance(bullet.Position(), (muzzle + point) * 0.5f),
            0.05f * Distance(muzzle, point) + 0.01f);
  EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 0.0f);
  Wait(0.15f);
  EXPECT_LT(Distance(cam.LocalPosition(), end), 0.02f);
  EXPECT_TRUE(shot->shell->ActiveSelf());
  Wait(0.3f);

  // The hit: half speed, the shell gone, the camera swinging in one real second to its fallback
  // viewpoint (the soldier has none of his own).
  Step(2, kFrame, kFrame);
  EXPECT_LT(Distance(bullet.Position(), point), 0.01f);
  EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 0.5f);
  EXPECT_FALSE(shot->shell->ActiveSelf());
  Wait(1.0f);
  EXPECT_LT(Distance(cam.LocalPosition(), afterHit), 0.1f);

  // The slowed view lasts the victory delay at half speed: two real seconds after the hit.
  Wait(0.8f);
  EXPECT_FALSE(SceneCamera().ActiveSelf());
  EXPECT_TRUE(BulletWithCam::IsShotFlying());
  Wait(0.3f);
  EXPECT_TRUE(SceneCamera().ActiveSelf());
  EXPECT_TRUE(uiHelper->touchable);
  ASSERT_TRUE(StepUntil([] { return !BulletWithCam::IsShotFlying(); }, 10));
  EXPECT_EQ(SceneCamera().Parent(), &bullet);
  EXPECT_LT(Distance(SceneCamera().Position(), cam.Position()), 0.001f);
  EXPECT_FALSE(cam.ActiveSelf());
  EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 0.5f);

  // Half a game second later, normal time; leaving works again.
  Wait(1.1f);
  EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 1.0f);
  EXPECT_TRUE(GameLoop::Instance().Exit());
}

TEST_F(BulletCameraRoad, TheHitIsWatchedFromTheTargetsOwnViewpoint) {
  struct Case {
    const char* name;
    const char* viewpoint;  // the target's child that holds it
  };
  const Case cases[] = {
      {"a barrel or a car", BulletWithCam::kWatch},
      {"a helicopter", BulletWithCam::kWatchInContainer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject& target = world.CreateObject("Target");
    target.SetPosition(Soldiers().front()->Position() + eng::Vector3{2.0f, 0.0f, 0.0f});
    eng::SceneObject* parent = &target;
    if (c.viewpoint == BulletWithCam::kWatchInContainer) {
      parent = &world.CreateObject("Container");
      parent->SetParent(&target, false);
    }
    eng::SceneObject& watch = world.CreateObject(BulletWithCam::kWatch);
    watch.SetParent(parent, false);
    watch.SetLocalPosition({0.0f, 4.0f, -14.0f});
    watch.SetActive(false);  // a viewpoint is only a pose
    BulletWithCam* shot = Shoot(&target, Aim(target));
    ASSERT_NE(shot, nullptr);
    Wait(kFlight);
    Step(2, kFrame, kFrame);
    EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 0.5f);
    EXPECT_LT(Distance(shot->cam->Position(), watch.Position()), 0.001f);
    EXPECT_LT(eng::Quaternion::Angle(shot->cam->Rotation(), watch.Rotation()), 0.1f);
    ASSERT_TRUE(StepUntil([] { return !BulletWithCam::IsShotFlying(); }, 300));
  }
}

// The bullet's own sound follows the effects switch, from the moment it is fired and after.
TEST_F(BulletCameraRoad, TheBulletsSoundFollowsTheEffectsSwitch) {
  Database::SoundManager* sounds = Database::SoundManager::Instance();
  ASSERT_NE(sounds, nullptr);
  sounds->SettingSfx(false);
  eng::SceneObject& eye = SceneCamera();
  BulletWithCam* shot = Shoot(nullptr, eye.Position() + eye.Forward() * 10.0f);
  ASSERT_NE(shot, nullptr);
  const auto* source = shot->Owner().GetComponent<eng::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
  sounds->SettingSfx(true);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

}  // namespace
}  // namespace qJ::test
