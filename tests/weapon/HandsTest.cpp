#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Camera.h"
#include "player/hooks/IWeaponHooks.h"
#include "player/zoom/GunCameraSwich.h"
#include "player/weapon/WeaponHooks.h"
#include "tests/weapon/WeaponRig.h"

namespace qJ::test {
namespace {

using HandsTest = WeaponRig;

// During a reload the weapon's magazine moves into the left hand at the weapon's clip start
// time and back to its place at the clip end time (events added to the reload clip at run
// time, once per weapon); the reload lasts the weapon's reload time.
TEST_F(HandsTest, ReloadMovesTheMagazineThroughTheLeftHand) {
  Build();
  Mount("Weapon_4");
  eng::SceneObject* magazine = decor->CurrentWeapon()->FindChild("Gun/Clip");
  ASSERT_NE(magazine, nullptr);
  eng::SceneObject* home = magazine->Parent();
  const eng::Vector3 homePosition = magazine->LocalPosition();
  eng::SceneObject* leftHand = controller->Owner().FindChild(std::string(HandAnimationController::kLeftHandPath) +
                                                             "/" + HandAnimationController::kLeftHandDummy);
  ASSERT_NE(leftHand, nullptr);
  EXPECT_NE(controller->handClipHolder.Get(), nullptr);

  Parm().currentAmmo = 3;
  handler->Reload();
  ASSERT_TRUE(controller->isReloading);
  const std::string reloadClip = "handsFP01_assault03_reload";
  const auto clip = controller->animation->GetClip(reloadClip);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Events().size(), 2u);

  // The clip plays stretched to the reload time: clip seconds scale by reload / length.
  const float stretch = Parm().ReloadTime() / clip->Length();
  EXPECT_TRUE(StepUntil([&] { return magazine->Parent() == leftHand; }, 600));
  EXPECT_NEAR(magazine->LocalPosition().z, Parm().clipPosition.z, 1e-4f);
  const float midReload = 0.5f * (Parm().clipStartTime + Parm().clipEndTime) * stretch;
  Step(static_cast<int>(midReload * 60.0f) - static_cast<int>(Parm().clipStartTime * stretch * 60.0f));
  EXPECT_EQ(magazine->Parent(), leftHand);
  EXPECT_TRUE(StepUntil([&] { return magazine->Parent() == home; }, 600));
  EXPECT_NEAR(magazine->LocalPosition().y, homePosition.y, 1e-4f);
  ASSERT_TRUE(StepUntil([this] { return !handler->isReload; }, 600));
  EXPECT_EQ(Parm().currentAmmo, Parm().ClipSize());

  // A second reload of the same weapon adds no more events.
  Parm().currentAmmo = 3;
  handler->Reload();
  EXPECT_EQ(clip->Events().size(), 2u);
}

// The refusals: a dead player's hands play nothing but the death; a running shot animation
// blocks the walk, which starts again once the shot is over.
TEST_F(HandsTest, RefusalsOfDeathAndShots) {
  Build();
  Mount("Weapon_4");
  Step(40);
  controller->Shot(0);
  controller->Walk();
  Step(2);
  EXPECT_TRUE(controller->isShoting);
  EXPECT_FALSE(controller->IsPlaying(AnimGroup::Walk));
  ASSERT_TRUE(StepUntil([this] { return !controller->isShoting; }, 60));
  controller->Walk();
  Step(2);
  EXPECT_TRUE(controller->IsPlaying(AnimGroup::Walk));

  controller->Die();
  Step(2);
  EXPECT_TRUE(controller->IsPlaying(AnimGroup::Die));
  controller->Idle();
  controller->Walk();
  controller->Reload();
  controller->Shot(1);
  Step(2);
  EXPECT_TRUE(controller->IsPlaying(AnimGroup::Die));
  EXPECT_FALSE(controller->isReloading);
  EXPECT_FALSE(controller->isShoting);
}

// What the motor asks of the weapon side: the hands keep still while reloading, a fire-button
// drag is reported while it turns the view, and the hands' holder is their parent.
TEST_F(HandsTest, WeaponHooksAnswerFromTheScene) {
  Build();
  WeaponHooks::Install(world);
  ASSERT_TRUE(IWeaponHooks::Of(world));
  IWeaponHooks& hooks = *IWeaponHooks::Of(world);
  Mount("Weapon_4");
  EXPECT_FALSE(hooks.HoldsHandsStill());
  EXPECT_FALSE(hooks.IsLockEnemy());
  EXPECT_EQ(hooks.HandsHolder(), hands);
  Parm().currentAmmo = 1;
  handler->Reload();
  EXPECT_TRUE(hooks.HoldsHandsStill());
  Press();
  hooks.StopFirePress();
  EXPECT_FALSE(listener->isPressed);
  hooks.HandsDie();
  EXPECT_TRUE(controller->isDead);
}

// The scope aim: the fire button enters its aim state, the normal aim camera goes off and the
// weapon's scope camera flies in from its place, after which the aim circle shows and the hands
// hold still; nothing enters it twice, and a reload refuses it.
TEST_F(HandsTest, TheScopeAimFliesTheScopeCameraIn) {
  struct AimUI : RecordingUI {
    int circles = 0;
    void ShowAimCircle() override { ++circles; }
  };
  auto aimUi = std::make_shared<AimUI>();
  world.SetService<IInLevelUIHelper>(aimUi);
  WeaponHooks::Install(world);
  Build();
  eng::SceneObject& normalAim = world.CreateObject("NormalAimCamera");
  normalAim.AddComponent<eng::Camera>();
  GlobalReference::Instance()->camNormalAim = eng::Handle<eng::SceneObject>(&normalAim);
  Mount("Weapon_4");
  Step(40);
  eng::Camera* scope = decor->CamZoomIn();
  ASSERT_NE(scope, nullptr);
  EXPECT_FALSE(scope->Owner().ActiveSelf());

  handler->TriggerAim();
  EXPECT_TRUE(handler->IsZoomIn());
  EXPECT_EQ(sounds->Count("fx_assualt_aim"), 1);
  EXPECT_TRUE(GunCameraSwich::Instance().isZooming);
  EXPECT_TRUE(IWeaponHooks::Of(world)->HoldsHandsStill());
  ASSERT_TRUE(StepUntil([] { return !GunCameraSwich::Instance().isZooming; }, 120));
  EXPECT_EQ(aimUi->circles, 1);
  EXPECT_TRUE(scope->Owner().ActiveSelf());
  EXPECT_FALSE(normalAim.ActiveSelf());

  handler->TriggerAim();  // already aiming
  EXPECT_EQ(sounds->Count("fx_assualt_aim"), 1);
}

}  // namespace
}  // namespace qJ::test
