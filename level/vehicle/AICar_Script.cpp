/*
 * Drives a car once along its chain of points. In each physics step navigation sets the steering
 * and throttle inputs, WheelDrive runs the gearbox, and the resulting torque, steer angle and
 * brake go to the wheels. Navigation only ever raises the point index, and running past the last
 * point is what ends the drive.
 */
#include "level/vehicle/AICar_Script.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "level/vehicle/CarAI.h"

namespace qJ {

void AICar_Script::OnFirstFrame() {
  body = Owner().GetComponent<eng::Rigidbody>();
  WheelDrive::SetCentreHeight(body.Get(), vehicleCenterOfMass);
  waypoints.clear();
  if (eng::SceneObject* container = waypointContainer.Get()) {
    for (eng::SceneObject* point : SceneObjectHelper::getAllChildren(*container))
      waypoints.emplace_back(point);
  } else {
    eng::Log::Warning("car '", Owner().Name(),
                      "': AICar_Script has no waypointContainer; it stays put");
  }
}

void AICar_Script::OnPhysicsStep() {
  eng::Rigidbody* rb = body.Get();
  // Drag grows with speed: at 25 units per second it is 25 / 250 = 0.1.
  if (rb) rb->SetDrag(rb->Velocity().Length() * kDragPerSpeed);
  NavigateTowardsWaypoint();
  WheelDrive::Run(*this, frontLeftWheel, frontRightWheel);
  if (auto* engine = Owner().GetComponent<eng::AudioSource>())
    engine->SetPitch(WheelDrive::Pitch(EngineRPM, MaxEngineRPM));
  const float torque = EngineTorque / WheelDrive::Ratio(GearRatio, CurrentGear) * inputTorque;
  WheelDrive::Drive(frontLeftWheel, frontRightWheel, torque, steeringSharpness * inputSteer);
  WheelDrive::Brake(rearLeftWheel, rearRightWheel, brakePower);
}

void AICar_Script::NavigateTowardsWaypoint() {
  // A point removed from the scene is passed over.
  while (!IsAtEnd() && !waypoints[static_cast<std::size_t>(currentWaypoint)]) ++currentWaypoint;
  // An empty chain also ends here, since 0 >= 0, so a car without points brakes from its first
  // step.
  if (IsAtEnd()) {
    inputSteer = kEndSteer;
    inputTorque = 0.0f;
    brakePower = kEndBrake;
    return;
  }
  const eng::Vector3 target = waypoints[static_cast<std::size_t>(currentWaypoint)]->Position();
  // On arrival Steer leaves the inputs alone, so the old steering holds until the next step aims
  // at the new point.
  if (CarAI::Steer(Owner(), target, inputSteer, inputTorque, kReach)) ++currentWaypoint;
}

}  // namespace qJ
