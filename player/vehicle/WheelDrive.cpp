/*
 * Turns wheel speed into engine speed, gear and sound pitch, and passes torque, steering and
 * braking on to the wheels. Run computes the engine speed with the old gear before it shifts, so a
 * new gear shows in EngineRPM only on the next step.
 */
#include "player/vehicle/WheelDrive.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/physics/Rigidbody.h"

namespace qJ {

float WheelDrive::Ratio(const Ratios& ratios, int gear) {
  return ratios[static_cast<std::size_t>(std::clamp(gear, 0, kGears - 1))];
}

float WheelDrive::EngineRpm(const Ratios& ratios, int gear, float leftRpm, float rightRpm) {
  return (leftRpm + rightRpm) / 2.0f * Ratio(ratios, gear);
}

// With kRatios and limits 3000 and 1000, 1000 wheel rpm in gear 0 gives 4310; gear 1 gives 2710,
// so it is chosen.
int WheelDrive::Shift(const Ratios& ratios, float wheelRpm, float engineRpm, int gear, float maxRpm,
                      float minRpm) {
  int next = gear;
  if (engineRpm >= maxRpm) {
    for (int i = 0; i < kGears; ++i)
      if (wheelRpm * ratios[static_cast<std::size_t>(i)] < maxRpm) {
        next = i;
        break;
      }
  }
  if (engineRpm <= minRpm) {
    for (int j = kGears - 1; j >= 0; --j)
      if (wheelRpm * ratios[static_cast<std::size_t>(j)] > minRpm) {
        next = j;
        break;
      }
  }
  return next;
}

float WheelDrive::Pitch(float engineRpm, float maxRpm) {
  // The absolute value lets wheels turning backwards raise the pitch too; 1500 of 3000 rpm gives
  // 1.5.
  const float share = maxRpm != 0.0f ? std::abs(engineRpm / maxRpm) : 0.0f;
  return std::min(share + 1.0f, kMaxPitch);
}

void WheelDrive::SetCentreHeight(eng::Rigidbody* body, float height) {
  if (!body) return;
  eng::Vector3 centre = body->CentreOfMass();
  centre.y = height;
  body->SetCentreOfMass(centre);
}

void WheelDrive::Drive(const Wheel& left, const Wheel& right, float torque, float steerDegrees) {
  for (const Wheel& wheel : {left, right})
    if (wheel) {
      wheel->SetMotorTorque(torque);
      wheel->SetSteerAngle(steerDegrees);
    }
}

void WheelDrive::Brake(const Wheel& left, const Wheel& right, float torque) {
  for (const Wheel& wheel : {left, right})
    if (wheel) wheel->SetBrakeTorque(torque);
}

}  // namespace qJ
