/*
 * Runs the shared flight model on stored key flags instead of a keyboard. OnFrame only turns the
 * rotors; SteerToward writes flags, Held passes them on as controls, and Fly and FlyPhysics act on
 * them when called.
 */
#include "level/vehicle/HelicopterEngine.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace qJ {

void HelicopterEngine::OnCreate() {
  rb = Owner().GetComponent<eng::Rigidbody>();
  audSource = Owner().GetComponent<eng::AudioSource>();
}

void HelicopterEngine::OnFirstFrame() {
  if (eng::AudioSource* sound = audSource.Get()) {
    // Set once from the starting power; unlike in Helicopter, nothing here updates it later.
    sound->SetVolume(engineConfiguration.enginePower);
    sound->SetPitch(engineConfiguration.enginePower);
  }
}

void HelicopterEngine::OnFrame() {
  if (!breaked) Rotor(GetWorld().GetTime().DeltaTime());
}

void HelicopterEngine::SetPhysical(bool flag) {
  openPhysical = flag;
  // Looks the body up itself while rb is empty, so a call before OnCreate works too.
  eng::Rigidbody* body = rb ? rb.Get() : Owner().GetComponent<eng::Rigidbody>();
  if (!body) return;
  body->SetUseGravity(flag);
  body->SetKinematic(!flag);
}

HelicopterFlight::Controls HelicopterEngine::Held() const {
  Controls held;
  held.climb = keyboard.accUp;
  held.descend = keyboard.accDown;
  held.pitchForward = keyboard.spinForward;
  held.pitchBack = keyboard.spinBack;
  held.rollRight = keyboard.spinRight;
  held.rollLeft = keyboard.spinLeft;
  held.yawRight = keyboard.turnRight;
  held.yawLeft = keyboard.turnLeft;
  return held;
}

void HelicopterEngine::SteerToward(const eng::Vector3& local) {
  const float x = std::abs(local.x), y = std::abs(local.y), z = std::abs(local.z);
  // A point at (5, 2, 3) is mostly sideways: 5 is over the dead zone, so turnRight is held and
  // turnLeft released. Ties for the largest distance go to the pitch branch.
  if (x > y && x > z) {
    keyboard.turnLeft = local.x < -kKeyDeadZone;
    keyboard.turnRight = local.x > kKeyDeadZone;
  } else if (x < y && y != z && y >= z) {
    keyboard.accDown = local.y < -kKeyDeadZone;
    keyboard.accUp = local.y > kKeyDeadZone;
  } else {
    keyboard.spinForward = z > kKeyDeadZone;
    keyboard.spinBack = false;
  }
}

void HelicopterEngine::Fly(float deltaSeconds) {
  LimitVelocity();
  Steer(Owner(), Held(), keyboard.isaccelerating, deltaSeconds, false);
}

void HelicopterEngine::FlyPhysics() { AddForces(Owner(), keyboard.isaccelerating); }

}  // namespace qJ
