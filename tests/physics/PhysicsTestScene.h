#pragma once
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"

namespace eng::testing {

// A world with helpers to place boxes, and the expectations the physics tests share.
class PhysicsTestScene : public ::testing::Test {
 protected:
  PhysicsWorld world;

  ColliderHandle Box(const Vector3& position, const Vector3& size, int layer = physics_layers::kDefault,
                     uint64_t userValue = 0, const Quaternion& rotation = Quaternion::Identity()) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box({}, size);
    desc.pose = {position, rotation};
    desc.layer = layer;
    desc.userValue = userValue;
    return world.Colliders().Create(desc);
  }
  ColliderHandle Floor(float top = 0.0f) { return Box({0, top - 0.5f, 0}, {200, 1, 200}); }
  void StepSeconds(float seconds) {
    for (float t = 0; t < seconds; t += PhysicsWorld::kDefaultFixedStep) world.Step();
  }
};

// Settings for a body that floats: no gravity, so only the test's pushes move it.
inline BodySettings Weightless(float mass = 1.0f) {
  BodySettings s;
  s.mass = mass;
  s.useGravity = false;
  return s;
}

inline void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace eng::testing
