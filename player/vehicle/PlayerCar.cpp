/*
 * The driven front wheels feed the engine speed and gear, and these in turn set the sound's pitch
 * and the torque sent back to the same wheels.
 */
#include "player/vehicle/PlayerCar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace qJ {

void PlayerCar::OnFirstFrame() {
  if (auto* body = Owner().GetComponent<eng::Rigidbody>())
    body->SetCentreOfMass(body->CentreOfMass() + kCentreOfMassShift);
}

void PlayerCar::OnFrame() {
  // Runs first, because the pitch and the torque below read the EngineRPM and CurrentGear it
  // writes.
  WheelDrive::Run(*this, FrontLeftWheel, FrontRightWheel);
  if (auto* engine = Owner().GetComponent<eng::AudioSource>())
    engine->SetPitch(WheelDrive::Pitch(EngineRPM, MaxEngineRPM));
  const eng::Input* input = eng::Input::Of(GetWorld());
  const float throttle = input ? input->GetAxis("Vertical") : 0.0f;
  const float steer = input ? input->GetAxis("Horizontal") : 0.0f;
  WheelDrive::Drive(FrontLeftWheel, FrontRightWheel,
                    EngineTorque / WheelDrive::Ratio(GearRatio, CurrentGear) * throttle,
                    steer * kSteerDegrees);
}

}  // namespace qJ
