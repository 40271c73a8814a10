// The crosshair's widening with each shot and contraction after a burst, and the camera's
// recoil, return and hit jolt.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/ui/TweenHeight.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenWidth.h"
#include "engine/ui/UISprite.h"
#include "player/effects/AimCrossEffect.h"
#include "player/effects/CameraFireShake.h"
#include "tests/shot/ShotFixture.h"

namespace qJ::test {
namespace {

// The sprite gets its 40 by 40 size before the effect is added, and the tests treat 40 as the rest
// size that a burst grows from and returns to.
class CrosshairTest : public ShotFixture {
 protected:
  CrosshairTest() {
    eng::SceneObject& cross = world.CreateObject("AimCross");
    sprite = &cross.AddComponent<eng::UISprite>();
    sprite->SetDimensions(40, 40);
    effect = &cross.AddComponent<AimCrossEffect>();
  }
  eng::UISprite* sprite = nullptr;
  AimCrossEffect* effect = nullptr;
};

// One growth step multiplies the size: 40 × 1.08 = 43.2 is stored as 43, while 40 × 1.2 gives 48.
// From 48 a further step would be 57.6, so the pulse ends at the cap of 48 instead. The spread
// ratio is the share of the way from rest to cap, so a sprite at 43 reads (43 - 40) / (48 - 40) =
// 0.375.
TEST_F(CrosshairTest, EachShotPulsesFromNearTheRestSizeWithinTheMaximum) {
  struct Case {
    const char* name;
    float oneStep;
    int current;     // the sprite's size when the shot comes
    int from, to;    // the pulse
    float enlarge;   // the spread ratio the shot reads
  } cases[] = {
      {"default growth never leaves the rest size", 1.08f, 40, 40, 43, 0.0f},
      {"default growth from its own pulse", 1.08f, 43, 40, 43, 0.0f},
      {"growth 1.2 from rest pulses to the maximum", 1.2f, 40, 40, 48, 0.0f},
      {"growth 1.2 at the maximum starts from the cap", 1.2f, 48, 43, 48, 0.375f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gun->aimCrossEnlargeOneStep = c.oneStep;
    // Setting the size by hand puts the sprite where earlier shots would have left it, so no row
    // depends on the one before.
    sprite->SetDimensions(c.current, c.current);
    effect->Fire();
    EXPECT_EQ(effect->tweenWidth->from, c.from);
    EXPECT_EQ(effect->tweenWidth->to, c.to);
    EXPECT_EQ(effect->tweenHeight->to, c.to);
    // No frame has passed since the shot, so the sprite must take the pulse's starting size at
    // once; the spread ratio below is read from that size.
    EXPECT_EQ(sprite->Width(), c.from);
    EXPECT_NEAR(effect->GetCurrentEnlarge(), c.enlarge, 1e-6f);
    // Half a shot interval lets the pulse finish before the next shot of a steady burst.
    EXPECT_FLOAT_EQ(effect->tweenWidth->duration, gun->FireSpeed() * 0.5f);
  }
}

// Starting from the largest size, both guns must end exactly at 40. Only the pistol has a check
// part way, because it takes twice as long.
TEST_F(CrosshairTest, AfterABurstItShrinksToRestOverSevenShotIntervalsOrFourteenWithAPistol) {
  for (bool pistol : {false, true}) {
    SCOPED_TRACE(pistol ? "pistol" : "rifle");
    decor->gunType = pistol ? PlayerDecor::EquipGunType::Pistol : PlayerDecor::EquipGunType::AK;
    const float interval = gun->FireSpeed();
    sprite->SetDimensions(48, 48);
    effect->StopFire();
    EXPECT_EQ(effect->tweenWidth->style, eng::UITweener::Style::Once);
    // Converts shot intervals to frames at 60 a second, rounding up so that the wait is not cut
    // short.
    const auto frames = [&](float intervals) { return static_cast<int>(std::ceil(intervals * interval * 60.0f)); };
    Step(frames(6.5f));
    if (pistol) {
      EXPECT_GT(sprite->Width(), 40) << "still shrinking after seven intervals";
    }
    // Together with the first wait this makes at least 14.5 intervals, just past the pistol's
    // fourteen.
    Step(frames(8.0f));
    EXPECT_EQ(sprite->Width(), 40);
    EXPECT_EQ(sprite->Height(), 40);
    EXPECT_FLOAT_EQ(effect->GetCurrentEnlarge(), 0.0f);
  }
}

// With equal sizes the ratio would be 0 / 0, and a NaN would spread into the shot's direction. A
// largest size below rest would make the range negative, and that must read as zero too.
TEST_F(CrosshairTest, EqualRestAndLargestSizesGiveNoSpreadInsteadOfNaN) {
  gun->aimCrossMaxEnlargeFactor = gun->aimCrossMinEnlargeFactor;
  effect->Fire();
  const float e = effect->GetCurrentEnlarge();
  EXPECT_FALSE(std::isnan(e));
  EXPECT_EQ(e, 0.0f);
  gun->aimCrossMaxEnlargeFactor = 0.5f;  // largest below rest
  EXPECT_EQ(effect->GetCurrentEnlarge(), 0.0f);
}

// The rest pitch is 359 degrees, next to the 0/360 seam. Pitch() therefore measures from 359, so a
// raw angle of 0.25 reads as 360.25 and minimum and maximum stay meaningful. A climbing view
// lowers the number.
class RecoilTest : public ShotFixture {
 protected:
  RecoilTest() {
    shake = &camera->Owner().AddComponent<CameraFireShake>();
    Settle();
  }
  eng::Vector3 Euler() const { return camera->Owner().LocalEulerAngles(); }
  // Pitch next to the rest pitch; yaw in (-180, 180].
  float Pitch() const { return 359.0f + eng::math::DeltaAngle(359.0f, Euler().x); }
  float Yaw() const { return eng::math::DeltaAngle(0.0f, Euler().y); }
  CameraFireShake* shake = nullptr;
};

TEST_F(RecoilTest, ShotsKickWithinTheLimitsAndTheBurstsEndReturnsToRest) {
  // A fixed seed makes the random kicks the same in each run.
  eng::Random::InitState(3);
  EXPECT_NEAR(Pitch(), 359.0f, 1e-3f);
  float lowest = 359.0f;
  for (int i = 0; i < 60; ++i) {
    const float before = Pitch();
    shake->Fire();
    // One frame as long as the shot interval, so each comparison covers what a single shot did.
    Step(1, gun->FireSpeed());
    EXPECT_LE(std::fabs(Pitch() - before), 1.0f + 1e-3f) << "one step a shot";
    EXPECT_GE(Pitch(), 355.0f - 1e-3f);
    EXPECT_LE(Pitch(), 359.0f + 1e-3f) << "never past the rest angle";
    EXPECT_LE(std::fabs(Yaw()), 2.0f + 1e-3f);
    lowest = std::min(lowest, Pitch());
  }
  EXPECT_LT(lowest, 357.0f) << "a long burst climbs";
  EXPECT_TRUE(shake->isFiring);
  shake->StopFire();
  EXPECT_FALSE(shake->isFiring);
  // StopFire clears the flag at once, but the camera still needs time to turn back; five intervals
  // must be enough.
  Step(1, gun->FireSpeed() * 5.0f);
  EXPECT_NEAR(Pitch(), 359.0f, 1e-3f);
  EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

// With a pistol StopFire neither clears isFiring nor turns the camera back. Because the flag stays
// set, the hit that follows is refused as it would be in mid-burst.
TEST_F(RecoilTest, APistolBurstKeepsItsPoseAndBlocksHitJolts) {
  decor->gunType = PlayerDecor::EquipGunType::Pistol;
  shake->Fire();
  Step(1, gun->FireSpeed());
  const eng::Vector3 kicked = Euler();
  shake->StopFire();
  Step(10);
  EXPECT_TRUE(shake->isFiring);
  EXPECT_NEAR(Euler().x, kicked.x, 1e-3f);
  shake->BeShoot();
  EXPECT_FALSE(shake->isShoot);
}

// The camera first turns by minus the offset, then by plus half of it, then home: pitch goes 359 -
// 2.5 = 356.5, then 359 + 1.25 = 360.25, then 359. Yaw follows the same pattern, so a negative
// offset swaps the two sides.
TEST_F(RecoilTest, AHitJoltsBackForwardAndHome) {
  struct Case {
    const char* name;
    eng::Vector3 offset;
    float yawLow, yawHigh;
  } cases[] = {
      {"straight", {2.5f, 0.0f, 0.0f}, 0.0f, 0.0f},
      {"to one side", {2.5f, 2.5f, 0.0f}, -2.5f, 1.25f},
      {"to the other", {2.5f, -2.5f, 0.0f}, -1.25f, 2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All three entries hold the same offset, so the expected angles do not depend on which one is
    // used.
    shake->shootOffset = {c.offset, c.offset, c.offset};
    shake->BeShoot();
    EXPECT_TRUE(shake->isShoot);
    float low = 359.0f, high = 359.0f, yawLow = 0.0f, yawHigh = 0.0f;
    // The limit of 200 steps of 5 ms is one second, far beyond the 0.235 s jolt, so a jolt that
    // never ends fails the test instead of hanging it.
    for (int i = 0; i < 200 && shake->isShoot; ++i) {
      Step(1, 0.005f);
      low = std::min(low, Pitch());
      high = std::max(high, Pitch());
      yawLow = std::min(yawLow, Yaw());
      yawHigh = std::max(yawHigh, Yaw());
    }
    EXPECT_FALSE(shake->isShoot);
    EXPECT_NEAR(low, 356.5f, 0.01f);
    EXPECT_NEAR(high, 360.25f, 0.01f);
    EXPECT_NEAR(yawLow, c.yawLow, 0.01f);
    EXPECT_NEAR(yawHigh, c.yawHigh, 0.01f);
    EXPECT_NEAR(Pitch(), 359.0f, 1e-3f) << "home again";
  }
  EXPECT_NEAR(shake->GetBeShootDuration(), 0.235f, 1e-6f);
}

TEST_F(RecoilTest, AJoltIsRefusedDuringABurstAJoltOrADecidedMission) {
  struct Case {
    const char* name;
    bool firing, jolting, succeed, fail;
  } cases[] = {
      {"during a burst", true, false, false, false},
      {"during a jolt", false, true, false, false},
      {"after success", false, false, true, false},
      {"after failure", false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The flags are set directly, without Fire, so no recoil is running that could move the camera
    // and blur the comparison.
    shake->isFiring = c.firing;
    shake->isShoot = c.jolting;
    counting->succeed = c.succeed;
    counting->fail = c.fail;
    const eng::Vector3 before = Euler();
    shake->BeShoot();
    Step(5, 0.01f);
    EXPECT_NEAR(Euler().x, before.x, 1e-4f);
    shake->isFiring = shake->isShoot = false;
  }
}

// If the recoil began from the half-jolted pose, that pose would become its reference and the view
// could come to rest away from 359.
TEST_F(RecoilTest, AShotCutsAJoltShortFromItsStartingPose) {
  shake->BeShoot();
  Step(1, 0.005f);
  shake->Fire();
  EXPECT_FALSE(shake->isShoot);
  EXPECT_NEAR(shake->tweenRotate->from.x, 359.0f, 1e-3f) << "the recoil starts where the jolt began";
}

// Folding comes before limiting. 350 becomes -10 and passes; 190 becomes -170 and stops at -120;
// -200 becomes 160 and stops at 120; two full turns fold to 0.
TEST(CameraFireShakeClamp, AnglesComeIntoAHalfTurnThenTheLimit) {
  const struct {
    float in, out;
  } cases[] = {{0.0f, 0.0f}, {10.0f, 10.0f}, {350.0f, -10.0f}, {190.0f, -120.0f}, {-200.0f, 120.0f}, {720.0f, 0.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(CameraFireShake::Clamp(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace qJ::test
