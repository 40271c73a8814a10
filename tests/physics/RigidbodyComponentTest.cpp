/*
 * Checks that Rigidbody components and their scene objects stay in step, in both directions: the
 * simulation moves the objects of dynamic bodies, and moving an object carries its body along.
 * Every test starts in the yard, whose floor top is at y = 0, and builds its objects by adding
 * components. StepSeconds counts 60 frames to the second, so 0.25 s is 15 calls of the engine
 * step. Results are read from the object, the component and ray queries, which have to agree.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsSceneFixture.h"

namespace eng::test {
namespace {

class Bodies : public PhysicsSceneFixture {
 protected:
  // The base constructor has by now registered the physics components and installed the scene,
  // which the yard's template depends on.
  Bodies() { Yard(); }

  // Collider and body keep their defaults, and the tests count on them: a box 1 unit high, resting
  // at y = 0.5, and a mass of 1 kg.
  SceneObject& Crate(const char* name, const Vector3& position) {
    SceneObject& crate = world.CreateObject(name);
    crate.SetPosition(position);
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
    return crate;
  }
};

TEST_F(Bodies, ADynamicBodyFallsOntoTheFloorAndItsObjectFollows) {
  SceneObject& crate = Crate("Crate", {0, 3, 0});
  auto& body = *crate.GetComponent<Rigidbody>();
  // Free fall for 0.25 s gives about 0.3 units and 2.5 units/s, past both limits below.
  StepSeconds(0.25f);
  EXPECT_LT(crate.Position().y, 2.8f);
  EXPECT_LT(body.Velocity().y, -1.0f);
  StepSeconds(3.0f);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f) << "resting on the floor, whose top is at 0";
  EXPECT_NEAR(body.Velocity().Length(), 0.0f, 0.05f);
  EXPECT_EQ(HitObject({0, 5, 0}, {0, -1, 0}), &crate) << "queries see the crate where it fell";
  // The yard's own loose crate, a template body of 10 kg, has landed too.
  SceneObject* loose = world.Find("LooseCrate");
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->GetComponent<Rigidbody>()->Mass(), 10.0f);
  EXPECT_NEAR(loose->Position().y, 0.5f, 0.05f);

  // Moving the object teleports the body, which falls again from there.
  crate.SetPosition({3, 4, 0});
  // One step is enough to tell who wins: had the body written its old pose back, the crate would
  // be at y = 0.5 again instead of just under 4.
  Step();
  EXPECT_GT(crate.Position().y, 3.5f);
  EXPECT_NEAR(crate.Position().x, 3.0f, 1e-3f);
  StepSeconds(3.0f);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
}

TEST_F(Bodies, SettingsVelocityAndForcesReachTheBody) {
  SceneObject& crate = Crate("Crate", {0, 5, 0});
  auto& body = *crate.GetComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetVelocity({2, 0, 0});
  // At 2 units/s a fixed step of 0.02 s covers 0.04 units, so the tolerance of 0.05 allows for
  // about one step of difference.
  StepSeconds(1.0f);
  EXPECT_NEAR(crate.Position().x, 2.0f, 0.05f);
  EXPECT_NEAR(crate.Position().y, 5.0f, 1e-3f);

  body.SetVelocity({});
  body.AddForce({0, 0, 10}, ForceMode::Impulse);  // 1 kg: 10 units/s
  EXPECT_NEAR(body.Velocity().z, 10.0f, 1e-3f);
  body.SetConstraints(BodyConstraints::FreezePositionZ);
  // The blast sits 1 unit below and the upwards modifier is 0, so the lift comes from direction
  // alone. Freezing Z must not block a push along Y.
  body.AddExplosionForce(20.0f, crate.Position() + Vector3{0, -1, 0}, 10.0f, 0.0f, ForceMode::Impulse);
  EXPECT_GT(body.Velocity().y, 1.0f) << "pushed away from the blast below";
  body.SetAngularVelocity({0, 100, 0});
  EXPECT_NEAR(body.AngularVelocity().Length(), 7.0f, 1e-3f) << "spin is capped";
}

TEST_F(Bodies, KinematicBodiesFollowTheirObjectAndPushDynamicOnes) {
  SceneObject& crate = Crate("Crate", {0, 0.5f, 0});
  StepSeconds(1.0f);
  SceneObject& pusher = world.CreateObject("Pusher");
  pusher.SetPosition({-3, 0.5f, 0});
  pusher.AddComponent<BoxCollider>();
  // Made kinematic before the first step, so gravity never gets to move it.
  pusher.AddComponent<Rigidbody>().SetKinematic(true);
  // 120 frames of 0.05 carry the pusher 6 units, from -3 to 3. Its front face ends at 3.5, which
  // puts the crate's centre near 4.
  for (int i = 0; i < 120; ++i) {
    pusher.Translate({0.05f, 0, 0}, Space::World);
    Step();
  }
  EXPECT_NEAR(pusher.Position().x, 3.0f, 1e-3f) << "a kinematic body is never moved by the simulation";
  EXPECT_GT(crate.Position().x, 3.4f) << "the crate was pushed ahead";
}

TEST_F(Bodies, WithoutACollider_ABodyRidesOnAStandInThatTouchesNothing) {
  SceneObject& ghost = world.CreateObject("Ghost");
  ghost.SetPosition({0, 2, 0});
  auto& body = ghost.AddComponent<Rigidbody>();
  // A free fall of one second covers about 4.9 units, from 2 to nearly -3, so the body is well
  // past the floor.
  StepSeconds(1.0f);
  EXPECT_LT(ghost.Position().y, -1.0f) << "falls through the floor";
  EXPECT_EQ(body.Carrier(), nullptr);
  EXPECT_EQ(HitObject({0, 5, 0}, {0, -1, 0}, Layers::kAll), world.Find("Floor"));

  // A collider added later becomes the carrier at the next sync; the body keeps its speed.
  const float speed = body.Velocity().y;
  auto& box = ghost.AddComponent<BoxCollider>();
  // Syncing attaches the collider without advancing time. A body rebuilt from scratch would start
  // at speed 0 and fail the last check, since the old speed is strongly negative.
  Physics::SyncTransforms();
  EXPECT_EQ(body.Carrier(), &box);
  EXPECT_LT(body.Velocity().y, speed + 0.1f);
}

TEST_F(Bodies, PartsBelowABodyMoveWithItAndNeverFightIt) {
  // A cart whose wheels overlap its own box: one group, so nothing pushes apart.
  SceneObject& cart = Crate("Cart", {0, 2, 0});
  SceneObject* wheel = nullptr;
  // The pointer keeps the last wheel made, the one at x = 0.5, which the ray below looks for.
  for (float x : {-0.5f, 0.5f}) {
    wheel = &world.CreateObject("Wheel", &cart);
    wheel->SetLocalPosition({x, -0.5f, 0});
    wheel->AddComponent<SphereCollider>().SetRadius(0.3f);
  }
  StepSeconds(3.0f);
  EXPECT_NEAR(cart.Position().x, 0.0f, 1e-3f);
  // The wheel centres end up at floor height. If the spheres carried the cart it would stand at
  // 0.8, with them resting on their radius of 0.3.
  EXPECT_NEAR(cart.Position().y, 0.5f, 0.05f) << "the body's own box rests on the floor";
  // At x = 0.7 the ray misses the cart's box, which ends at 0.5, and passes 0.25 from the wheel's
  // centre, inside its radius of 0.3.
  EXPECT_EQ(HitObject({0.7f, 0.15f, -5}, {0, 0, 1}), wheel) << "the parts follow the body";

  // A part of a kinematic body pushes dynamic bodies as the body moves.
  SceneObject& plough = world.CreateObject("Plough");
  plough.SetPosition({-3, 0, 5});
  // The plough has no collider of its own; the blade below it does the pushing.
  plough.AddComponent<Rigidbody>().SetKinematic(true);
  SceneObject& blade = world.CreateObject("Blade", &plough);
  blade.SetLocalPosition({0, 0.5f, 0});
  blade.AddComponent<BoxCollider>();
  SceneObject& crate = Crate("Crate", {0, 0.5f, 5});
  StepSeconds(0.5f);
  for (int i = 0; i < 120; ++i) {
    plough.Translate({0.05f, 0, 0}, Space::World);
    Step();
  }
  EXPECT_GT(crate.Position().x, 3.4f);
}

TEST_F(Bodies, InactiveBodiesKeepTheirVelocityAndDestroyedOnesLeave) {
  SceneObject& crate = Crate("Crate", {0, 5, 0});
  auto& body = *crate.GetComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetVelocity({1, 0, 0});
  Step();
  crate.SetActive(false);
  StepSeconds(1.0f);
  // A body still simulated would have drifted a full unit during this second.
  EXPECT_NEAR(crate.Position().x, 0.0f, 0.05f);
  crate.SetActive(true);
  StepSeconds(1.0f);
  EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-3f);
  EXPECT_NEAR(crate.Position().x, 1.0f, 0.1f);

  // Destroys the component, not the object, so the crate and its collider remain.
  world.Destroy(&body);
  Step();
  const float y = crate.Position().y;
  StepSeconds(1.0f);
  EXPECT_EQ(crate.Position().y, y) << "without its body the crate stays put";
  // The crate was drifting along X at 1 unit/s. Still moving, it would now span about 1.5 to 2.5,
  // and a ray at x = 1 would miss it.
  EXPECT_EQ(HitObject({1, 8, 0}, {0, -1, 0}), &crate);
}

}  // namespace
}  // namespace eng::test
