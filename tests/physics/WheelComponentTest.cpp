/*
 * Runs a car built from a text template through its whole life on the yard floor: settling on its
 * suspension, driving, and losing and regaining a wheel. It covers the WheelCollider component on
 * top of the world's wheels, including how a wheel finds its Rigidbody in a parent and names the
 * collider it stands on. The phases build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/physics/PhysicsSceneFixture.h"

namespace eng::test {
namespace {

// A 1500 kg car on four wheels, with a skirt of its own below the body that the suspension
// rays pass (one collider group).
constexpr const char* kCar = R"({
  "name": "Car", "position": [0, 1, 0],
  "components": [ { "type": "BoxCollider", "size": [2, 0.6, 4] }, { "type": "Rigidbody", "mass": 1500 } ],
  "children": [
    { "name": "Skirt", "position": [0, -0.45, 0], "components": [ { "type": "BoxCollider", "size": [2.2, 0.1, 4.2] } ] },
    { "name": "FrontLeft", "position": [-0.9, -0.3, 1.4], "components": [ { "type": "WheelCollider", "radius": 0.4 } ] },
    { "name": "FrontRight", "position": [0.9, -0.3, 1.4], "components": [ { "type": "WheelCollider", "radius": 0.4 } ] },
    { "name": "RearLeft", "position": [-0.9, -0.3, -1.4], "components": [ { "type": "WheelCollider", "radius": 0.4 } ] },
    { "name": "RearRight", "position": [0.9, -0.3, -1.4], "components": [ { "type": "WheelCollider", "radius": 0.4 } ] }
  ]
})";

TEST_F(PhysicsSceneFixture, ACarRestsOnItsWheelsDrivesAndReportsItsGround) {
  SceneObject& floor = *Yard().FindChild("Floor");
  SceneObject& car = Spawn(kCar);
  const std::vector<WheelCollider*> wheels = car.GetComponentsInChildren<WheelCollider>();
  // Asserted rather than expected, because wheels[0] is indexed further down.
  ASSERT_EQ(wheels.size(), 4u);
  StepSeconds(2.0f);

  // Lying on its own box the body would be at 0.3, and at 0.5 if the skirt carried it, so 0.7
  // needs the springs.
  EXPECT_GT(car.Position().y, 0.7f) << "the suspension holds the body up";
  for (WheelCollider* w : wheels) {
    WheelGroundHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit)) << w->Owner().Name();
    // The skirt reaches 1.1 to each side and lies 0.15 below the wheel mounts, right in the path
    // of each suspension ray.
    EXPECT_EQ(hit.collider.Get(), floor.GetComponent<BoxCollider>()) << "not the car's own skirt";
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    Vector3 centre;
    Quaternion turn;
    w->GetWorldPose(centre, turn);
    EXPECT_NEAR(centre.y, 0.4f, 0.02f) << "the wheel centre sits a radius up";
    EXPECT_EQ(w->AttachedRigidbody(), car.GetComponent<Rigidbody>());
  }

  // Progress is measured from here, so any small shift while settling does not count.
  const float startZ = car.Position().z;
  for (WheelCollider* w : wheels) w->SetMotorTorque(400);
  StepSeconds(3.0f);
  EXPECT_GT(car.Position().z - startZ, 2.0f);
  EXPECT_GT(wheels[0]->Rpm(), 10.0f);

  // A disabled wheel is off the ground and does nothing.
  wheels[0]->SetEnabled(false);
  // Read with no step in between: disabling clears the ground contact and the speed at once.
  EXPECT_FALSE(wheels[0]->IsGrounded());
  EXPECT_EQ(wheels[0]->Rpm(), 0.0f);
  wheels[0]->SetEnabled(true);
  // Contact comes back through the simulation, so the wheel needs a few steps before it is
  // grounded again.
  StepSeconds(0.2f);
  EXPECT_TRUE(wheels[0]->IsGrounded());
  // The torque set before disabling is kept, so the wheel drives on without being set up again.
  EXPECT_EQ(wheels[0]->MotorTorque(), 400.0f);
}

}  // namespace
}  // namespace eng::test
