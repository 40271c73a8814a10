#include "level/vehicle/BrakeZone.h"

namespace qJ {

void BrakeZone::OnTriggerEnter(eng::Collider&) {
  AICar_Script* car = AICar.Get();
  if (!car) return;
  // The car may have several colliders: the first one in takes the car's own torque to give back.
  if (inside++ == 0) carTorque = car->EngineTorque;
  car->brakePower = brakingPower;
  car->EngineTorque = enginePower;
}

void BrakeZone::OnTriggerExit(eng::Collider&) {
  AICar_Script* car = AICar.Get();
  if (!car || inside == 0 || --inside > 0) return;
  car->brakePower = 0.0f;
  car->EngineTorque = carTorque;
}

}  // namespace qJ
