#include "engine/core/Layers.h"
#include "player/health/PlayerHealth.h"
#include "player/grenade/GrenadeDetector.h"
#include "tests/weapon/WeaponRig.h"

namespace qJ::test {
namespace {

class GrenadeTest : public WeaponRig {
 protected:
  // A grenade in hand, the take over.
  void TakeGrenade() {
    decor->SwitchGrenade();
    ASSERT_TRUE(FinishSwitch());
    ASSERT_EQ(decor->GunType(), PlayerDecor::EquipGunType::Grenade);
  }
};

// With no grenade left, pressing the fire button with a grenade model in hand asks for the buy
// dialog with the grenade item, every held frame, and pulls nothing.
TEST_F(GrenadeTest, PullWithoutGrenadesOpensTheBuyDialog) {
  model->grenades = 0;
  Build();
  TakeGrenade();
  Press();
  Step(3);
  EXPECT_FALSE(handler->IsGrenadePull());
  ASSERT_EQ(ui->opened.size(), 3u);
  EXPECT_EQ(ui->opened.front(), "buyboosterpanel:Booster_Grenade");
  EXPECT_EQ(sounds->Count("fx_grenade_pull"), 0);
  Release();
  Step(60);
  EXPECT_EQ(model->grenadeChanges, 0);
}

// The throw: pulled on the press, thrown on the release; 0.5 s later the grenade leaves the
// hands from the camera at 18 units a second along the view, on the default layer, no longer
// the mounted item, and one grenade is spent. When the throw animation ends a new model comes
// into the hands, and the grenade in flight is not parked; the next press, with none left,
// opens the buy dialog.
TEST_F(GrenadeTest, ThrowSpendsOneGrenadeAndLeavesTheHands) {
  model->grenades = 1;
  Build();
  TakeGrenade();
  eng::SceneObject* held = decor->CurrentWeapon();
  ASSERT_NE(held, nullptr);
  Press();
  Step(1);
  ASSERT_TRUE(handler->IsGrenadePull());
  EXPECT_EQ(sounds->Count("fx_grenade_pull"), 1);
  Release();
  Step(2);  // the release reaches the handler on the next frame
  ASSERT_TRUE(handler->isThrow);

  ASSERT_TRUE(StepUntil([held] { return held->GetComponent<GrenadeDetector>() != nullptr; }, 60));
  const GrenadeDetector* flight = held->GetComponent<GrenadeDetector>();
  EXPECT_TRUE(flight->IsMoving());
  EXPECT_NEAR(flight->velocity.z, 18.0f, 1e-3f);
  EXPECT_NEAR(flight->velocity.x, 0.0f, 1e-3f);
  EXPECT_EQ(held->Parent(), nullptr);
  EXPECT_EQ(held->Layer(), eng::Layers::kDefault);
  EXPECT_NE(decor->CurrentWeapon(), held);
  EXPECT_EQ(model->grenades, 0);
  EXPECT_EQ(model->grenadeChanges, 1);

  ASSERT_TRUE(StepUntil([this] { return !handler->IsGrenadePull(); }, 120));
  eng::SceneObject* fresh = decor->CurrentWeapon();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, held);
  EXPECT_EQ(fresh->Parent(), decor->handGunHold.Get());
  EXPECT_NE(held->Position(), PlayerDecor::kParkPosition);
  EXPECT_EQ(tutorial->signals.back(), "grenade_bombed");
  EXPECT_EQ(sounds->Count("vx_fire_in_the_hole"), 1);

  Press();
  Step(1);
  EXPECT_FALSE(handler->IsGrenadePull());
  EXPECT_EQ(ui->opened.size(), 1u);
}

// A dead player cannot throw a pulled grenade.
TEST_F(GrenadeTest, NoThrowWhileTheLauncherIsDown) {
  Build();
  TakeGrenade();
  Press();
  Step(1);
  auto& health = world.CreateObject("PlayerBody").AddComponent<PlayerHealth>();
  Step(1);
  health.SetCurrentHealth(0);
  Release();
  Step(60);
  EXPECT_FALSE(handler->isThrow);
  EXPECT_TRUE(handler->IsGrenadePull());
  EXPECT_EQ(model->grenadeChanges, 0);
}

}  // namespace
}  // namespace qJ::test
