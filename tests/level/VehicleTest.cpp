/*
 * Drives vehicles built from the game's own templates through moves, attacks and deaths in frames
 * of fixed length, and checks where they are and what they fire at known times. The rig's
 * constructor sets up a recording mission, a player and the global references; a test then makes a
 * vehicle, steps once, hands it a GxEvent and lets seconds pass. Cars that run on real wheels add
 * a floor and are judged by looser bounds than the vehicles that slide on rails. The pure
 * calculations, such as steering, gear choice, way points and bar forces, are checked from tables
 * of cases without the rig.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/config/GlobalConfig.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelGroundHit.h"
#include "framework/cache/TempContainer.h"
#include "framework/debug/GlobalReference.h"
#include "level/file/LevelReader.h"
#include "level/vehicle/AICar_Script.h"
#include "level/vehicle/AntirollBar.h"
#include "level/vehicle/BrakeZone.h"
#include "level/vehicle/CarAI.h"
#include "level/vehicle/EnemyHelicBehavior.h"
#include "level/vehicle/HelicEngine.h"
#include "level/vehicle/HelicopterEngine.h"
#include "level/vehicle/VehicleEngine.h"
#include "level/vehicle/WayPoint.h"
#include "level/vehicle/WheelAlign.h"
#include "player/health/PlayerHealth.h"
#include "player/vehicle/PlayerVehicleEffect.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/QuietMission.h"

namespace qJ::test {
namespace {

// The mission as the vehicles see it: running until a test ends it; failures are kept.
struct VehicleMission : QuietMission {
  bool succeeded = false;
  std::vector<std::string> failures;
  bool IsSucceed() override { return succeeded; }
  // Derived from the list, so clearing failures is enough to put the mission back into its running
  // state between cases.
  bool IsFail() const override { return !failures.empty(); }
  bool IsBegin() const override { return true; }
  // Like the level's own monitor, the first reason ends the level.
  void MissionFail(std::string_view reason) override {
    // Later reasons are dropped, which lets a test compare the whole list with a single expected
    // entry even if failure is reported more than once.
    if (failures.empty()) failures.emplace_back(reason);
  }
};

// The player standing at the origin with his hit points, and vehicles made from the game's own
// templates.
class VehicleRig : public ContentTest {
 protected:
  static constexpr float kFrame = 0.125f;  // exact in binary: waits end on known frames

  VehicleRig() {
    world.GetTime().SetMaximumDeltaTime(1.0f);
    // A fixed seed makes the random draws, such as a dead car's brake power, repeat from run to
    // run.
    eng::Random::InitState(5);
    // mission is declared at the end of the class but has a default initializer, so it already
    // exists when this body runs. It has to be registered before vehicles that report to it are
    // made.
    world.SetService<ILevelMissionManager>(mission);
    player = &world.CreateObject("Player");
    player->AddComponent<PlayerHealth>().SetTotalHealth(100);
    auto& refs = world.CreateObject("References").AddComponent<GlobalReference>();
    refs.player = player;
    refs.playerLook = &world.CreateObject("PlayerLook", player);
    refs.camScene = &world.CreateObject("SceneCamera", player);
    Step();
  }

  // Builds the record by sending a minimal level file through the real reader, so its other fields
  // hold whatever the reader gives an entity that names only its type.
  static std::shared_ptr<JsonLevelEntity> Entity(EntityType type) {
    std::vector<std::string> problems;
    auto file = LevelReader::Read(
        "Level/test",
        R"({"type": 0, "entities": [{"type": )" + std::to_string(static_cast<int>(type)) + "}]}",
        problems);
    EXPECT_TRUE(file && file->entities.size() == 1);
    return std::make_shared<JsonLevelEntity>(file->entities.front());
  }
  // A vehicle template's actor, of that kind, with the entity record the builder would give it.
  template <class Engine>
  Engine& Vehicle(const char* path, EntityType type, float speed = 1.0f) {
    eng::SceneObject* made = Make(path);
    Engine* engine = made ? made->GetComponent<Engine>() : nullptr;
    EXPECT_TRUE(engine) << path;
    // The record is in place before the caller's next Step, so the vehicle has it from its first
    // frame in the test.
    engine->entityJson = Entity(type);
    engine->SetSpeedFactor(speed);
    return *engine;
  }
  // A move step to `at`, facing `yaw`.
  GxEvent MoveTo(const eng::Vector3& at, float yaw, double speedFactor = 0.0) {
    // The event only refers to the target, which belongs to the world and stays there after this
    // returns. Each call makes a new one, so an earlier event keeps its own destination.
    eng::SceneObject& target = world.CreateObject("Target");
    target.SetPosition(at);
    target.SetEulerAngles({0, yaw, 0});
    GxEvent event;
    event.moveTarget = &target;
    event.speedFactor = speedFactor;
    return event;
  }
  void Seconds(float seconds, float frame = kFrame) {
    // Rounds to the nearest whole frame, so odd lengths shift a little: 0.95 s in frames of 1/64 s
    // is 60.8 and becomes 61 frames, while 10.25 s in eighths is exactly 82.
    Step(static_cast<int>(std::lround(seconds / frame)), frame);
  }
  int Live(const std::string& name) {
    int count = 0;
    // Matches part of the name, so an instance may carry a suffix. Objects already on their way
    // out are left out, though they may still be children of the container.
    for (eng::SceneObject* o : TempContainer::Instance().Owner().Children())
      if (o->Name().find(name) != std::string::npos && !o->IsBeingDestroyed()) ++count;
    return count;
  }

  std::shared_ptr<VehicleMission> mission = std::make_shared<VehicleMission>();
  eng::SceneObject* player = nullptr;
};

float Yaw(const eng::SceneObject& o) {
  // Brings the angle into -180 to 180 so that a small left turn reads as a small negative number:
  // 330 becomes 690, then 330 again after fmod, then -30. Exactly 180 stays positive.
  const float y = std::fmod(o.EulerAngles().y + 360.0f, 360.0f);
  return y > 180.0f ? y - 360.0f : y;
}

struct RideCase {
  const char* label;
  const char* path;
  EntityType type;
  float speed;          // the builder's
  double eventSpeed;    // the step's; 0 keeps the vehicle's
  eng::Vector3 target;  // from the origin
  float arriveSeconds;  // the move and its turn are done
  float turnSeconds;    // the turn starts
};

class VehicleRideTest : public VehicleRig {};

TEST_F(VehicleRideTest, AMoveSlidesStraightAndTurnsOverItsLastEightSeconds) {
  // Times follow from ground distance and speed: the car covers 40 at speed 2 in 20 s and starts
  // its eight-second turn at 12. A climb of 10 changes nothing. At speed 1 a move of 6 takes 6 s,
  // less than the turn's eight, so it turns from the start. With the step's own speed 3, 48 takes
  // 16 s. For the same factor 2 the player's helicopter needs 30 s and the enemy's only 5.
  const RideCase cases[] = {
      {"car", "Prefabs/Vehicle/PlayerCar", EntityType::PlayerCar, 2, 0, {0, 0, 40}, 20, 12},
      {"a climb costs no time",
       "Prefabs/Vehicle/PlayerCar",
       EntityType::PlayerCar,
       2,
       0,
       {0, 10, 40},
       20,
       12},
      {"player helicopter",
       "Prefabs/Vehicle/PlayerHelicopter",
       EntityType::PlayerHelicopter,
       2,
       0,
       {0, 0, 40},
       30,
       22},
      {"enemy helicopter turns all the way",
       "Prefabs/Vehicle/Enemy_helicopter",
       EntityType::EnemyHelicopter,
       2,
       0,
       {0, 0, 40},
       5,
       0},
      {"a short move turns from its start",
       "Prefabs/Vehicle/PlayerCar",
       EntityType::PlayerCar,
       1,
       0,
       {6, 0, 0},
       6,
       0},
      {"the step's speed wins",
       "Prefabs/Vehicle/PlayerCar",
       EntityType::PlayerCar,
       2,
       3,
       {0, 0, 48},
       16,
       8},
  };
  for (const RideCase& c : cases) {
    SCOPED_TRACE(c.label);
    VehicleEngine& car = Vehicle<VehicleEngine>(c.path, c.type, c.speed);
    Step();
    const GxEvent move = MoveTo(c.target, 90, c.eventSpeed);
    car.Walk(&move);
    EXPECT_FALSE(car.IsGetDestination());
    // Samples a quarter second before the turn. In the first row that is 11.75 s, where z must be
    // 40 * 11.75 / 20 = 23.5; eight more seconds lead to 19.75, just short of arrival.
    if (c.turnSeconds > 0) {
      Seconds(c.turnSeconds - 0.25f);
      EXPECT_NEAR(Yaw(car.Owner()), 0.0f, 0.01f) << "turned early";
      const eng::Vector3 at = car.Owner().Position();
      EXPECT_NEAR(at.z, c.target.z * (c.turnSeconds - 0.25f) / c.arriveSeconds, 0.05f);
      Seconds(c.arriveSeconds - c.turnSeconds);
    } else {
      // The two waits add up to a quarter second less than the arrival time, as in the other
      // branch: 2.25 + 2.5 = 4.75 of 5 s for the enemy helicopter.
      Seconds(c.arriveSeconds / 2 - 0.25f);
      EXPECT_GT(Yaw(car.Owner()), 10.0f) << "turns from the start";
      Seconds(c.arriveSeconds / 2);
    }
    EXPECT_FALSE(car.IsGetDestination()) << "arrived early";
    // Crosses the arrival time from a quarter second before to a quarter second after, which pins
    // it without depending on the exact frame.
    Seconds(0.5f);
    EXPECT_TRUE(car.IsGetDestination());
    EXPECT_NEAR(eng::Vector3::Distance(car.Owner().Position(), c.target), 0.0f, 1e-3f);
    EXPECT_NEAR(Yaw(car.Owner()), 90.0f, 0.01f);
    world.Destroy(&car.Owner());
    Step();
  }
}

TEST_F(VehicleRideTest, SpeedsCarryOverAndATargetStraightAboveIsReachedAtOnce) {
  VehicleEngine& car = Vehicle<VehicleEngine>("Prefabs/Vehicle/PlayerCar", EntityType::PlayerCar);
  Step();
  // 30 units at speed 3 take 10 s. The next leg is equally long, so the same 10.25 s are enough
  // only if the speed is kept; at the builder's 1 it would need 30 s.
  const GxEvent fast = MoveTo({0, 0, 30}, 0, 3);
  car.Walk(&fast);
  Seconds(10.25f);
  EXPECT_TRUE(car.IsGetDestination());
  const GxEvent keep = MoveTo({0, 0, 60}, 0, 0);  // no speed of its own: 3 goes on
  car.Run(&keep);
  Seconds(10.25f);
  EXPECT_TRUE(car.IsGetDestination());
  // The ground distance is zero, so the move has no duration. Height and yaw must still be taken
  // over in full, not skipped along with the slide.
  const GxEvent up = MoveTo({0, 20, 60}, 45);
  car.Walk(&up);
  Seconds(0.25f);
  EXPECT_TRUE(car.IsGetDestination());
  EXPECT_NEAR(car.Owner().Position().y, 20.0f, 1e-4f);
  EXPECT_NEAR(Yaw(car.Owner()), 45.0f, 0.01f);
}

TEST_F(VehicleRideTest, AMoveWithNowhereToGoIsDoneAtOnce) {
  VehicleEngine& car = Vehicle<VehicleEngine>("Prefabs/Vehicle/PlayerCar", EntityType::PlayerCar);
  Step();
  const GxEvent lost;  // no target
  car.Run(&lost);
  // No frame has run since Run, so the move has to complete inside the call itself; a script
  // waiting on it is not held up.
  EXPECT_TRUE(car.IsGetDestination());
  EXPECT_EQ(car.Owner().Position(), eng::Vector3{});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings.front().find("a move without a target"), std::string::npos);
}

TEST_F(VehicleRideTest, VehiclesGoSomeSecondsAfterTheirDeath) {
  struct Case {
    const char* path;
    EntityType type;
    float seconds;
  } cases[] = {{"Prefabs/Vehicle/PlayerCar", EntityType::PlayerCar, 3},
               {"Prefabs/Vehicle/Enemy_helicopter", EntityType::EnemyHelicopter, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    VehicleEngine& car = Vehicle<VehicleEngine>(c.path, c.type);
    // car is a plain reference and must not be used once the object is gone. The handle turns
    // false at that point, so the checks after the death go through it.
    eng::Handle<eng::SceneObject> object(&car.Owner());
    Step();
    const GxEvent move = MoveTo({0, 0, 100}, 0);
    car.Walk(&move);
    Seconds(1);
    car.Dead();
    const float z = object->Position().z;
    Seconds(1);
    // Compared without a tolerance: after the death nothing may move it, not even by a rounding
    // step.
    EXPECT_EQ(object->Position().z, z) << "stops where it dies";
    car.Dead();  // a second death restarts the wait
    // For the car this ends 2.75 s after the second death but 3.75 s after the first. It is still
    // there past the 3 s of the first wait, which shows that the wait began anew.
    Seconds(c.seconds - 0.25f);
    EXPECT_TRUE(object);
    Seconds(0.5f);
    EXPECT_FALSE(object);
  }
}

TEST_F(VehicleRideTest, ThePlayersVehicleSmokesBlowsUpAndHaltsWithHisHitPoints) {
  struct Case {
    const char* path;
    EntityType type;
  } cases[] = {{"Prefabs/Vehicle/PlayerCar", EntityType::PlayerCar},
               {"Prefabs/Vehicle/PlayerHelicopter", EntityType::PlayerHelicopter}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    PlayerHealth& health = *player->GetComponent<PlayerHealth>();
    health.SetTotalHealth(100);
    VehicleEngine& ride = Vehicle<VehicleEngine>(c.path, c.type, 2);
    // Ties the player's hit points to this vehicle; the damage below goes to the player, and the
    // effects on the vehicle must answer it.
    health.SetVehicle(&ride.Owner());
    const auto* effect = ride.Owner().GetComponent<PlayerVehicleEffect>();
    ASSERT_TRUE(effect && effect->smog && effect->explode);
    const auto playing = [](const eng::SceneObject& fx) {
      return fx.GetComponent<eng::ParticleSystem>()->IsPlaying();
    };
    // Each effect sits at its anchor on the vehicle and rides along, quiet until it is wanted.
    EXPECT_EQ(effect->smog->Parent(), &ride.Owner());
    EXPECT_NEAR(eng::Vector3::Distance(effect->smog->Position(), effect->smogPosition->Position()),
                0, 1e-4f);
    EXPECT_NEAR(
        eng::Vector3::Distance(effect->explode->Position(), effect->explosionPosition->Position()),
        0, 1e-4f);
    EXPECT_FALSE(playing(*effect->smog));
    Step();
    const GxEvent move = MoveTo({0, 0, 40}, 90);
    ride.Walk(&move);
    // Leaves 25 of 100 points, the quarter at which the smoke begins.
    health.Damage(75, nullptr);
    Seconds(2);
    EXPECT_TRUE(playing(*effect->smog)) << "smokes at a quarter of the points";
    EXPECT_FALSE(playing(*effect->explode));
    health.Damage(25, nullptr);
    // No frame is stepped after the last hit, so the explosion must start within the damage call.
    EXPECT_TRUE(playing(*effect->explode)) << "blows up with the player";
    // With the 2 s before, 32 s have passed. At speed 2 the 40 units take the car 20 s and the
    // helicopter 30 s, so either would have arrived had its move gone on.
    Seconds(30);
    EXPECT_FALSE(ride.IsGetDestination()) << "the script halts: the move never completes";
    EXPECT_TRUE(ride.Owner().ActiveInHierarchy()) << "the wreck stays till the level ends";
    EXPECT_EQ(mission->failures, std::vector<std::string>{"PlayerDead"});
    // The next ride begins with a fresh player and mission.
    world.Destroy(&ride.Owner());
    // Each piece of the death is undone on its own: the hit points, the death animation flag and
    // the recorded failure. The old vehicle is destroyed first, and the Step lets that settle
    // before the next one is made.
    health.Reborn();
    health.isPlayDeadAnimation = false;
    mission->failures.clear();
    Step();
  }
}

class EnemyHelicopterTest : public VehicleRig {
 protected:
  EnemyHelicopterTest()
      : heli(Vehicle<HelicEngine>("Prefabs/Vehicle/Enemy_helicopter", EntityType::EnemyHelicopter)),
        guns(*heli.Owner().GetComponent<EnemyHelicBehavior>()) {
    // Placed before its first step, so it starts 30 up and 60 ahead of the player at the origin.
    heli.Owner().SetPosition({0, 30, 60});
    Step();
  }
  // Members are initialized in the order they are declared, and guns is looked up on heli's
  // object, so heli has to stay first.
  HelicEngine& heli;
  EnemyHelicBehavior& guns;
};

TEST_F(EnemyHelicopterTest, ItFliesOnRailsWithSpinningRotors) {
  const HelicopterEngine* engine = heli.Owner().GetComponent<HelicopterEngine>();
  ASSERT_TRUE(engine);
  EXPECT_FALSE(engine->openPhysical);
  const eng::Quaternion before = engine->mainRotor->LocalRotation();
  // One frame must turn the main rotor by more than a degree. The local rotation is compared, so a
  // turn of the whole helicopter would not count.
  Seconds(0.125f);
  EXPECT_GT(eng::Quaternion::Angle(before, engine->mainRotor->LocalRotation()), 1.0f);
  EXPECT_EQ(heli.deadRemoveTime, 6.0f);
}

TEST_F(EnemyHelicopterTest, AnAttackFiresBurstsOfTracersAtItsGaps) {
  auto& config = Database::GlobalConfig::Instance();
  // The config is a singleton that outlives this test, so its values are kept here and put back at
  // the end.
  const float min = config.minHelicAttackGapSec, max = config.maxHelicAttackGapSec;
  // With both ends of the range equal, the gap is 3 s whatever is drawn.
  config.minHelicAttackGapSec = config.maxHelicAttackGapSec = 3.0f;
  const GxEvent attack;
  heli.Attack(&attack);
  constexpr float kFine = 1.0f / 64;  // fine frames: the volleys 0.2 s apart land close to it
  Seconds(kFine, kFine);              // the first burst on the next frame: two guns at once
  EXPECT_EQ(Live("BulletTrack"), 2);
  EXPECT_TRUE(guns.fireEffects.front()->ActiveSelf());
  Seconds(0.95f, kFine);
  // Volleys start at about 0, 0.2, 0.4, 0.6 and 0.8 s with two tracers each. The time is now just
  // under a second, so the first pair has not expired yet.
  EXPECT_EQ(Live("BulletTrack"), 10) << "five volleys in the first second";
  Seconds(1.1f, kFine);
  EXPECT_FALSE(guns.fireEffects.front()->ActiveSelf()) << "a burst lasts two seconds";
  Seconds(0.85f, kFine);
  // At about 2.9 s: the last volley left near 1.8 s and its tracers ended near 2.8 s, while the
  // next burst is not due before 3 s.
  EXPECT_EQ(Live("BulletTrack"), 0) << "ten volleys, each tracer gone after a second";
  Seconds(0.15f, kFine);
  EXPECT_EQ(Live("BulletTrack"), 2) << "the next burst three seconds after the first";
  // Aiming takes over from the normal attack: it switches the bursts off and shows the warning
  // marker and the shine instead.
  heli.Aim(&attack);
  EXPECT_FALSE(guns.isNormalAttack);
  EXPECT_TRUE(guns.warn && guns.aimShine->ActiveSelf());
  const eng::Handle<eng::SceneObject> marker = guns.warn;
  heli.Aim(&attack);
  EXPECT_EQ(guns.warn, marker) << "one marker however often it aims";
  config.minHelicAttackGapSec = min;
  config.maxHelicAttackGapSec = max;
}

TEST_F(EnemyHelicopterTest, ItsMissileFailsTheLevelUnlessItIsShotDownFirst) {
  struct Case {
    const char* label;
    float downAfter;  // seconds after the launch; 0: never
    bool succeeded;
    bool fails;
  } cases[] = {{"the missile lands", 0, false, true},
               {"shot down in flight", 1.5f, false, false},
               {"the mission is already won", 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    mission->failures.clear();
    mission->succeeded = c.succeeded;
    // Compares the label pointers, not their text, which is true only for the first row. That row
    // uses the fixture's helicopter; the others get a new one each.
    HelicEngine& h =
        c.label == cases[0].label
            ? heli
            : Vehicle<HelicEngine>("Prefabs/Vehicle/Enemy_helicopter", EntityType::EnemyHelicopter);
    Step();
    const GxEvent missile;
    // Counted before the launch, as a missile from an earlier case may still be in the container.
    const int missiles = Live("RPGRocket_Plane");
    h.MissileAttack(&missile);
    EXPECT_EQ(Live("RPGRocket_Plane"), missiles + 1);
    if (c.downAfter > 0) {
      Seconds(c.downAfter);
      h.Dead();
    }
    // Takes the time since launch to 1.75 s in each case: the one shot down has used 1.5 s of it
    // already. The wait below goes on to 2.25 s, so the landing is expected between the two.
    Seconds(1.75f - c.downAfter);
    EXPECT_TRUE(mission->failures.empty()) << "not before the missile lands";
    Seconds(0.5f);
    EXPECT_EQ(mission->failures,
              c.fails ? std::vector<std::string>{"PlayerDead"} : std::vector<std::string>{});
  }
}

TEST_F(EnemyHelicopterTest, ItsWayToTheTargetIsOnTheEngineKeysWhichNothingFlies) {
  HelicopterEngine& engine = *heli.Owner().GetComponent<HelicopterEngine>();
  const GxEvent left = MoveTo({-40, 30, 60}, 0);  // straight to its left, level
  heli.Walk(&left);
  Seconds(0.25f);
  EXPECT_TRUE(engine.keyboard.turnLeft);
  EXPECT_FALSE(engine.keyboard.turnRight || engine.keyboard.spinForward);
  EXPECT_EQ(engine.engineConfiguration.enginePower, 1.0f);
  EXPECT_NEAR(Yaw(heli.Owner()), 0.0f, 1.0f) << "the keys turn nothing; only the rails do";
  EXPECT_NEAR(heli.Owner().Position().y, 30.0f, 1e-3f);
  heli.Dead();
  // Wipes the keys that are still pressed. If steering went on after the death, the next frames
  // would press turnLeft again.
  engine.keyboard = {};
  Seconds(0.25f);
  EXPECT_FALSE(engine.keyboard.turnLeft) << "a dead helicopter steers no more";
}

TEST(WayPoints, AFollowerIsHandedOnOnceWithinReachAndTheStartIsKept) {
  eng::World world;
  // A chain a -> b along x; a marks itself as the start, b ends the chain.
  auto point = [&](const char* name, eng::Vector3 at, bool isStart) -> WayPoint& {
    eng::SceneObject& o = world.CreateObject(name);
    o.SetActive(false);  // the fields are set before it comes alive, as a template would
    o.SetPosition(at);
    WayPoint& p = o.AddComponent<WayPoint>();
    p.isStart = isStart;
    return p;
  };
  WayPoint& b = point("B", {20, 0, 0}, false);
  WayPoint& a = point("A", {0, 0, 0}, true);
  // Linked while both points are still inactive, so the chain is complete before either of them
  // comes alive.
  a.next = &b.Owner();
  EXPECT_FALSE(WayPoint::start);  // not alive yet
  a.Owner().SetActive(true);
  b.Owner().SetActive(true);
  EXPECT_EQ(WayPoint::start.Get(), &a);
  struct Case {
    const char* label;
    const WayPoint* point;
    eng::Vector3 from, expected;
  } cases[] = {{"far away heads for the point", &a, {-30, 0, 0}, {0, 0, 0}},
               {"just out of reach", &a, {0, 0, 6}, {0, 0, 0}},
               {"within reach moves on", &a, {0, 0, 5.9f}, {20, 0, 0}},
               {"height counts toward the reach", &a, {3, 5, 3}, {0, 0, 0}},
               {"at the chain's end it stays", &b, {20, 0, 1}, {20, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const eng::Vector3 to = c.point->CalculateTargetPosition(c.from);
    EXPECT_NEAR(eng::Vector3::Distance(to, c.expected), 0.0f, 1e-4f);
  }
  world.Destroy(&a.Owner());
  // The removal is carried out by running a frame; after it the static start reads as empty, and
  // the remaining point B does not take its place.
  world.RunFrame({0.1f});
  EXPECT_FALSE(WayPoint::start);  // a removed start leaves no dangling head
}

TEST(CarSteering, TheCarSteersTowardItsTargetAndLetsGoInSharpTurns) {
  eng::World world;
  eng::SceneObject& car = world.CreateObject("Car");
  struct Case {
    const char* label;
    float degrees;  // of the target, clockwise from straight ahead
    float distance;
    bool arrived;
    // The expected values fit steer = sine of the angle and torque = cosine minus the size of
    // steer. At 20 degrees left that gives -0.342 and 0.940 - 0.342 = 0.598. At 30 degrees the
    // steering reaches a half and the throttle drops to 0 instead of 0.366.
    float steer, torque;
  } cases[] = {{"ahead", 0, 20, false, 0, 1},
               {"30 degrees left: too sharp for throttle", -30, 20, false, -0.5f, 0},
               {"20 degrees left", -20, 20, false, -0.342f, 0.598f},
               {"behind: it backs toward it", 180, 20, false, 0, -1},
               {"4 units away has arrived", 90, 4, true, 7, 7},
               {"on the target itself", 0, 0, true, 7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const float r = c.degrees * 3.14159265f / 180.0f;
    // Both start at 7, a value steering does not produce, so a row that still shows 7 proves that
    // nothing was written on arrival.
    float steer = 7, torque = 7;  // left alone on arrival
    EXPECT_EQ(
        CarAI::Steer(car, {c.distance * std::sin(r), 3, c.distance * std::cos(r)}, steer, torque),
        c.arrived);
    EXPECT_NEAR(steer, c.steer, 1e-3f);
    EXPECT_NEAR(torque, c.torque, 1e-3f);
  }
}

TEST(CarSteering, TheGearboxShiftsOnTheEngineSpeed) {
  eng::World world;
  CarAI& car = world.CreateObject("Car").AddComponent<CarAI>();
  struct Case {
    float wheelRpm;
    // Gears count from zero, so 1 is the second gear and an expected 2 is the third.
    int gear, expected;
  } cases[] = {{100, 0, 1},   // 431 rpm in first: up to the first gear under 300, the second
               {50, 0, 0},    // 215 rpm: stays
               {30, 3, 0},    // 42 rpm: down, counting from the sixth, to the first over 100
               {60, 3, 2},    // 85 rpm: down to the third (113)
               {400, 2, 2}};  // too fast for every gear: stays
  for (const Case& c : cases) {
    // The engine speed is the wheel speed times the ratio of the gear currently in; 100 rpm at 431
    // means a first-gear ratio of 4.31.
    const float engineRpm = c.wheelRpm * car.GearRatio[static_cast<std::size_t>(c.gear)];
    EXPECT_EQ(car.ShiftGears(c.wheelRpm, engineRpm, c.gear), c.expected) << c.wheelRpm;
  }
}

class EnemyCarTest : public VehicleRig {
 protected:
  EnemyCarTest() {
    eng::SceneObject& floor = world.CreateObject("Floor");
    // One unit thick and centred half a unit down, so the surface lies at height 0, where the cars
    // are placed.
    floor.SetPosition({0, -0.5f, 0});
    floor.AddComponent<eng::BoxCollider>().SetSize({200, 1, 200});
    Step();
  }
  CarAI& Car(const eng::Vector3& at) {
    eng::SceneObject* made = Make("Prefabs/Vehicle/TroopCarrier_1", at);
    CarAI* car = made ? made->GetComponent<CarAI>() : nullptr;
    EXPECT_TRUE(car);
    car->entityJson = Entity(EntityType::EnemyCar);
    return *car;
  }
  // Sends the car to `point` and steps eighth seconds until it arrives, at most `frames` of them.
  void DriveTo(CarAI& car, const eng::Vector3& point, int frames) {
    const GxEvent move = MoveTo(point, 0);
    car.Walk(&move);
    // Stops at the frame of arrival, so callers read the position where the car says it has
    // arrived, not where it later rolls to.
    for (int i = 0; i < frames && !car.IsGetDestination(); ++i) Seconds(0.125f);
    EXPECT_TRUE(car.IsGetDestination())
        << "stuck at " << car.Owner().Position().x << ", " << car.Owner().Position().z;
  }
};

TEST_F(EnemyCarTest, TheTroopCarrierDrivesOnItsWheelsToItsPointsAndRollsOut) {
  CarAI& car = Car({0, 0, 0});
  Seconds(1);                                              // settles on its springs
  const eng::Vector3 points[] = {{0, 0, 30}, {8, 0, 60}};  // the second one a little to the right
  for (const eng::Vector3& point : points) {
    DriveTo(car, point, 400);
    const eng::Vector3 at = car.Owner().Position();
    // Measured on the ground plane; half a unit is allowed on top of the arrival distance.
    EXPECT_LT(std::hypot(at.x - point.x, at.z - point.z), CarAI::kArrived + 0.5f);
    // The squared speed is compared with maxSpeed plus a fifth, so the limit applies to the square
    // and not to units per second.
    EXPECT_LT(car.Owner().GetComponent<eng::Rigidbody>()->Velocity().SqrLength(),
              car.maxSpeed * 1.2f)
        << "no faster than its top speed";
  }
}

TEST_F(EnemyCarTest, OnAFlatFloorItSitsOnAllFourWheelsAndDrivesUpThroughTheGears) {
  CarAI& car = Car({0, 0, 0});
  Seconds(1);  // settles on its springs
  const GxEvent move = MoveTo({0, 0, 40}, 0);
  car.Walk(&move);
  const eng::Rigidbody& body = *car.Owner().GetComponent<eng::Rigidbody>();
  int frames = 0, topGear = 0;
  float topSpeed = 0;
  // At its top speed of about 6 units a second it needs under seven seconds: ten is plenty.
  while (!car.IsGetDestination() && frames++ < 80) {
    Seconds(0.125f);
    SCOPED_TRACE(frames);
    for (const auto& wheel :
         {car.frontLeftWheel, car.frontRightWheel, car.rearLeftWheel, car.rearRightWheel}) {
      eng::WheelGroundHit hit;
      EXPECT_TRUE(wheel && wheel->GetGroundHit(hit)) << "every wheel stays on the ground";
    }
    const eng::Vector3 up = car.Owner().Rotation() * eng::Vector3::Up();
    // The angle between the car's up axis and the world's covers pitch and roll together, and
    // turning about the vertical does not affect it.
    EXPECT_LT(eng::Vector3::Angle(up, eng::Vector3::Up()), 2.0f) << "no pitching or rolling";
    EXPECT_NEAR(car.Owner().Position().y, 0.0f, 0.1f) << "on its wheels, not on its belly";
    // Highest values of the whole drive are kept, so a slower last stretch cannot hide that the
    // third gear and the speed were reached.
    topGear = std::max(topGear, car.CurrentGear);
    topSpeed = std::max(topSpeed, body.Velocity().Length());
  }
  EXPECT_TRUE(car.IsGetDestination()) << "stuck at " << car.Owner().Position().z;
  EXPECT_GT(topSpeed, 5.0f);
  EXPECT_GE(topGear, 2) << "the gearbox shifts up as it gathers speed";
  EXPECT_NEAR(car.Owner().Position().x, 0.0f, 0.5f) << "straight ahead";
}

TEST_F(EnemyCarTest, ItRollsThroughASharpTurnWithoutStalling) {
  // The compound's truck: the second leg turns more than the throttle allows, so the car must
  // steer round on its way.
  CarAI& car = Car({40, 0, -46});
  car.Owner().SetEulerAngles({0, 90, 0});
  Seconds(1);
  // The first leg heads about 15 degrees to the right of where the truck faces. The second bends
  // right by about 51 degrees more, well past the 30 at which steering leaves no throttle.
  const eng::Vector3 points[] = {{62, 0, -52}, {70, 0, -70}};
  for (const eng::Vector3& point : points) {
    DriveTo(car, point, 120);
  }
}

TEST_F(EnemyCarTest, DeadCarsSwerveRightAndLeftInTurn) {
  CarAI* cars[] = {&Car({-10, 0, 0}), &Car({0, 0, 0}), &Car({10, 0, 0})};
  Step();
  // The side changes with each death across all cars, not per car, so the cars have to die in this
  // order for the signs to match.
  const float sides[] = {0.7f, -0.7f, 0.7f};
  for (int i = 0; i < 3; ++i) {
    CarAI& car = *cars[i];
    // 80 ahead is far enough that the last car, which dies only after the first two have rolled
    // for 2 s each, is still driving by then.
    const GxEvent move = MoveTo(car.Owner().Position() + eng::Vector3{0, 0, 80}, 0);
    car.Walk(&move);
  }
  Seconds(3);
  for (int i = 0; i < 3; ++i) {
    CarAI& car = *cars[i];
    const float x = car.Owner().Position().x;
    car.Dead();
    EXPECT_TRUE(car.IsGetDestination());
    EXPECT_EQ(car.inputSteer, sides[i]);
    // The brake power varies within 5 to 6, so only the range can be checked, while the steering
    // value is exact.
    EXPECT_GE(car.brakePower, 5.0f);
    EXPECT_LE(car.brakePower, 6.0f);
    Seconds(2);
    EXPECT_EQ(car.inputTorque, 0.0f);
    // The cars face +Z, so right is +x. Multiplying by the signed side makes a swerve to the
    // proper side positive for left and right alike.
    EXPECT_GT((car.Owner().Position().x - x) * sides[i], 0.05f) << "swerves to its side";
    // The drawn front wheels show the swerve: steered 0.7 of 40 degrees against the body.
    const eng::SceneObject* drawn = car.Owner().FindChild("warcar_normal/WheelFL");
    ASSERT_TRUE(drawn && drawn->GetComponent<WheelAlign>());
    const eng::Vector3 axle = drawn->Rotation() * eng::Vector3::Right();
    const eng::Vector3 across = car.Owner().Rotation() * eng::Vector3::Right();
    // 0.7 of 40 degrees is 28. This angle has no sign; the side was settled by the drift check
    // above.
    EXPECT_NEAR(eng::Vector3::Angle(axle, across), 28.0f, 1.0f);
  }
}

// The troop carrier's body and wheels under a self-driving script in place of its actor,
// following a chain of way points laid out in the scene.
class ScriptedCarTest : public EnemyCarTest {
 protected:
  ScriptedCarTest() {
    eng::SceneObject& road = world.CreateObject("Road");  // room to run out
    // Its top is at the same height 0 as the smaller floor from the base fixture, so a car runs
    // from one onto the other without a step.
    road.SetPosition({0, -0.5f, 0});
    road.AddComponent<eng::BoxCollider>().SetSize({1000, 1, 1000});
    Step();
  }
  AICar_Script& ScriptedCar(std::initializer_list<eng::Vector3> points) {
    CarAI& actor = Car({0, 0, 0});
    // The actor stays on the object only to supply its wheels. Left enabled, it would drive the
    // same wheels as the script.
    actor.SetEnabled(false);
    eng::SceneObject& car = actor.Owner();
    eng::SceneObject& chain = world.CreateObject("Chain");
    // The points are created as children in driving order, which is the order the script follows.
    for (const eng::Vector3& at : points) world.CreateObject("Point", &chain).SetPosition(at);
    auto& script = car.AddComponent<AICar_Script>();
    script.frontLeftWheel = actor.frontLeftWheel;
    script.frontRightWheel = actor.frontRightWheel;
    script.rearLeftWheel = actor.rearLeftWheel;
    script.rearRightWheel = actor.rearRightWheel;
    script.EngineTorque = 3000;  // the carrier's own engine
    // Set before the first Step that follows, so a test can still swap or clear the chain before
    // the script has run.
    script.waypointContainer = &chain;
    return script;
  }
  float Speed(const AICar_Script& car) const {
    return car.Owner().GetComponent<eng::Rigidbody>()->Velocity().Length();
  }
};

TEST_F(ScriptedCarTest, ItDrivesItsChainToTheEndAndStops) {
  AICar_Script& car = ScriptedCar({{0, 0, 40}, {25, 0, 80}, {25, 0, 130}});
  Step();
  EXPECT_EQ(car.waypoints.size(), 3u);
  int passed = 0;
  float topSpeed = 0;
  for (int i = 0; i < 400 && !car.IsAtEnd(); ++i) {
    Seconds(0.125f);
    topSpeed = std::max(topSpeed, Speed(car));
    // currentWaypoint is the index of the point being driven to, so when it rises to n, point n -
    // 1 has just been passed. That is the one whose distance is checked, on the ground plane with
    // 2 units of slack.
    if (car.currentWaypoint > passed) {
      passed = car.currentWaypoint;
      const eng::Vector3 point = car.waypoints[static_cast<std::size_t>(passed - 1)]->Position();
      const eng::Vector3 at = car.Owner().Position();
      EXPECT_LT(std::hypot(at.x - point.x, at.z - point.z), AICar_Script::kReach + 2)
          << "way point " << passed;
    }
  }
  ASSERT_TRUE(car.IsAtEnd()) << "stuck at " << car.Owner().Position().x << ", "
                             << car.Owner().Position().z;
  EXPECT_GT(topSpeed, 5.0f);
  EXPECT_GT(car.Owner().Position().x, 10.0f) << "it turned toward the second point";
  // Time to brake to a stand. Only then is the position taken and compared two seconds later.
  Seconds(6);
  const eng::Vector3 stopped = car.Owner().Position();
  Seconds(2);
  EXPECT_LT(eng::Vector3::Distance(car.Owner().Position(), stopped), 0.2f)
      << "past the last point it stops";
  EXPECT_EQ(car.brakePower, AICar_Script::kEndBrake);
  EXPECT_EQ(car.inputTorque, 0.0f);
}

TEST_F(ScriptedCarTest, WithoutAChainItSaysSoAndStaysPut) {
  AICar_Script& car = ScriptedCar({});
  // Cleared before a frame has run, so the script starts without a container rather than with an
  // empty one.
  car.waypointContainer = nullptr;
  Seconds(2);
  // No chain counts as being at its end, so the end brake holds the car. The single warning after
  // 16 frames shows that it is not repeated per frame.
  EXPECT_TRUE(car.IsAtEnd());
  EXPECT_EQ(car.brakePower, AICar_Script::kEndBrake);
  EXPECT_LT(eng::Vector3::Distance(car.Owner().Position(), {0, 0, 0}), 0.2f);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings.front().find("no waypointContainer"), std::string::npos) << warnings.front();
}

TEST_F(ScriptedCarTest, ABrakeZoneSlowsItWhileItIsInside) {
  AICar_Script& car = ScriptedCar({{0, 0, 400}});
  eng::SceneObject& zone = world.CreateObject("BrakeZone");
  // With a length of 30 the zone spans z 45 to 75, and from 0.1 to 3.1 in height it clears the
  // floor.
  zone.SetPosition({0, 1.6f, 60});
  auto& box = zone.AddComponent<eng::BoxCollider>();
  box.SetSize({8, 3, 30});
  // A trigger reports the car without blocking it; as a solid box it would be a wall across the
  // road.
  box.SetTrigger(true);
  auto& brakes = zone.AddComponent<BrakeZone>();
  brakes.AICar = &car;
  float entering = 0, inside = 0;
  // Ends 10 units behind the zone's far edge, or after 60 s of game time if the car never gets
  // there.
  while (car.Owner().Position().z < 85 && world.GetTime().GameTime() < 60) {
    Seconds(0.125f);
    const float z = car.Owner().Position().z;
    // Each reading overwrites the one before: entering ends as the last speed before z 40, ahead
    // of the zone, and inside as the last one before 70, once the brakes have had time to work.
    if (z < 40)
      entering = Speed(car);
    else if (z < 70)
      inside = Speed(car);
  }
  ASSERT_GE(car.Owner().Position().z, 85.0f) << "stopped in the zone";
  EXPECT_LT(inside, entering - 0.3f) << "slower in the zone than on its way in";
  EXPECT_EQ(car.brakePower, 0.0f) << "the brakes come off behind it";
  EXPECT_EQ(car.EngineTorque, 3000.0f) << "and the engine has its own torque back";
  Seconds(3);
  EXPECT_GT(Speed(car), inside + 1.0f) << "it speeds up again";
}

TEST(AntirollBars, TheMorePressedSideIsPushedUpAndTheOtherDown) {
  using Travel = AntirollBar::Travel;
  struct Case {
    const char* label;
    Travel left, right;
    // The push on the left is the right travel minus the left, times 5000, and the right gets the
    // opposite: (0.6 - 0.2) * 5000 = 2000. A small travel is a pressed wheel. With the left wheel
    // in the air the 3000 fits a full travel of 1 for it, (1 - 0.4) * 5000, and the wheel in the
    // air gets no push.
    float pushLeft, pushRight;  // newtons along each wheel's up axis, bar of 5000
  } cases[] = {{"level: nothing", {true, 0.5f}, {true, 0.5f}, 0, 0},
               {"leaning left", {true, 0.2f}, {true, 0.6f}, 2000, -2000},
               {"leaning right", {true, 0.7f}, {true, 0.3f}, -2000, 2000},
               {"left wheel in the air: only the right is pushed", {}, {true, 0.4f}, 0, 3000},
               {"both in the air", {}, {}, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const AntirollBar::Push push = AntirollBar::Forces(c.left, c.right, 5000);
    EXPECT_NEAR(push.left, c.pushLeft, 1e-2f);
    EXPECT_NEAR(push.right, c.pushRight, 1e-2f);
  }
}

TEST_F(EnemyCarTest, AntirollBarsKeepACarFromLeaningAsFar) {
  struct Case {
    const char* label;
    bool bars;
  } cases[] = {{"springs only", false}, {"a bar on each axle", true}};
  float lean[2] = {};  // degrees of roll, summed over the second after a shove
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].label);
    // Both cars stay in the same world, so the second stands 20 units aside to keep clear of the
    // first.
    CarAI& actor = Car({static_cast<float>(i) * 20, 0, 0});
    // Without its actor the car is not driven, so only springs, bars and the shove move it.
    actor.SetEnabled(false);
    eng::SceneObject& car = actor.Owner();
    if (cases[i].bars)
      for (const auto& [left, right] : {std::pair{actor.frontLeftWheel, actor.frontRightWheel},
                                        std::pair{actor.rearLeftWheel, actor.rearRightWheel}}) {
        auto& bar = car.AddComponent<AntirollBar>();
        bar.leftWheel = left;
        bar.rightWheel = right;
      }
    Seconds(1);  // settles on its springs
    const AntirollBar::Travel l = AntirollBar::Measure(*actor.frontLeftWheel);
    const AntirollBar::Travel r = AntirollBar::Measure(*actor.frontRightWheel);
    EXPECT_TRUE(l.grounded && r.grounded);
    // A travel strictly between 0 and 1 means that the spring carries weight without being fully
    // pressed or fully stretched, so it can still move both ways.
    EXPECT_GT(l.travel, 0.0f);
    EXPECT_LT(l.travel, 1.0f);
    EXPECT_NEAR(l.travel, r.travel, 0.01f) << "at rest both sides alike";
    // A shove that rolls it toward its right side.
    auto* body = car.GetComponent<eng::Rigidbody>();
    // An impulse acts at once and is the same for both cars, so the difference in lean comes from
    // the bars alone. Turning the axis by the car's rotation keeps it a roll whichever way the car
    // faces.
    body->AddTorque(car.Rotation() * eng::Vector3::Forward() * -2000.0f, eng::ForceMode::Impulse);
    // 16 frames of 1/16 s make the one second. Summing the angles takes in both how far the car
    // leans and how long it takes to right itself.
    for (int f = 0; f < 16; ++f) {
      Seconds(0.0625f, 0.0625f);
      const eng::Vector3 up = car.Rotation() * eng::Vector3::Up();
      lean[i] += eng::Vector3::Angle(up, eng::Vector3::Up());
    }
  }
  // Makes sure that the shove had a visible effect; without a real lean the comparison below would
  // mean nothing.
  EXPECT_GT(lean[0], 5.0f) << "the shove rolls the car";
  EXPECT_LT(lean[1], lean[0] * 0.7f) << "the bars right it sooner";
}

}  // namespace
}  // namespace qJ::test
