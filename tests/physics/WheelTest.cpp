/*
 * Checks the wheels of PhysicsWorld on a car made of one box body: load, rolling, braking,
 * steering and lifetime. Wheels have no collider here; they are added to a body by mount point and
 * read back through ground hits, poses and rpm. SetUp lets the car settle first, so each test
 * starts from rest. Forward is +Z.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"

namespace eng::testing {
namespace {

// A 1500 kg car body on four wheels, settled on a floor at y = 0.
class Wheels : public PhysicsTestScene {
 protected:
  ColliderHandle floor;
  BodyHandle car;
  WheelHandle wheels[4];  // front left, front right, rear left, rear right

  // The body comes before its wheels because Wheels().Add needs its handle. The last two seconds
  // let the springs come to rest.
  void SetUp() override {
    floor = Floor();
    // Marks the floor so that ground hits can be checked to carry the collider's user value.
    world.Colliders().SetUserValue(floor, 42);
    BodySettings heavy;
    heavy.mass = 1500;
    car = world.Bodies().Add(Box({0, 1.0f, 0}, {2, 0.6f, 4}), heavy);
    // Mounts are relative to the body: y = -0.3 is the underside of the 0.6 high box.
    const Vector3 mounts[4] = {{-0.9f, -0.3f, 1.4f}, {0.9f, -0.3f, 1.4f}, {-0.9f, -0.3f, -1.4f}, {0.9f, -0.3f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
      WheelSettings wheel;
      wheel.mount = mounts[i];
      wheel.radius = 0.4f;
      wheels[i] = world.Wheels().Add(car, wheel);
    }
    StepSeconds(2.0f);
  }
  // An ASSERT inside the callback leaves that callback alone, so the other wheels are still
  // checked.
  void ForEachWheel(const auto& f) {
    for (WheelHandle w : wheels) f(w);
  }
  Vector3 CarPosition() const { return world.Bodies().Pose(car).position; }
};

TEST_F(Wheels, TheCarRestsOnItsWheelsAboveTheFloor) {
  const Vector3 settled = CarPosition();
  EXPECT_GT(settled.y, 0.7f) << "the suspension holds the body up";
  StepSeconds(1.0f);
  // A further second may not move the car by more than 0.01, which rules out lasting bounce or
  // creep.
  ExpectNear(CarPosition(), settled, 0.01f);
  ForEachWheel([&](WheelHandle w) {
    const std::optional<WheelHit> hit = world.Wheels().GroundHit(w);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, floor);
    EXPECT_EQ(hit->userValue, 42u);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    ExpectNear(hit->normal, {0, 1, 0});
    // Each wheel should carry a quarter of the weight, 1500 * 9.81 / 4 = 3679, give or take 10
    // percent.
    EXPECT_NEAR(hit->force, 1500 * 9.81f / 4, 1500 * 9.81f / 4 * 0.1f);
    EXPECT_NEAR(world.Wheels().Pose(w).position.y, 0.4f, 0.02f) << "the wheel centre sits a radius up";
    EXPECT_NEAR(world.Wheels().Rpm(w), 0.0f, 1.0f);
    EXPECT_NEAR(hit->sidewaysSlip, 0.0f, 0.05f);
  });
}

TEST_F(Wheels, MotorTorqueDrivesTheCarForwardAndBrakesStopIt) {
  const Vector3 start = CarPosition();
  // 400 of torque at a radius of 0.4 is a push of 1000 per wheel, 4000 in all. On 1500 kg that is
  // about 2.7 units/s², so 2 units in 3 s is a low bar.
  ForEachWheel([&](WheelHandle w) { world.Wheels().SetMotorTorque(w, 400); });
  StepSeconds(3.0f);
  const Vector3 moved = CarPosition();
  EXPECT_GT(moved.z - start.z, 2.0f);
  EXPECT_NEAR(moved.x, start.x, 0.05f) << "straight ahead";
  EXPECT_GT(world.Wheels().Rpm(wheels[0]), 10.0f);
  const float speed = world.Bodies().Velocity(car).z;
  // Rolling without slip: rpm = speed / (2 pi r) * 60.
  EXPECT_NEAR(world.Wheels().Rpm(wheels[0]), speed / (2 * 3.14159f * 0.4f) * 60, 5.0f);

  // The motor is cut as the brake goes on, so the brake does not have to work against it.
  ForEachWheel([&](WheelHandle w) {
    world.Wheels().SetMotorTorque(w, 0);
    world.Wheels().SetBrakeTorque(w, 3000);
  });
  StepSeconds(3.0f);
  // The position is taken after braking and compared a second later: the car must stand, not just
  // slow down.
  const Vector3 stopped = CarPosition();
  StepSeconds(1.0f);
  ExpectNear(CarPosition(), stopped, 0.02f);
}

TEST_F(Wheels, SteeringTheFrontWheelsTurnsTowardPlusX) {
  ForEachWheel([&](WheelHandle w) { world.Wheels().SetMotorTorque(w, 400); });
  world.Wheels().SetSteerAngle(wheels[0], 15);
  world.Wheels().SetSteerAngle(wheels[1], 15);
  StepSeconds(3.0f);
  EXPECT_GT(CarPosition().x, 0.3f);
  const std::optional<WheelHit> front = world.Wheels().GroundHit(wheels[0]);
  ASSERT_TRUE(front);
  // The sign depends on the side the wheel slips to, so the size alone is checked.
  EXPECT_GT(std::fabs(front->sidewaysSlip), 0.01f) << "a turning car slips sideways a little";
  const Vector3 ahead = world.Wheels().Pose(wheels[0]).rotation * Vector3::Forward();
  // Steering by 15 degrees alone gives sin 15° = 0.26 along X; the body's own turn to the right
  // comes on top.
  EXPECT_GT(ahead.x, 0.2f) << "the steered wheel points right of the body's heading";
}

TEST_F(Wheels, WheelsGoWithTheirBody) {
  // Destroying the collider takes the body with it, and the wheels are dead at once, before any
  // step.
  world.Colliders().Destroy(world.Bodies().Collider(car));
  ForEachWheel([&](WheelHandle w) { EXPECT_FALSE(world.Wheels().IsAlive(w)); });
  // Stepping afterwards shows that the world runs on with the car gone.
  world.Step();
}

}  // namespace
}  // namespace eng::testing
