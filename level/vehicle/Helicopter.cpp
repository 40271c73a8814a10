/*
 * Flies the shared flight model from real key presses. A frame caps the speed, turns the rotors,
 * sets the sound and then steers, which may change the power for the next frame. The physics step
 * adds the forces; keyboard.isaccelerating links the two, written by Steer and read by AddForces.
 */
#include "level/vehicle/Helicopter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace qJ {

void Helicopter::OnCreate() {
  rb = Owner().GetComponent<eng::Rigidbody>();
  audSource = Owner().GetComponent<eng::AudioSource>();
}

HelicopterFlight::Controls Helicopter::Held() const {
  Controls held;
  const eng::Input* input = eng::Input::Of(GetWorld());
  if (!input) return held;
  const Keyboard& k = keyboard;
  held.climb = input->GetKey(k.acceleration);
  held.descend = input->GetKey(k.desacceleration);
  held.pitchForward = input->GetKey(k.spinForward);
  held.pitchBack = input->GetKey(k.spinBackward);
  held.rollRight = input->GetKey(k.spinRight) || input->GetKey(k.spinRight2);
  held.rollLeft = input->GetKey(k.spinLeft) || input->GetKey(k.spinLeft2);
  held.yawRight = input->GetKey(k.turnRight);
  held.yawLeft = input->GetKey(k.turnLeft);
  return held;
}

void Helicopter::OnFrame() {
  const float delta = GetWorld().GetTime().DeltaTime();
  LimitVelocity();
  // Zeroed again on every frame, because the engine step inside Steer may raise the power
  // afterwards; Sound runs in between and so gets zero.
  if (breaked)
    engineConfiguration.enginePower = 0.0f;
  else
    Rotor(delta);
  Sound();
  Steer(Owner(), Held(), keyboard.isaccelerating, delta, true);
}

void Helicopter::OnPhysicsStep() { AddForces(Owner(), keyboard.isaccelerating); }

void Helicopter::Sound() {
  eng::AudioSource* sound = audSource.Get();
  if (!sound) return;
  sound->SetVolume(engineConfiguration.enginePower);
  sound->SetPitch(engineConfiguration.enginePower);
  // With the engine off, the sound plays on until the falling power has faded it out.
  if (engineConfiguration.engineOn) {
    if (!sound->IsPlaying()) sound->Play();
  } else if (sound->IsPlaying() && (sound->Volume() <= 0.0f || breaked)) {
    sound->Stop();
  }
}

}  // namespace qJ
