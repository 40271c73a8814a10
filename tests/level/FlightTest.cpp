// The helicopter's free flight, flown from the keyboard (Helicopter) and on an engine's virtual
// keys (HelicopterEngine), and HelicopterAI's steering toward way points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "level/vehicle/Helicopter.h"
#include "level/vehicle/HelicopterAI.h"
#include "level/vehicle/HelicopterEngine.h"
#include "tests/content/ContentFixture.h"

namespace qJ::test {
namespace {

using Controls = HelicopterFlight::Controls;
constexpr float kFrame = 0.02f;   // one physics step a frame
constexpr float kMass = 1500.0f;  // lift at power 1 just holds it, at 1.2 it climbs

// An angle in (-180, 180].
float Signed(float degrees) {
  const float a = std::fmod(degrees + 360.0f, 360.0f);
  return a > 180.0f ? a - 360.0f : a;
}

class FlightRig : public ContentTest {
 protected:
  FlightRig() : input(eng::Input::Install(world)) {}

  // A body high in the air with a rigid body and, before it comes alive, the component T.
  template <class T>
  T& Body(const char* name) {
    eng::SceneObject& o = world.CreateObject(name);
    o.SetActive(false);
    o.SetPosition({0, 200, 0});
    o.AddComponent<eng::Rigidbody>().SetMass(kMass);
    T& flight = o.AddComponent<T>();
    o.SetActive(true);
    Step(1, kFrame);
    return flight;
  }

  // Who flies: the keyboard's keys go through the input layer and the helicopter flies itself;
  // the engine's virtual keys are set and its flight is run by hand, as a pilot would.
  struct Pilot {
    std::string name;
    HelicopterFlight* flight;
    eng::SceneObject* body;
    std::function<void(const Controls&)> hold;
    std::function<void(float)> fly;  // seconds
  };
  std::vector<Pilot> Pilots() {
    Helicopter& keys = Body<Helicopter>("Keyboard");
    HelicopterEngine& engine = Body<HelicopterEngine>("Engine");
    engine.SetPhysical(false);  // a pilot's hands only: no fall to mind
    auto key = [this](eng::KeyCode code, bool down) {
      down ? input.InjectKeyDown(code) : input.InjectKeyUp(code);
    };
    Pilot keyboard{"keyboard", &keys, &keys.Owner(),
                   [key](const Controls& c) {
                     key(eng::KeyCode::W, c.climb);
                     key(eng::KeyCode::S, c.descend);
                     key(eng::KeyCode::Up, c.pitchForward);
                     key(eng::KeyCode::Down, c.pitchBack);
                     key(eng::KeyCode::D, c.rollRight);
                     key(eng::KeyCode::Left, c.rollLeft);
                     key(eng::KeyCode::E, c.yawRight);
                     key(eng::KeyCode::Q, c.yawLeft);
                   },
                   [this](float seconds) { Fly(seconds, [] {}); }};
    Pilot virtualKeys{
        "virtual keys", &engine, &engine.Owner(),
        [&engine](const Controls& c) {
          engine.keyboard.accUp = c.climb;
          engine.keyboard.accDown = c.descend;
          engine.keyboard.spinForward = c.pitchForward;
          engine.keyboard.spinBack = c.pitchBack;
          engine.keyboard.spinRight = c.rollRight;
          engine.keyboard.spinLeft = c.rollLeft;
          engine.keyboard.turnRight = c.yawRight;
          engine.keyboard.turnLeft = c.yawLeft;
        },
        [this, &engine](float seconds) { Fly(seconds, [&] { engine.Fly(kFrame); }); }};
    return {keyboard, virtualKeys};
  }
  void Fly(float seconds, const std::function<void()>& afterFrame) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
      Step(1, kFrame);
      afterFrame();
    }
  }

  eng::Input& input;
};

TEST_F(FlightRig, TheClimbIsCappedAndTheFallIsNot) {
  Helicopter& heli = Body<Helicopter>("Keyboard");
  eng::Rigidbody& body = *heli.Owner().GetComponent<eng::Rigidbody>();
  input.InjectKeyDown(eng::KeyCode::W);
  Fly(3, [] {});  // full power well before: uncapped it would climb at 6 units a second by now
  EXPECT_NEAR(heli.engineConfiguration.enginePower, HelicopterFlight::kMaxPower, 1e-4f);
  const float from = heli.Owner().Position().y;
  Fly(2, [] {});
  const float climb = (heli.Owner().Position().y - from) / 2;
  EXPECT_LE(climb, 3.1f);
  EXPECT_GT(climb, 2.8f) << "it does climb, at the cap";
  // Let go (back at cruise) and falling fast: no cap below, the horizontal one holds, and the
  // engine holds off gravity so the fall does not speed up.
  input.InjectKeyUp(eng::KeyCode::W);
  Fly(1, [] {});
  EXPECT_EQ(heli.engineConfiguration.enginePower, HelicopterFlight::kCruisePower);
  body.SetVelocity({50, -40, -45});
  Fly(kFrame, [] {});
  EXPECT_EQ(body.Velocity().x, 30.0f);
  EXPECT_EQ(body.Velocity().z, -30.0f);
  EXPECT_NEAR(body.Velocity().y, -40.0f, 0.05f);
  Fly(1, [] {});
  EXPECT_NEAR(body.Velocity().y, -40.0f, 0.05f);
}

TEST_F(FlightRig, ThePowerFollowsTheClimbAndDescentKeysAndSettlesAtCruise) {
  struct Case {
    const char* label;
    Controls held;
    float from;      // power
    float after[3];  // power after 0.2 s, 0.4 s and 1 s
  } cases[] = {{"climb spools up to full in 0.4 s", {.climb = true}, 1.0f, {1.1f, 1.2f, 1.2f}},
               {"let go at full it falls back to cruise in 0.4 s", {}, 1.2f, {1.1f, 1.0f, 1.0f}},
               {"descent spools down to 0.8 in 0.4 s", {.descend = true}, 1.0f, {0.9f, 0.8f, 0.8f}},
               {"from 0.8 the engine spools back at 0.2 a second", {}, 0.8f, {0.84f, 0.88f, 1.0f}},
               {"below 0.8 the keys do nothing", {.climb = true}, 0.5f, {0.54f, 0.58f, 0.7f}}};
  for (const Pilot& pilot : Pilots()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(pilot.name + ": " + c.label);
      pilot.flight->engineConfiguration.enginePower = c.from;
      pilot.hold(c.held);
      pilot.fly(0.2f);
      EXPECT_NEAR(pilot.flight->engineConfiguration.enginePower, c.after[0], 2e-3f);
      pilot.fly(0.2f);
      EXPECT_NEAR(pilot.flight->engineConfiguration.enginePower, c.after[1], 2e-3f);
      pilot.fly(0.6f);
      EXPECT_NEAR(pilot.flight->engineConfiguration.enginePower, c.after[2], 2e-3f);
      pilot.hold({});
      pilot.fly(kFrame);  // a key let go and pressed again needs a frame between
    }
  }
}

TEST_F(FlightRig, EachTiltKeyLeansItsAxisWhileTheLevellingPullsTheOther) {
  // Expected angles in degrees plus a share of the pilot's greatest tilt.
  struct Angle {
    float degrees, ofMax;
  };
  struct Case {
    const char* label;
    Controls held;
    float tilt;  // pitch and roll at the start, degrees
    float seconds;
    Angle pitch, roll;
    float yaw;
  } cases[] = {
      {"nothing held levels both axes", {}, 20, 8, {0, 0}, {0, 0}, 0},
      // The levelling of the roll works against the roll key: they meet halfway.
      {"a roll key held", {.rollRight = true}, 20, 8, {20, 0}, {0, -0.5f}, 0},
      {"the other roll key", {.rollLeft = true}, 20, 8, {20, 0}, {0, 0.5f}, 0},
      {"a pitch key held", {.pitchForward = true}, 20, 8, {0, 0.5f}, {20, 0}, 0},
      {"a yaw key turns 40 degrees a second", {.yawRight = true}, 0, 1, {0, 0}, {0, 0}, 40},
      {"the other yaw key", {.yawLeft = true}, 0, 1, {0, 0}, {0, 0}, -40},
  };
  for (const Pilot& pilot : Pilots()) {
    const float most = pilot.flight->rotationConfiguration.maxRotation;
    for (const Case& c : cases) {
      SCOPED_TRACE(pilot.name + ": " + c.label);
      pilot.body->SetEulerAngles({c.tilt, 0, c.tilt});
      pilot.hold(c.held);
      pilot.fly(c.seconds);
      const eng::Vector3 now = pilot.body->EulerAngles();
      EXPECT_NEAR(Signed(now.x), c.pitch.degrees + c.pitch.ofMax * most, 1.5f + 0.05f * most);
      EXPECT_NEAR(Signed(now.z), c.roll.degrees + c.roll.ofMax * most, 1.5f + 0.05f * most);
      EXPECT_NEAR(Signed(now.y), c.yaw, 1.0f);
      pilot.hold({});
      pilot.fly(kFrame);  // a key let go and pressed again needs a frame between
    }
  }
}

TEST(HelicopterSteering, TheKeysOfTheDominantAxisLeadTowardThePoint) {
  eng::World world;
  HelicopterEngine& engine = world.CreateObject("Heli").AddComponent<HelicopterEngine>();
  using K = HelicopterEngine::Keyboard;
  struct Case {
    const char* label;
    eng::Vector3 local;
    bool K::*key;  // the one key held; none: no steering key
  } cases[] = {{"to the right", {5, 1, 1}, &K::turnRight},
               {"to the left", {-5, 1, -1}, &K::turnLeft},
               {"above", {1, 5, 1}, &K::accUp},
               {"below", {1, -5, 1}, &K::accDown},
               {"ahead", {1, 1, 5}, &K::spinForward},
               {"behind: still forward", {1, 1, -5}, &K::spinForward},
               {"as high as it is far: ahead wins", {0, 3, 3}, &K::spinForward},
               {"within a unit", {0.5f, 0.2f, 0.9f}, nullptr}};
  bool K::*const keys[] = {&K::accUp,    &K::accDown,   &K::spinForward, &K::spinBack,
                           &K::spinLeft, &K::spinRight, &K::turnLeft,    &K::turnRight};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine.keyboard = {};
    engine.SteerToward(c.local);
    for (bool K::*key : keys) EXPECT_EQ(engine.keyboard.*key, key == c.key);
  }
}

TEST_F(FlightRig, TheAIPutsItsHelicopterAtTheFirstWayPointWithPhysicsOn) {
  eng::SceneObject& route = world.CreateObject("Route");
  eng::SceneObject& first = world.CreateObject("First", &route);
  first.SetPosition({10, 50, 0});
  world.CreateObject("Second", &first).SetPosition({60, 50, 0});  // deeper: still in order
  world.CreateObject("Third", &route).SetPosition({60, 50, 60});
  eng::SceneObject& heli = world.CreateObject("Heli");
  heli.SetActive(false);
  eng::Rigidbody& body = heli.AddComponent<eng::Rigidbody>();
  body.SetKinematic(true);
  body.SetUseGravity(false);
  HelicopterEngine& engine = heli.AddComponent<HelicopterEngine>();
  HelicopterAI& ai = heli.AddComponent<HelicopterAI>();
  ai.waypointContainer = &route;
  heli.SetActive(true);
  Step(1, kFrame);
  ASSERT_EQ(ai.waypoints.size(), 3u);
  EXPECT_EQ(ai.waypoints[1]->Name(), "Second");
  EXPECT_TRUE(engine.openPhysical && body.UseGravity() && !body.IsKinematic());
  EXPECT_TRUE(engine.keyboard.accDown);
  EXPECT_NEAR(eng::Vector3::Distance(heli.Position(), first.Position()), 0.0f, 0.5f);
  // Its keys are written, but nothing flies on them: it drops like a stone, at its first point.
  Step(50, kFrame);
  EXPECT_LT(heli.Position().y, 50.0f - 4.0f);
  EXPECT_EQ(ai.currentWaypoint, 0);
}

}  // namespace
}  // namespace qJ::test
