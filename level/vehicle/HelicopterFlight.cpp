/*
 * The flight model shared by the keyboard helicopter and the virtual-key engine. Engine power is
 * the state that ties it together: it scales rotor spin, tilt, yaw, levelling and lift. A flying
 * frame calls LimitVelocity and then Steer, which takes the keys, spools the engine and levels the
 * body in that order, so levelling uses the power just set. The lift flag goes back to the caller,
 * who hands it to AddForces in the physics step.
 */
#include "level/vehicle/HelicopterFlight.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace qJ {
namespace {

// A left yaw's shove: as from a blast at the world's origin.
constexpr float kKickForce = 1000.0f;
constexpr float kKickRadius = 100.0f;

}  // namespace

void HelicopterFlight::Rotor(float deltaSeconds) {
  const float degrees =
      engineConfiguration.enginePower * deltaSeconds * velocityConfiguration.rotorVelocity;
  if (eng::SceneObject* rotor = mainRotor.Get()) rotor->Rotate({0.0f, 0.0f, degrees});
  if (eng::SceneObject* rotor = tailRotor.Get()) rotor->Rotate({0.0f, 0.0f, -degrees});
}

void HelicopterFlight::LimitVelocity() {
  eng::Rigidbody* body = rb.Get();
  // With the engine off or below the minimum power there is no cap at all.
  if (!body || !engineConfiguration.engineOn || engineConfiguration.enginePower < kMinPower) return;
  const float most = velocityConfiguration.maxVelocity;
  eng::Vector3 v = body->Velocity();
  // The world's x and z are capped separately, so a diagonal flight can reach about 1.41 times
  // maxVelocity. Below, only climbing is capped, not falling.
  v.x = std::clamp(v.x, -most, most);
  v.z = std::clamp(v.z, -most, most);
  v.y = std::min(v.y, velocityConfiguration.maxUpVelocity);
  body->SetVelocity(v);
}

// The rate is the share of the remaining turn made in this call, held within 0 to 1. At 0.1, a
// tilt from 0 toward 25 degrees first gains 2.5, then 2.25, so it slows as it nears the target and
// doesn't pass it.
void HelicopterFlight::Ease(eng::SceneObject& body, const eng::Vector3& target, float rate) {
  body.SetRotation(eng::Quaternion::Slerp(body.Rotation(), eng::Quaternion::Euler(target),
                                          eng::math::Clamp01(rate)));
}

void HelicopterFlight::Steer(eng::SceneObject& body, const Controls& held, bool& lift,
                             float deltaSeconds, bool kickOnLeftYaw) {
  Inputs(body, held, lift, deltaSeconds, kickOnLeftYaw);
  Engine(held, deltaSeconds);
  StabilizeRotation(body, held, deltaSeconds);
}

void HelicopterFlight::Inputs(eng::SceneObject& body, const Controls& held, bool& lift,
                              float deltaSeconds, bool kickOnLeftYaw) {
  EngineConfiguration& e = engineConfiguration;
  // No key works until the spool in Engine has brought the power up to the minimum.
  if (e.enginePower < kMinPower) return;
  const float spool = e.smoothAddPower * deltaSeconds;
  // Below cruise power the lift flag keeps its last value, so a flag that starts true lifts during
  // the first spool-up.
  if (e.enginePower >= kCruisePower) {
    lift = held.climb;
    if (held.climb) e.enginePower = eng::math::MoveTowards(e.enginePower, kMaxPower, spool);
  }
  // One step a frame back toward cruise, whichever key was let go.
  e.isAccelerating = held.descend;
  // Descending stops at kMinPower, not zero, so the keys keep working. With neither key held,
  // power above cruise sinks back to it here, while power below cruise is raised in Engine.
  if (held.descend)
    e.enginePower = eng::math::MoveTowards(e.enginePower, kMinPower, spool);
  else if (!held.climb && e.enginePower >= kCruisePower)
    e.enginePower = eng::math::MoveTowards(e.enginePower, kCruisePower, spool);

  const RotationConfiguration& r = rotationConfiguration;
  const float tilt = deltaSeconds * r.spinSensitive * e.enginePower;
  const float most = r.maxRotation;
  if (held.rollRight) {
    // The angles are read anew for each key, as an earlier one may already have turned the body
    // this frame.
    const eng::Vector3 now = body.EulerAngles();
    Ease(body, {now.x, now.y, -most}, tilt);
  }
  if (held.rollLeft) {
    const eng::Vector3 now = body.EulerAngles();
    Ease(body, {now.x, now.y, most}, tilt);
  }
  if (held.pitchForward) {
    const eng::Vector3 now = body.EulerAngles();
    Ease(body, {most, now.y, now.z}, tilt);
  }
  if (held.pitchBack) {
    const eng::Vector3 now = body.EulerAngles();
    Ease(body, {-most, now.y, now.z}, tilt);
  }
  // Yaw turns about the world's vertical axis, so a banked helicopter still turns level.
  const float turn = deltaSeconds * kYawDegreesPerSecond * e.enginePower * r.turnSensitive;
  if (held.yawRight) body.Rotate({0.0f, turn, 0.0f}, eng::Space::World);
  if (held.yawLeft) {
    body.Rotate({0.0f, -turn, 0.0f}, eng::Space::World);
    // Helicopter asks for this push; HelicopterEngine passes false and turns without it.
    if (eng::Rigidbody* physics = rb.Get(); physics && kickOnLeftYaw)
      physics->AddExplosionForce(kKickForce, eng::Vector3{}, kKickRadius);
  }
}

void HelicopterFlight::Engine(const Controls& held, float deltaSeconds) {
  EngineConfiguration& e = engineConfiguration;
  const float spool = e.engineAcceleration * deltaSeconds;
  // Power above cruise is left to Inputs. The spool also pauses while descend is held, or it would
  // work against the lowering done there.
  if (!e.engineOn)
    e.enginePower = std::max(0.0f, e.enginePower - spool);
  else if (e.enginePower < kCruisePower && !held.descend)
    e.enginePower = std::min(kCruisePower, e.enginePower + spool);
}

void HelicopterFlight::StabilizeRotation(eng::SceneObject& body, const Controls& held,
                                         float deltaSeconds) {
  // Levelling weakens with the power, and at zero power the body keeps its tilt.
  const float rate =
      deltaSeconds * rotationConfiguration.stabilizeRotation * engineConfiguration.enginePower;
  // The levelled axis aims at its quaternion component read as degrees: a fraction of a degree
  // near level, so it settles flat without overshooting.
  if (!held.rollRight && !held.rollLeft) {
    const eng::Vector3 now = body.EulerAngles();
    Ease(body, {body.Rotation().x, now.y, now.z}, rate);
  }
  if (!held.pitchForward && !held.pitchBack) {
    const eng::Vector3 now = body.EulerAngles();
    Ease(body, {now.x, now.y, body.Rotation().z}, rate);
  }
}

void HelicopterFlight::AddForces(const eng::SceneObject& body, bool lift) {
  eng::Rigidbody* physics = rb.Get();
  if (!physics) return;
  const EngineConfiguration& e = engineConfiguration;
  // Forces follow the body's own up axis, so a tilted helicopter turns part of its lift into
  // sideways flight.
  const eng::Vector3 up = body.Up();
  if (lift) physics->AddForce(up * (e.enginePower * static_cast<float>(e.engineForce)));
  // While falling, and whether or not lift is on, a share of the weight is pushed back: a
  // stabilizing factor of 0.5 at power 1 carries half of it.
  if (e.engineOn && physics->Velocity().y < 0.0f) {
    const float gravity = eng::Physics::Gravity().Length();
    physics->AddForce(up * (physics->Mass() * gravity *
                            velocityConfiguration.stabilizeVerticalVelocity * e.enginePower));
  }
}

}  // namespace qJ
