#include "level/vehicle/HelicopterEngine.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace qJ {

void HelicopterEngine::OnCreate() {
  rb = Owner().GetComponent<eng::Rigidbody>();
  audSource = Owner().GetComponent<eng::AudioSource>();
}

void HelicopterEngine::OnFirstFrame() {
  if (eng::AudioSource* sound = audSource.Get()) {
    sound->SetVolume(engineConfiguration.enginePower);
    sound->SetPitch(engineConfiguration.enginePower);
  }
}

void HelicopterEngine::OnFrame() {
  if (!breaked) Rotor(GetWorld().GetTime().DeltaTime());
}

void HelicopterEngine::Rotor(float deltaSeconds) {
  const float degrees =
      engineConfiguration.enginePower * deltaSeconds * velocityConfiguration.rotorVelocity;
  if (eng::SceneObject* rotor = mainRotor.Get()) rotor->Rotate({0.0f, 0.0f, degrees});
  if (eng::SceneObject* rotor = tailRotor.Get()) rotor->Rotate({0.0f, 0.0f, -degrees});
}

void HelicopterEngine::SetPhysical(bool flag) {
  openPhysical = flag;
  eng::Rigidbody* body = rb ? rb.Get() : Owner().GetComponent<eng::Rigidbody>();
  if (!body) return;
  body->SetUseGravity(flag);
  body->SetKinematic(!flag);
}

}  // namespace qJ
