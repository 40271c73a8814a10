// Enemy cars and helicopters: smoke and fire by the hit counter, the wreck, and the crash.
#include <cmath>
#include <set>

#include "engine/physics/Rigidbody.h"
#include "player/health/EnemyCarHealth.h"
#include "player/health/HelicopterHealth.h"
#include "player/receivers/CommonColliderReceiver.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {
namespace {

using Lines = std::vector<std::string>;

class VehicleHealthTest : public HealthFixture {
 protected:
  // Names of the effects added since `from`.
  static Lines EffectsSince(const Health& h, std::size_t from) {
    Lines names;
    // An effect that no longer exists is listed as "gone", so a comparison fails with a readable
    // name instead of a null dereference.
    for (std::size_t i = from; i < h.effects.size(); ++i) names.push_back(h.effects[i] ? h.effects[i]->Name() : "gone");
    return names;
  }
  // Only the point is filled in; the other fields of the hit keep their defaults.
  static HitParam ShotAt(const eng::Vector3& point) {
    eng::ColliderHit hit;
    hit.point = point;
    return HitParam(hit);
  }
};

TEST_F(VehicleHealthTest, ACarSmokesBurnsAndExplodesByItsHitCount) {
  // 150 points, 15 per hit: smoke on hits 1 and 6, mid-health fires on 5 and 9, the end on 10.
  const Lines expected[] = {
      {"VehicleHit_01"}, {}, {}, {}, {"paodan_explosion"}, {"VehicleHit_01"}, {}, {}, {"paodan_explosion"},
      {"Explode_car_01"},
  };
  eng::SceneObject& car = Make("Prefabs/Vehicle/TroopCarrier_1", {10, 0, 0});
  car.AddComponent<FakeActor>();
  auto* h = car.GetComponent<EnemyCarHealth>();
  Settle();
  EXPECT_EQ(h->TotalHealth(), EnemyCarHealth::kDefaultTotal);
  EXPECT_FALSE(car.FindChild("DeadCamWatchPosition")->ActiveSelf());
  auto* hull = car.FindChild("Hull")->GetComponent<CommonColliderReceiver>();
  const HitParam shot = ShotAt({10, 1, -2});
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE("hit " + std::to_string(i + 1));
    // Taking the size before the hit limits the comparison to what this hit added. An empty
    // expected entry therefore means that the hit must add nothing.
    const std::size_t before = h->effects.size();
    // Checked before each hit, the tenth included, so the intact model has to last until the
    // killing hit.
    EXPECT_TRUE(car.FindChild("warcar_normal")->ActiveSelf());
    hull->Damage(15, &shot);
    EXPECT_EQ(EffectsSince(*h, before), expected[i]);
  }
  // Every effect, the final explosion included, hangs on the car, which makes the explosion's (0,
  // 1, 0) below an offset from the car.
  for (const auto& effect : h->effects) EXPECT_EQ(effect->Parent(), &car) << effect->Name();
  eng::SceneObject& death = *h->effects.back();
  EXPECT_EQ(death.LocalPosition(), (eng::Vector3{0, 1, 0}));
  EXPECT_EQ(h->effects.front()->Position(), shot.hit.point);
  EXPECT_FALSE(car.FindChild("warcar_normal")->ActiveSelf());
  EXPECT_TRUE(car.FindChild("warcar_crash")->ActiveSelf());
  // Long after the end the car must still be active, neither removed nor hidden.
  Step(600);
  EXPECT_TRUE(car.ActiveInHierarchy()) << "a wreck stays";
}

TEST_F(VehicleHealthTest, AHelicopterFallsSpinningAsASmokingWreck) {
  // Collects the distinct spin values. Floats are compared exactly here, so the final size of 2
  // needs the same magnitude each time and both signs at least once. If the side were an even
  // toss, twelve wrecks would all turn the same way once in 2048 runs.
  std::set<float> spins;
  for (int i = 0; i < 12; ++i) {
    eng::SceneObject& heli = Make("Prefabs/Vehicle/Enemy_helicopter", {0, 30, 40.0f * static_cast<float>(i)});
    heli.AddComponent<FakeActor>();
    heli.AddComponent<FakeHelicWeapons>();
    auto* h = heli.GetComponent<HelicopterHealth>();
    Settle();
    EXPECT_EQ(h->TotalHealth(), HelicopterHealth::kDefaultTotal);
    eng::SceneObject* container = heli.FindChild("Container");
    const HitParam shot = ShotAt(heli.Position());
    h->Damage(10, &shot);
    ASSERT_EQ(EffectsSince(*h, 0), (Lines{"VehicleHit_01"}));
    EXPECT_EQ(h->effects.front()->Parent(), container) << "smoke rides on the container";
    // Far more than is needed to kill. Index 0 is the smoke from the first hit, so the check from
    // index 1 sees only what the death added.
    h->Damage(1000, &shot);
    EXPECT_EQ(EffectsSince(*h, 1), (Lines{"Explode_sky_01"}));
    EXPECT_EQ(h->effects.back()->Parent(), nullptr) << "the death blast stays where it happened";
    auto* body = heli.GetComponent<eng::Rigidbody>();
    EXPECT_TRUE(body->IsKinematic()) << "the fall waits";
    // The body stays kinematic at the moment of death and must be released within 30 steps.
    // Gravity, drag and spin are read only after that.
    StepUntil([&] { return !body->IsKinematic(); }, 30);
    EXPECT_TRUE(body->UseGravity());
    EXPECT_FLOAT_EQ(body->Drag(), 0.23f);
    const eng::Vector3 spin = body->AngularVelocity();
    EXPECT_FLOAT_EQ(std::abs(spin.y), 1.0f);
    spins.insert(spin.y);
    EXPECT_FALSE(heli.FindChild("Container/zhishengfeiji_d")->ActiveSelf());
    EXPECT_FALSE(heli.FindChild("Container/zhishengfeiji_d_01/fans")->ActiveSelf());
    EXPECT_TRUE(heli.FindChild("Container/zhishengfeiji_cash/Wreck")->ActiveSelf());
    // The check right after the kill found the blast alone, so this smoke has to appear later, by
    // the time the wreck starts to fall.
    EXPECT_EQ(EffectsSince(*h, 2), (Lines{"Smoke_plane_01"}));
    EXPECT_EQ(h->effects.back()->Parent(), container);
    // Each helicopter is removed before the next one is made, so one wreck cannot disturb another.
    world.Destroy(&heli);
  }
  EXPECT_EQ(spins.size(), 2u) << "either way round";
}

TEST_F(VehicleHealthTest, AHelicopterRebornIsWholeAndArmed) {
  eng::SceneObject& heli = Make("Prefabs/Vehicle/Enemy_helicopter");
  heli.AddComponent<FakeHelicWeapons>();
  auto* h = heli.GetComponent<HelicopterHealth>();
  Settle();
  h->Damage(120, nullptr);
  h->Reborn();
  EXPECT_EQ(h->CurrentHealth(), HelicopterHealth::kDefaultTotal);
  // Reviving the helicopter must pass the call on to its weapons exactly once.
  EXPECT_EQ(Count("weapons.Reborn"), 1);
}

}  // namespace
}  // namespace qJ::test
