#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace eng {
class AudioSource;
class Rigidbody;
}  // namespace eng

namespace qJ {

// A helicopter's engine: it spins the main and tail rotors every frame and holds the physics
// switch. A scripted helicopter flies with physics off (kinematic, no gravity) on its timed
// paths; the flight settings and the virtual keys below belong to a free-flight model that no
// level flies, so nothing reads them but the rotor speed.
class HelicopterEngine : public eng::Component {
 public:
  struct EngineConfiguration {
    bool engineOn = true;
    float engineAcceleration = 0.2f;     // power change per second while spooling
    float engineDesacceleration = 0.1f;  // power change per second while slowing
    float smoothAddPower = 0.5f;         // power change per second on the climb and descent keys
    bool isAccelerating = false;         // the descent key is held
    float enginePower = 1.0f;            // 0 to 1.2: rotor speed, sound volume and pitch
    int engineForce = 15000;             // lift at power 1, newtons
  };
  struct VelocityConfiguration {
    float rotorVelocity = 2500.0f;  // rotor degrees per second at power 1
    float maxVelocity = 30.0f;      // limit of the horizontal velocity components
    float maxUpVelocity = 3.0f;     // limit of the climb speed
    float stabilizeVerticalVelocity = 1.0f;
  };
  struct RotationConfiguration {
    float spinSensitive = 0.8f;
    float turnSensitive = 0.8f;
    float maxRotation = 25.0f;  // tilt target, degrees
    float stabilizeRotation = 0.8f;
  };
  // The keys a pilot holds, written by whoever steers the helicopter.
  struct Keyboard {
    bool isaccelerating = true;
    bool accUp = false;
    bool accDown = false;
    bool spinForward = false;
    bool spinBack = false;
    bool spinLeft = false;
    bool spinRight = false;
    bool turnLeft = false;
    bool turnRight = false;
  };

  // --- settings (template) ---
  eng::Handle<eng::SceneObject> mainRotor;  // turns about its local z
  eng::Handle<eng::SceneObject> tailRotor;  // turns about its local z, the other way
  EngineConfiguration engineConfiguration;
  VelocityConfiguration velocityConfiguration;
  RotationConfiguration rotationConfiguration;

  // --- state ---
  Keyboard keyboard;
  bool openPhysical = false;  // the body falls and flies under physics
  bool breaked = false;       // the rotors stand still
  eng::Handle<eng::Rigidbody> rb;
  eng::Handle<eng::AudioSource> audSource;

  template <class S>
  static void Describe(S& s) {
    s.Field("mainRotor", &HelicopterEngine::mainRotor)
        .Field("tailRotor", &HelicopterEngine::tailRotor);
  }

  // Physics on (gravity, dynamic body) or off (no gravity, kinematic); remembered without a body.
  void SetPhysical(bool flag);
  void Breaked() { breaked = true; }
  // Turns the rotors by this frame's share of their speed.
  void Rotor(float deltaSeconds);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace qJ
