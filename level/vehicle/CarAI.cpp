/*
 * A scripted move stores a target point, and physics steps steer toward it until arrival raises
 * isGetToTarget. That flag both answers the script through IsGetDestination and cuts the engine in
 * ApplyToWheels. Death raises it too, while the brake and steering values it leaves go on being
 * applied to the wheels. Steer keeps no state of its own, so AICar_Script uses it as well, with a
 * longer reach.
 */
#include "level/vehicle/CarAI.h"

#include <cmath>

#include "data/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace qJ {

int CarAI::deadNum = 0;

void CarAI::OnFirstFrame() {
  body = Owner().GetComponent<eng::Rigidbody>();
  WheelDrive::SetCentreHeight(body.Get(), vehicleCenterOfMass);
  deadNum = 0;
  if (auto* engine = Owner().GetComponent<eng::AudioSource>())
    if (auto* sounds = Database::SoundManager::Instance()) sounds->AddSfxAudio(engine);
}

void CarAI::Walk(const GxEvent* event) {
  StartMove(event);
  CharactorEventAI::Walk(event);
}

void CarAI::Run(const GxEvent* event) {
  StartMove(event);
  CharactorEventAI::Run(event);
}

void CarAI::StartMove(const GxEvent* event) {
  targetPoint = event ? event->moveTarget : nullptr;
  brakePower = 0.0f;
  // A move with nowhere to go is done where the car stands.
  isGetToTarget = !targetPoint;
  if (auto* engine = Owner().GetComponent<eng::AudioSource>()) engine->Play();
}

void CarAI::Dead() {
  CharactorEventAI::Dead();
  // Coming after the base call, this also ends any routine started there.
  StopAllRoutines();
  isGetToTarget = true;
  targetPoint = nullptr;
  brakePower = static_cast<float>(eng::Random::Range(5, 7));  // 5 or 6
  inputTorque = 0.0f;
  // The first car killed (count 0) gets 0.7 and the second -0.7; at the default sharpness of 40
  // that is 28 degrees either way.
  inputSteer = deadNum % 2 == 0 ? kDeadSteer : -kDeadSteer;
  ++deadNum;
}

bool CarAI::Steer(const eng::SceneObject& car, const eng::Vector3& target, float& steer,
                  float& torque, float reach) {
  // The target is taken at the car's own height; otherwise a point 10 units above the road could
  // never come within a reach of 5.
  const eng::Vector3 level{target.x, car.Position().y, target.z};
  const eng::Vector3 local = car.InverseTransformPoint(level);
  const float distance = local.Length();
  // Arrival first: at the target itself there is no direction to divide by.
  if (distance < reach) return true;
  steer = local.x / distance;
  // A target at local (7, 0, 24) is 25 away: steer 0.28, torque 0.96 - 0.28 = 0.68. One straight
  // behind gives torque -1, full reverse.
  torque = std::abs(steer) < kSharpTurn ? local.z / distance - std::abs(steer) : 0.0f;
  return false;
}

int CarAI::ShiftGears(float wheelRpm, float engineRpm, int gear) const {
  return WheelDrive::Shift(GearRatio, wheelRpm, engineRpm, gear, MaxEngineRPM, MinEngineRPM);
}

void CarAI::OnPhysicsStep() {
  eng::Rigidbody* rb = body.Get();
  if (rb) rb->SetDrag(rb->Velocity().Length() * kDragPerSpeed);
  // Arrival leaves the inputs as they were, so the car rolls out with its last steering.
  if (targetPoint && !isDead && Steer(Owner(), targetPoint->Position(), inputSteer, inputTorque)) {
    targetPoint = nullptr;
    isGetToTarget = true;
  }
  WheelDrive::Run(*this, frontLeftWheel, frontRightWheel);
  ApplyToWheels();
}

void CarAI::ApplyToWheels() {
  const eng::Rigidbody* rb = body.Get();
  const float speedSquared = rb ? rb->Velocity().SqrLength() : 0.0f;
  // Both sides are squared speeds: at the default 35 the engine stops pulling at about 5.9 units
  // per second.
  const float torque = speedSquared < maxSpeed && !isGetToTarget
                           ? EngineTorque / WheelDrive::Ratio(GearRatio, CurrentGear) * inputTorque
                           : 0.0f;
  // Steering and brakes are applied even at zero torque, which is what lets a killed car swerve.
  WheelDrive::Drive(frontLeftWheel, frontRightWheel, torque, steeringSharpness * inputSteer);
  WheelDrive::Brake(rearLeftWheel, rearRightWheel, brakePower);
}

}  // namespace qJ
