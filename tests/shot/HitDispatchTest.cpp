// What one bullet does with the collider it meets first, the mission's shot statistics, and the
// spread of the shot around the camera's forward axis.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Random.h"
#include "engine/particles/Decal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UISprite.h"
#include "player/effects/AimCrossEffect.h"
#include "player/health/BarrelHealth.h"
#include "player/health/EnemyHealth.h"
#include "player/health/ScoreObjectHealth.h"
#include "player/receivers/CommonColliderReceiver.h"
#include "player/receivers/EnemyColliderReceiver.h"
#include "player/shot/BallisticController.h"
#include "tests/shot/ShotFixture.h"

namespace qJ::test {
namespace {

using Lines = std::vector<std::string>;
using Outcome = BallisticController::ShotOutcome;
using Organ = Database::GlobalConfig::BodyOrgan;

// A thing to shoot: the collider's object, and the hit points that should (or should not) drop.
struct Shootable {
  eng::SceneObject* object = nullptr;
  // Null for plain scenery, which the dispatch test then requires to be marked as not damaged.
  Health* health = nullptr;
  bool killed = false;  // its hit points are emptied once set up
};

// The helpers are public because the table's lambdas call them through a HitDispatchTest
// reference, and C++ does not allow a derived test class protected access that way.
class HitDispatchTest : public ShotFixture {
 public:
  BallisticController& shot = BallisticController::Instance();

  // A soldier (its own actor) with one body part of the organ, tagged as asked.
  Shootable SoldierPart(Organ organ, const std::string& tag = "", bool dead = false) {
    eng::SceneObject& soldier = Make("Prefabs/Character/EnemySoldier");
    soldier.AddComponent<FakeActor>();
    auto* health = soldier.GetComponent<EnemyHealth>();
    eng::SceneObject& part = world.CreateObject("Part", &soldier);
    part.SetTag(tag);
    auto& receiver = part.AddComponent<EnemyColliderReceiver>();
    receiver.enemy = &soldier;
    receiver.organ = organ;
    // The dead flag is only passed on here. The caller empties the hit points after Settle, when
    // the soldier has been set up.
    return {&part, health, dead};
  }
  // The hit lands on a child while the hit points sit on the root, so the dispatch has to look up
  // the parent chain to do damage.
  Shootable ScoreObject() {
    eng::SceneObject& root = world.CreateObject("Crate");
    auto& health = root.AddComponent<ScoreObjectHealth>();
    return {&world.CreateObject("Side", &root), &health};
  }
  // The health is searched from the prefab's root, whichever child is hit. A wrong child path
  // records a failure and returns a null object, which the caller must check before using it.
  Shootable FromContent(const std::string& path, const std::string& child = "") {
    eng::SceneObject& root = Make(path);
    eng::SceneObject* hit = child.empty() ? &root : root.FindChild(child);
    EXPECT_TRUE(hit) << path << " has no " << child;
    Health* health = root.GetComponentInChildren<Health>();
    return {hit, health};
  }
  Shootable Plain(const std::string& name, const std::string& tag) {
    eng::SceneObject& o = world.CreateObject(name);
    o.SetTag(tag);
    return {&o, nullptr};
  }
  // A hand-made hit 5 m ahead, with its normal facing back to the camera. Dispatch gets it
  // directly, so the target needs no collider and its place in the world does not matter.
  static eng::ColliderHit HitOn(eng::SceneObject& object) {
    eng::ColliderHit hit;
    hit.object = &object;
    hit.point = {0.0f, 1.0f, 5.0f};
    hit.normal = {0.0f, 0.0f, -1.0f};
    hit.distance = 5.0f;
    return hit;
  }
  // The bullet holes showing now (pooled ones stay put, faded out).
  std::vector<eng::Decal*> Holes() const {
    std::vector<eng::Decal*> out;
    for (eng::Decal* d : world.FindComponents<eng::Decal>())
      if (d->IsVisible()) out.push_back(d);
    return out;
  }
};

// The target is built by a function rather than stored, so that each row creates its own only when
// its turn comes.
struct DispatchCase {
  const char* name;
  std::function<Shootable(HitDispatchTest&)> make;
  Outcome outcome;
  bool damaged;        // the thing's hit points drop
  Lines mission;       // statistics calls
  Lines sounds;        // after every delay
  int holes;           // decals left
  bool metalHole;      // the decal hangs on the hit object
};

// The rows pin down which check wins. A vehicle tag without a receiver still counts as a vehicle
// and leaves no hole. The metal hole's name excludes it although its tag is metal. Tags are
// case-sensitive: a part tagged "friend" takes a hole like scenery, while "Friend" is excluded
// altogether.
TEST_F(HitDispatchTest, TheFirstMatchingKindDecidesWhatTheBulletDoes) {
  const Lines machineGun{"mission.SetDamgeWithMachineGun 1"};
  const DispatchCase cases[] = {
      {"a soldier's head: damage, head count, both head-shot sounds",
       [](HitDispatchTest& t) { return t.SoldierPart(Organ::Head); }, Outcome::Soldier, true,
       {"mission.AddHeadHitNum", "mission.SetDamgeWithMachineGun 1"}, {"sound fx_headshot", "sound vx_headshot"}, 0,
       false},
      {"a soldier's body: damage and machine-gun use only",
       [](HitDispatchTest& t) { return t.SoldierPart(Organ::Body); }, Outcome::Soldier, true, machineGun, {}, 0, false},
      {"a dead soldier's head: no damage, no count, no sound, still machine-gun use",
       [](HitDispatchTest& t) { return t.SoldierPart(Organ::Head, "", true); }, Outcome::Soldier, false, machineGun,
       {}, 0, false},
      {"a body part tagged friend is scenery",
       [](HitDispatchTest& t) { return t.SoldierPart(Organ::Head, "friend"); }, Outcome::ShellHole, false, {}, {}, 1,
       false},
      {"a score object under the collider's root",
       [](HitDispatchTest& t) { return t.ScoreObject(); }, Outcome::ScoreObject, true, machineGun, {}, 0, false},
      {"a barrel", [](HitDispatchTest& t) { return t.FromContent("Prefabs/Scene/barrel01"); }, Outcome::Barrel, true,
       {}, {}, 0, false},
      {"a car's hull", [](HitDispatchTest& t) { return t.FromContent("Prefabs/Vehicle/TroopCarrier_1", "Hull"); },
       Outcome::Vehicle, true, {}, {}, 0, false},
      {"a car's fuel tank counts a vital hit",
       [](HitDispatchTest& t) { return t.FromContent("Prefabs/Vehicle/TroopCarrier_1", "FuelTank"); },
       Outcome::Vehicle, true, {"mission.AddVitalHitNum"}, {}, 0, false},
      {"a helicopter's vital spot",
       [](HitDispatchTest& t) { return t.FromContent("Prefabs/Vehicle/Enemy_helicopter", "Container/Engine"); },
       Outcome::Vehicle, true, {"mission.AddVitalHitNum"}, {}, 0, false},
      {"a helicopter collider without a receiver does nothing",
       [](HitDispatchTest& t) { return t.Plain("Rotor", "Helicopter"); }, Outcome::Vehicle, false, {}, {}, 0, false},
      {"an enemy-car collider without a receiver does nothing",
       [](HitDispatchTest& t) { return t.Plain("Door", "EnemyCar"); }, Outcome::Vehicle, false, {}, {}, 0, false},
      {"a range target's head: metal hole, head count, score sound, damage",
       [](HitDispatchTest& t) { return t.FromContent("Prefabs/Character/EnemyStaticTarget", "EnemyStaticTarget/headcollider"); },
       Outcome::ShellHole, true, {"mission.AddHeadHitNum"}, {"sound fx_targetHeadShot"}, 1, true},
      {"a range target's body counts a body hit",
       [](HitDispatchTest& t) { return t.FromContent("Prefabs/Character/EnemyStaticTarget", "EnemyStaticTarget/bodycollider"); },
       Outcome::ShellHole, true, {"mission.AddBodyHitNum"}, {"sound fx_targetBodyShot"}, 1, true},
      {"scenery takes a plain hole", [](HitDispatchTest& t) { return t.Plain("Wall", ""); }, Outcome::ShellHole, false,
       {}, {}, 1, false},
      {"metal takes a metal hole and clinks", [](HitDispatchTest& t) { return t.Plain("Plate", "metal"); },
       Outcome::ShellHole, false, {}, {"sound fx_metal"}, 1, true},
      {"an ejected shell takes no hole", [](HitDispatchTest& t) { return t.Plain("Shell(Clone)", ""); },
       Outcome::Nothing, false, {}, {}, 0, false},
      {"a metal hole takes no hole", [](HitDispatchTest& t) { return t.Plain("WFXM_BImpactMetalHoleLit", "metal"); },
       Outcome::Nothing, false, {}, {}, 0, false},
      {"Temp is excluded", [](HitDispatchTest& t) { return t.Plain("Box", "Temp"); }, Outcome::Nothing, false, {}, {},
       0, false},
      {"Player is excluded", [](HitDispatchTest& t) { return t.Plain("Body", "Player"); }, Outcome::Nothing, false, {},
       {}, 0, false},
      {"EnemySoldier is excluded", [](HitDispatchTest& t) { return t.Plain("Coat", "EnemySoldier"); },
       Outcome::Nothing, false, {}, {}, 0, false},
      {"Friend is excluded", [](HitDispatchTest& t) { return t.Plain("Coat", "Friend"); }, Outcome::Nothing, false, {},
       {}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Shootable target = c.make(*this);
    // Stops here if the content had no such child, since the lines below dereference the object.
    ASSERT_TRUE(target.object);
    Settle();
    if (target.killed) target.health->SetCurrentHealth(0);
    // Read after the kill, so a dead soldier starts at zero and any further loss would show.
    const int before = target.health ? target.health->CurrentHealth() : 0;
    // Removes the calls made by building the target and by earlier rows.
    log.clear();
    // Targets of earlier rows are still in the world, but no ray is cast, so they cannot get in
    // the way.
    EXPECT_EQ(shot.Dispatch(HitOn(*target.object), 10), c.outcome);
    if (target.health) EXPECT_EQ(target.health->CurrentHealth() < before, c.damaged);
    else EXPECT_FALSE(c.damaged);
    // The holes are collected before any frame runs, because they fade away during the wait below.
    const std::vector<eng::Decal*> holes = Holes();
    EXPECT_EQ(static_cast<int>(holes.size()), c.holes);
    for (eng::Decal* hole : holes) {
      // A metal hole is a child of what it hit and so moves with it; a plain hole must not be.
      EXPECT_EQ(hole->Owner().Parent() == target.object, c.metalHole);
      // Holes are pooled, so one that faded out in an earlier row has to get its colour back when
      // it is used again.
      EXPECT_FLOAT_EQ(hole->Alpha(), 1.0f) << "a new hole starts at full colour";
      EXPECT_NEAR(hole->Owner().Position().z, 5.0f, 1e-4f) << "at the hit point";
    }
    Step(60);  // every delayed sound, and the holes back in their pool
    EXPECT_EQ(Only({"mission.Add", "mission.SetDamge"}), c.mission);
    // Compares only the hit sounds; other sounds a target may cause are left out of the table.
    EXPECT_EQ(Only({"sound fx_headshot", "sound vx_headshot", "sound fx_target", "sound fx_metal"}), c.sounds);
    // The next row depends on this too, since its count takes in every visible hole in the world.
    EXPECT_TRUE(Holes().empty()) << "holes fade out within their life";
  }
}

// The mission statistics must not depend on the phone, so only the sound and the decal are
// dropped.
TEST_F(HitDispatchTest, AWeakPhoneCountsAHeadShotButPlaysNoSoundAndLeavesNoHole) {
  SetGoodPhone(world, false);
  const Shootable head = SoldierPart(Organ::Head);
  const Shootable wall = Plain("Wall", "");
  Settle();
  log.clear();
  shot.Dispatch(HitOn(*head.object), 10);
  shot.Dispatch(HitOn(*wall.object), 10);
  // Leaves time for the delayed sounds, so that an empty list means none was played and not that
  // it was read too early.
  Step(60);
  EXPECT_EQ(Only({"mission.AddHeadHitNum"}), Lines{"mission.AddHeadHitNum"});
  EXPECT_TRUE(Only({"sound fx_headshot", "sound vx_headshot"}).empty());
  EXPECT_TRUE(Holes().empty());
}

// The same body hit with the default gun records SetDamgeWithMachineGun, as the table above shows;
// these two weapon types must record no such call.
TEST_F(HitDispatchTest, ThePistolAndTheGrenadeLeaveNoMachineGunMark) {
  for (auto type : {PlayerDecor::EquipGunType::Pistol, PlayerDecor::EquipGunType::Grenade}) {
    decor->gunType = type;
    const Shootable part = SoldierPart(Organ::Body);
    Settle();
    log.clear();
    shot.Dispatch(HitOn(*part.object), 10);
    EXPECT_TRUE(Only({"mission.SetDamge"}).empty()) << static_cast<int>(type);
  }
}

// A wall 10 m ahead of the camera for real rays.
class ShotRayTest : public HitDispatchTest {
 protected:
  // The box is 1 m thick and placed by its centre, so the extra 0.5 puts its front face exactly at
  // the distance. Its 200 m width catches every bullet the spread can turn aside.
  void Wall(float distance = 10.0f) {
    eng::SceneObject& wall = world.CreateObject("Wall");
    wall.SetPosition({0.0f, 0.0f, distance + 0.5f});
    wall.AddComponent<eng::BoxCollider>().SetSize({200.0f, 200.0f, 1.0f});
  }
  // The widest sideways offset of `shots` bullets on the wall, in metres.
  float WidestOffset(int shots) {
    // All shots are fired without a frame between them, so no hole fades before it is measured.
    // The camera looks along +Z from the origin, so a hole's x and y are its sideways offsets.
    for (int i = 0; i < shots; ++i) shot.Fire(i);
    float widest = 0.0f;
    for (eng::Decal* hole : Holes()) {
      const eng::Vector3 p = hole->Owner().Position();
      widest = std::max({widest, std::fabs(p.x), std::fabs(p.y)});
    }
    return widest;
  }
};

// The shot is counted before it is known whether anything was hit. The log is not cleared between
// the two shots, hence the total of 2.
TEST_F(ShotRayTest, EveryShotCountsAndOnlyAHitDoesMore) {
  shot.LoadFinished();
  log.clear();
  shot.Fire(0);  // nothing ahead
  EXPECT_EQ(Only({"mission."}), Lines{"mission.AddTotalShotNum"});
  EXPECT_TRUE(Holes().empty());
  Wall();
  shot.Fire(1);
  EXPECT_EQ(Count("mission.AddTotalShotNum"), 2);
  EXPECT_EQ(Holes().size(), 1u);
}

TEST_F(ShotRayTest, TheSpreadFollowsTheWeaponTheCrosshairAndTheZoom) {
  eng::Random::InitState(11);
  Wall();
  // The view angle at this moment becomes the reference for zoom, so loading has to come before
  // the test changes fieldOfView.
  shot.LoadFinished();
  EXPECT_FLOAT_EQ(shot.initFov, 60.0f);
  EXPECT_NEAR(shot.SpreadSize(), 0.02f, 1e-6f) << "default factors at rest";
  // On a wall 10 m ahead a component of at most s moves the hit by at most 10 s / (1 - s).
  const float widest = WidestOffset(300);
  // For a spread of 0.02 this is 10 × 0.02 / 0.98, about 0.204 m. The lower bound that follows is
  // near half of it, so shots that all flew straight would fail.
  EXPECT_LE(widest, 10.0f * 0.02f / 0.98f + 1e-3f);
  EXPECT_GT(widest, 0.1f) << "the spread is actually applied";

  camera->fieldOfView = 30.0f;
  // The spread scales with the view: 0.02 × 30 / 60 = 0.01.
  EXPECT_NEAR(shot.SpreadSize(), 0.01f, 1e-6f) << "half the view, half the spread";
  // Back to the full view, so that the last figure shows the crosshair's effect alone.
  camera->fieldOfView = 60.0f;

  eng::SceneObject& cross = world.CreateObject("AimCross");
  cross.AddComponent<eng::UISprite>().SetDimensions(40, 40);
  AimCrossEffect& effect = cross.AddComponent<AimCrossEffect>();
  gun->aimCrossEnlargeOneStep = 1.2f;
  // From 48 the shot starts its pulse at 43, which gives the ratio 3 / 8 = 0.375 and raises the
  // spread from 0.02 to 0.05.
  effect.uiSprite->SetDimensions(48, 48);  // the crosshair at its largest
  effect.Fire();
  EXPECT_NEAR(effect.GetCurrentEnlarge(), 0.375f, 1e-6f);
  EXPECT_NEAR(shot.SpreadSize(), 0.05f, 1e-6f);
}

TEST_F(ShotRayTest, TheCrosshairTurnsRedOnShootableThingsOnly) {
  eng::SceneObject& cross = world.CreateObject("AimCross");
  auto& sprite = cross.AddComponent<eng::UISprite>();
  shot.aimCross = &sprite;
  const Shootable part = SoldierPart(Organ::Body);
  // The part comes without a collider because hand-made hits need none, but the ray cast by
  // DetectAimCross has to meet one.
  part.object->AddComponent<eng::BoxCollider>();
  part.object->SetPosition({0.0f, 0.0f, 5.0f});
  Settle();
  shot.DetectAimCross();
  EXPECT_TRUE(shot.isLockEnemy);
  EXPECT_TRUE(shot.IsLockEnemy()) << "a standing soldier";
  EXPECT_EQ(sprite.color, eng::Color::Red());
  // Lifting the part 50 m takes it off the camera's axis. The next call must then undo the lock,
  // the colour and the remembered soldier, with nothing left from the call before.
  part.object->SetPosition({0.0f, 50.0f, 5.0f});
  shot.DetectAimCross();
  EXPECT_FALSE(shot.isLockEnemy);
  EXPECT_EQ(sprite.color, eng::Color::Green());
  EXPECT_FALSE(shot.soldierAi);
}

// The line runs from the camera at the origin to the given point, and the first collider on it has
// to belong to the target or one of its children. An empty line gives false, so true means the
// target was met, not merely that the way is clear.
TEST_F(ShotRayTest, ALineCastSeesOnlyTheTargetsOwnColliders) {
  eng::SceneObject& target = world.CreateObject("Target");
  eng::SceneObject& body = world.CreateObject("Body", &target);
  body.SetPosition({0.0f, 0.0f, 8.0f});
  body.AddComponent<eng::BoxCollider>();
  EXPECT_TRUE(shot.LineCast({0.0f, 0.0f, 9.0f}, &target));
  EXPECT_FALSE(shot.LineCast({0.0f, 5.0f, 9.0f}, &target)) << "nothing in the way";
  eng::SceneObject& crate = world.CreateObject("Crate");
  // At 4 m the crate stands in front of the body at 8 m, so the ray that succeeded before now
  // meets the crate first.
  crate.SetPosition({0.0f, 0.0f, 4.0f});
  crate.AddComponent<eng::BoxCollider>();
  EXPECT_FALSE(shot.LineCast({0.0f, 0.0f, 9.0f}, &target)) << "something else first";
}

}  // namespace
}  // namespace qJ::test
