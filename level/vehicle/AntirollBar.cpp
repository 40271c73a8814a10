/*
 * Each physics step measures both springs, turns their difference in travel into two opposite
 * forces and applies these to the car's body at the wheels.
 */
#include "level/vehicle/AntirollBar.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelGroundHit.h"

namespace qJ {

AntirollBar::Travel AntirollBar::Measure(const eng::WheelCollider& wheel) {
  eng::WheelGroundHit hit;
  // Without contact the defaults stand: not grounded, travel 1.
  if (!wheel.GetGroundHit(hit)) return {};
  const float below = -wheel.Owner().InverseTransformPoint(hit.point).y;  // mount to contact
  const float stretch = wheel.SuspensionDistance();
  // With the contact 0.5 below the mount, radius 0.35 and stretch 0.3, travel is 0.15 / 0.3 = 0.5.
  // A zero stretch would divide by zero.
  return {true, stretch > 0.0f ? (below - wheel.Radius()) / stretch : 0.0f};
}

AntirollBar::Push AntirollBar::Forces(const Travel& left, const Travel& right, float antiRoll) {
  // Left 0.2 and right 0.8 at 5000 give -3000: the pressed left side is pushed up by 3000, the
  // right down by 3000.
  const float force = (left.travel - right.travel) * antiRoll;
  return {left.grounded ? -force : 0.0f, right.grounded ? force : 0.0f};
}

void AntirollBar::OnPhysicsStep() {
  const eng::WheelCollider* left = leftWheel.Get();
  const eng::WheelCollider* right = rightWheel.Get();
  if (!left || !right) return;
  eng::Rigidbody* body = left->AttachedRigidbody();  // the car the wheels hang under
  if (!body) return;
  const Push push = Forces(Measure(*left), Measure(*right), antiRoll);
  for (const auto& [wheel, force] : {std::pair{left, push.left}, std::pair{right, push.right}})
    if (force != 0.0f)
      body->AddForceAtPosition(wheel->Owner().Rotation() * eng::Vector3::Up() * force,
                               wheel->Owner().Position());
}

}  // namespace qJ
