/*
 * Drives PhysicsWorld directly through handles and checks how bodies answer to gravity, forces,
 * limits and contacts. Each test gets a fresh world from the fixture, creates a collider, adds a
 * body to it, and reads pose and velocity back from Bodies(). Plain forces and torques need a Step
 * before they show in the velocity, while impulses and setters are read back at once. Expected
 * numbers rest on the fixed step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"

namespace eng::testing {
namespace {

class RigidBodies : public PhysicsTestScene {
 protected:
  // A unit box (or the given size) with a body, standing free above the floor.
  BodyHandle DynamicBox(const Vector3& position, const BodySettings& settings = {}, const Vector3& size = {1, 1, 1}) {
    // The collider has to exist first, since a body is added to a collider. Callers get just the
    // body handle; the collider is still reachable through Bodies().Collider.
    return world.Bodies().Add(Box(position, size), settings);
  }
};

TEST_F(RigidBodies, ABodyFallsUnderGravityAndComesToRestOnTheFloor) {
  Floor();
  const BodyHandle body = DynamicBox({0, 5, 0});
  // One step must change both speed and height, so the new speed already moves the pose in the
  // step that creates it.
  world.Step();
  EXPECT_LT(world.Bodies().Velocity(body).y, 0.0f);
  EXPECT_LT(world.Bodies().Pose(body).position.y, 5.0f);
  // Falling 4.5 units to a centre height of 0.5 takes about 0.96 s, which leaves some 3 s to
  // settle.
  StepSeconds(4.0f);
  ExpectNear(world.Bodies().Pose(body).position, {0, 0.5f, 0}, 0.02f);
  EXPECT_NEAR(world.Bodies().Velocity(body).Length(), 0.0f, 0.05f);
  // The collider rides on the body: queries see it where it landed.
  const std::optional<RaycastHit> hit = world.Raycast({0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  // The top face lies half a box above the resting centre: 0.5 + 0.5 = 1.
  EXPECT_NEAR(hit->point.y, 1.0f, 0.02f);
  StepSeconds(3.0f);
  EXPECT_TRUE(world.Bodies().IsSleeping(body)) << "a body at rest falls asleep";
}

TEST_F(RigidBodies, GravityOffKinematicAndFrozenAxesStopTheFall) {
  BodySettings kinematicSettings;
  kinematicSettings.kinematic = true;
  BodySettings frozenSettings;
  frozenSettings.constraints = BodyConstraints::FreezePositionY;
  const BodyHandle floating = DynamicBox({0, 5, 0}, Weightless());
  const BodyHandle kinematic = DynamicBox({3, 5, 0}, kinematicSettings);
  const BodyHandle frozen = DynamicBox({6, 5, 0}, frozenSettings);
  StepSeconds(1.0f);
  // A free body would have dropped about 4.9 units in this second, so the tight tolerance rules
  // out even a slow sink.
  for (BodyHandle b : {floating, kinematic, frozen}) EXPECT_NEAR(world.Bodies().Pose(b).position.y, 5.0f, 1e-4f);
  // Both switches act on live bodies that have been still for a second. If one has fallen asleep
  // by then, the change has to wake it.
  world.Bodies().SetUseGravity(floating, true);
  world.Bodies().SetKinematic(kinematic, false);
  // Half a second of fall is about 1.2 units, enough to bring both from 5 to below 4.
  StepSeconds(0.5f);
  EXPECT_LT(world.Bodies().Pose(floating).position.y, 4.0f);
  EXPECT_LT(world.Bodies().Pose(kinematic).position.y, 4.0f);
}

TEST_F(RigidBodies, ExplosionPushesBodiesAwayInsideItsRadiusOnly) {
  const BodySettings weightless = Weightless();
  const BodyHandle east = DynamicBox({3, 0, 0}, weightless);
  const BodyHandle north = DynamicBox({0, 0, 6}, weightless);
  const BodyHandle far = DynamicBox({20, 0, 0}, weightless);
  for (BodyHandle b : {east, north, far}) world.Bodies().AddExplosionForce(b, 400, {0, 0, 0}, 10);
  // The default mode applies a force over the step, so the velocities are read after it: 400 * 0.7
  // * 0.02 = 5.6 for east and 400 * 0.4 * 0.02 = 3.2 for north, at 1 kg.
  world.Step();
  const Vector3 ve = world.Bodies().Velocity(east);
  const Vector3 vn = world.Bodies().Velocity(north);
  EXPECT_GT(ve.x, 0.0f);
  EXPECT_NEAR(ve.z, 0.0f, 1e-4f);
  EXPECT_GT(vn.z, 0.0f);
  // Strength falls off as 1 - d / r: 0.7 at 3 units, 0.4 at 6; Δv = F·dt/m.
  EXPECT_NEAR(ve.x, 400 * 0.7f * 0.02f, 1e-2f);
  EXPECT_NEAR(vn.z, 400 * 0.4f * 0.02f, 1e-2f);
  // Compared exactly: beyond the radius nothing is added, not even a tiny push.
  EXPECT_EQ(world.Bodies().Velocity(far), Vector3{});

  // The upwards modifier lowers the blast point: the push gains a lift.
  const BodyHandle lifted = DynamicBox({3, 10, 0}, weightless);
  // The blast is level with the body, so without the modifier of 1 there would be no vertical
  // part. Impulse mode changes the velocity at once, hence no step before the check.
  world.Bodies().AddExplosionForce(lifted, 400, {0, 10, 0}, 10, 1.0f, ForceMode::Impulse);
  EXPECT_GT(world.Bodies().Velocity(lifted).y, 0.0f);
}

TEST_F(RigidBodies, ForceModesScaleByMassOrNot) {
  const BodySettings heavy = Weightless(4.0f);
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, pushed by 10 along +X
  };
  // With a mass of 4 the expected speeds are 0.05, 0.2, 2.5 and 10: Force and Impulse divide by
  // mass, Force and Acceleration multiply by the step.
  const Case cases[] = {
      {ForceMode::Force, 10 * 0.02f / 4},
      {ForceMode::Acceleration, 10 * 0.02f},
      {ForceMode::Impulse, 10.0f / 4},
      {ForceMode::VelocityChange, 10.0f},
  };
  float x = 0;
  for (const Case& c : cases) {
    // Each case gets its own spot, at x = 3, 6, 9 and 12, so the boxes start 2 units apart.
    const BodyHandle b = DynamicBox({x += 3, 0, 0}, heavy);
    world.Bodies().AddForce(b, {10, 0, 0}, c.mode);
    world.Step();
    EXPECT_NEAR(world.Bodies().Velocity(b).x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
    // Put to sleep so that it does not drift towards its neighbours while later cases step the
    // world.
    world.Bodies().Sleep(b);
  }
}

TEST_F(RigidBodies, SpinIsClampedToTheMaximumAngularVelocity) {
  // Ejected shells are given hundreds of radians per second.
  const BodyHandle shell = DynamicBox({0, 0, 0}, Weightless());
  world.Bodies().SetAngularVelocity(shell, {250, 0, 0});
  // The setter itself clamps, with no step in between; 7 is the limit a body has by default.
  EXPECT_NEAR(world.Bodies().AngularVelocity(shell).Length(), 7.0f, 1e-3f);
  // The step has to clamp as well. For a solid 1 kg unit cube, with inertia 1/6, this torque over
  // 0.02 s would add 120 rad/s.
  world.Bodies().AddTorque(shell, {0, 0, 1000}, ForceMode::Force);
  world.Step();
  EXPECT_LE(world.Bodies().AngularVelocity(shell).Length(), 7.0f + 1e-3f);
  // The limit belongs to the body and can be raised, after which 20 passes unchanged.
  world.Bodies().SetMaxAngularVelocity(shell, 50);
  world.Bodies().SetAngularVelocity(shell, {0, 20, 0});
  EXPECT_NEAR(world.Bodies().AngularVelocity(shell).y, 20.0f, 1e-3f);
}

TEST_F(RigidBodies, ForceAtAPointOffTheCentreSpinsTheBody) {
  const BodyHandle b = DynamicBox({0, 0, 0}, Weightless());
  // The arm (0.5, 0, 0) crossed with the push (0, 0, 1) gives a torque of (0, -0.5, 0), hence the
  // negative turn about Y.
  world.Bodies().AddForceAtPosition(b, {0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
  EXPECT_GT(world.Bodies().Velocity(b).z, 0.0f);
  EXPECT_LT(world.Bodies().AngularVelocity(b).y, 0.0f) << "pushing +Z at +X turns about -Y";
}

TEST_F(RigidBodies, DragSlowsTheBodyByOneOverOnePlusDragTimesStep) {
  BodySettings dragged = Weightless();
  dragged.drag = 5.0f;
  const BodyHandle b = DynamicBox({0, 0, 0}, dragged);
  world.Bodies().SetVelocity(b, {10, 0, 0});
  world.Step();
  // 10 / 1.1 is about 9.091. Multiplying by 1 - drag * step would give 9.0 and fail; dividing also
  // keeps a very large drag from reversing the motion.
  EXPECT_NEAR(world.Bodies().Velocity(b).x, 10.0f / (1.0f + 5.0f * 0.02f), 1e-3f);
}

TEST_F(RigidBodies, CentreOfMassMovesTheBalanceButNotThePose) {
  const BodyHandle b = DynamicBox({0, 2, 0}, Weightless(), {2, 1, 1});
  ExpectNear(world.Bodies().CentreOfMass(b), {0, 0, 0});
  // The offset is in the body's own space: the pose (0, 2, 0) plus (0, -1, 0.25) gives the world
  // centre (0, 1, 0.25).
  world.Bodies().SetCentreOfMass(b, {0, -1, 0.25f});
  ExpectNear(world.Bodies().Pose(b).position, {0, 2, 0});
  ExpectNear(world.Bodies().WorldCentreOfMass(b), {0, 1, 0.25f});
  // A push through the new centre does not turn the body.
  world.Bodies().AddForceAtPosition(b, {1, 0, 0}, {0, 1, 0.25f}, ForceMode::Impulse);
  // The push line runs through the centre, so the arm is zero and so is the torque.
  EXPECT_NEAR(world.Bodies().AngularVelocity(b).Length(), 0.0f, 1e-5f);
  // The shape stays where it was: a ray still meets the box's top at y = 2.5.
  EXPECT_NEAR(world.Raycast({0, 5, 0}, {0, -1, 0})->point.y, 2.5f, 1e-3f);
}

TEST_F(RigidBodies, RemovingTheBodyLeavesAStaticColliderBehind) {
  Floor();
  const ColliderHandle crate = Box({0, 3, 0}, {1, 1, 1});
  const BodyHandle b = world.Bodies().Add(crate);
  // A collider carries at most one body, so a second Add returns the existing handle.
  EXPECT_EQ(world.Bodies().Add(crate), b) << "get or add";
  // After 0.3 s the crate has dropped roughly 0.5 units and still hangs well above the floor.
  // Staying at that height later therefore means it no longer falls.
  StepSeconds(0.3f);
  const float heightAtRemoval = world.Colliders().Pose(crate).position.y;
  world.Bodies().Remove(b);
  EXPECT_FALSE(world.Bodies().IsAlive(b));
  StepSeconds(0.5f);
  EXPECT_NEAR(world.Colliders().Pose(crate).position.y, heightAtRemoval, 1e-5f);
  EXPECT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}));
}

TEST_F(RigidBodies, AKinematicBodyMovedByItsOwnerPushesDynamicBodies) {
  BodySettings kinematic;
  kinematic.kinematic = true;
  const BodyHandle paddle = DynamicBox({-2, 0, 0}, kinematic, {1, 2, 2});
  const BodyHandle ball = DynamicBox({0, 0, 0}, Weightless());
  for (int i = 1; i <= 50; ++i) {
    // The pose is computed from the start each time, not added up, so rounding does not build up:
    // -2 + 0.05 * 50 = 0.5. Moving 0.05 per 0.02 s step amounts to 2.5 units/s.
    world.Bodies().SetPose(paddle, {{-2.0f + 0.05f * i, 0, 0}, Quaternion::Identity()});
    world.Step();
  }
  EXPECT_NEAR(world.Bodies().Pose(paddle).position.x, 0.5f, 1e-4f) << "nothing pushes a kinematic body back";
  // The paddle's front face ends at x = 1, so the ball's centre should be near 1.5 or beyond.
  EXPECT_GT(world.Bodies().Pose(ball).position.x, 1.0f);
  EXPECT_GT(world.Bodies().Velocity(ball).x, 1.0f);
}

TEST_F(RigidBodies, SameInputsGiveTheSameRun) {
  // Everything is built inside the lambda, so two calls share no world and no handles.
  const auto run = [] {
    PhysicsWorld w;
    ColliderDesc floor;
    floor.shape = ColliderShape::Box({}, {50, 1, 50});
    floor.pose.position = {0, -0.5f, 0};
    w.Colliders().Create(floor);
    std::vector<BodyHandle> bodies;
    for (int i = 0; i < 20; ++i) {
      ColliderDesc d;
      d.shape = i % 2 ? ColliderShape::Sphere({}, 0.4f) : ColliderShape::Box({}, {0.8f, 0.8f, 0.8f});
      // Offsets repeat every 4 and 3 bodies while heights rise by 1, so the pieces fall onto each
      // other at different tilts. Body 5, for example, is a sphere at (0.3, 6, 0.4).
      d.pose = {{0.3f * (i % 4), 1.0f + i, 0.2f * (i % 3)}, Quaternion::Euler(10.0f * i, 7.0f * i, 0)};
      bodies.push_back(w.Bodies().Add(w.Colliders().Create(d)));
    }
    w.Bodies().AddExplosionForce(bodies[3], 500, {0, 0, 0}, 20);
    for (int s = 0; s < 300; ++s) w.Step();
    std::vector<float> out;
    for (BodyHandle b : bodies) {
      const PhysicsPose p = w.Bodies().Pose(b);
      // The quaternion's w is left out; for a unit rotation x, y and z already fix it up to sign.
      out.insert(out.end(), {p.position.x, p.position.y, p.position.z, p.rotation.x, p.rotation.y, p.rotation.z});
    }
    return out;
  };
  // Floats are compared exactly, so any difference in the order of contacts or sums can show up
  // here. A NaN fails too, as it never equals itself.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace eng::testing
