#pragma once
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace eng {
class AudioSource;
class Rigidbody;
}  // namespace eng

namespace qJ {

// A helicopter's free-flight model, shared by the pilots that fly it: the desktop keyboard's
// Helicopter and the virtual keys of HelicopterEngine. The engine's power (0 to 1.2) scales
// lift, rotor speed, steering and levelling: the climb key spools it above 1, the descent key
// below, and the engine brings it back to 1 when both are let go. The tilt keys lean the body
// toward a fixed angle while the levelling pulls the other axis back toward level.
class HelicopterFlight {
 public:
  static constexpr float kMaxPower = 1.2f;     // the climb key spools up to this
  static constexpr float kCruisePower = 1.0f;  // the engine settles here
  static constexpr float kMinPower = 0.8f;     // the descent key spools down to this; below it
                                               // the pilot has no control
  static constexpr float kYawDegreesPerSecond = 50.0f;  // at power 1 and sensitivity 1

  struct EngineConfiguration {
    bool engineOn = true;
    float engineAcceleration = 0.2f;     // power change per second while spooling up or down
    float engineDesacceleration = 0.1f;  // kept for the settings files; the spool uses the above
    float smoothAddPower = 0.5f;         // power change per second on the climb and descent keys
    bool isAccelerating = false;         // the descent key is held
    float enginePower = 1.0f;            // 0 to 1.2
    int engineForce = 15000;             // lift at power 1, newtons

    template <class S>
    static void Describe(S& s) {
      s.Field("engineOn", &EngineConfiguration::engineOn)
          .Field("engineAcceleration", &EngineConfiguration::engineAcceleration)
          .Field("engineDesacceleration", &EngineConfiguration::engineDesacceleration)
          .Field("smoothAddPower", &EngineConfiguration::smoothAddPower)
          .Field("enginePower", &EngineConfiguration::enginePower)
          .Field("engineForce", &EngineConfiguration::engineForce);
    }
  };
  struct VelocityConfiguration {
    float rotorVelocity = 2500.0f;           // rotor degrees per second at power 1
    float maxVelocity = 30.0f;               // limit of each horizontal velocity component
    float maxUpVelocity = 3.0f;              // limit of the climb speed; a fall has none
    float stabilizeVerticalVelocity = 1.0f;  // share of gravity held off while falling

    template <class S>
    static void Describe(S& s) {
      s.Field("rotorVelocity", &VelocityConfiguration::rotorVelocity)
          .Field("maxVelocity", &VelocityConfiguration::maxVelocity)
          .Field("maxUpVelocity", &VelocityConfiguration::maxUpVelocity)
          .Field("stabilizeVerticalVelocity", &VelocityConfiguration::stabilizeVerticalVelocity);
    }
  };
  struct RotationConfiguration {
    float spinSensitive = 0.8f;      // tilt speed factor
    float turnSensitive = 0.8f;      // yaw speed factor
    float maxRotation = 90.0f;       // tilt target, degrees
    float stabilizeRotation = 0.8f;  // levelling speed factor

    template <class S>
    static void Describe(S& s) {
      s.Field("spinSensitive", &RotationConfiguration::spinSensitive)
          .Field("turnSensitive", &RotationConfiguration::turnSensitive)
          .Field("maxRotation", &RotationConfiguration::maxRotation)
          .Field("stabilizeRotation", &RotationConfiguration::stabilizeRotation);
    }
  };
  // What the pilot holds this frame.
  struct Controls {
    bool climb = false;
    bool descend = false;
    bool pitchForward = false;
    bool pitchBack = false;
    bool rollRight = false;
    bool rollLeft = false;
    bool yawRight = false;
    bool yawLeft = false;
  };

  // --- settings (template) ---
  eng::Handle<eng::SceneObject> mainRotor;  // turns about its local z
  eng::Handle<eng::SceneObject> tailRotor;  // turns about its local z, the other way
  EngineConfiguration engineConfiguration;
  VelocityConfiguration velocityConfiguration;
  RotationConfiguration rotationConfiguration;

  // --- state ---
  bool breaked = false;  // the rotors stand still
  eng::Handle<eng::Rigidbody> rb;
  eng::Handle<eng::AudioSource> audSource;

  template <class S>
  static void DescribeFlight(S& s) {
    s.Field("mainRotor", &HelicopterFlight::mainRotor)
        .Field("tailRotor", &HelicopterFlight::tailRotor)
        .Field("engineConfiguration", &HelicopterFlight::engineConfiguration)
        .Field("velocityConfiguration", &HelicopterFlight::velocityConfiguration)
        .Field("rotationConfiguration", &HelicopterFlight::rotationConfiguration);
  }

  void Breaked() { breaked = true; }
  // The pilot's part of a frame, in this order: keys, engine spool, levelling.
  void Steer(eng::SceneObject& body, const Controls& held, bool& lift, float deltaSeconds,
             bool kickOnLeftYaw);
  // Turns the rotors by this frame's share of their speed.
  void Rotor(float deltaSeconds);
  // Caps the body's horizontal speed and its climb (not its fall), while the engine is on and
  // has control.
  void LimitVelocity();
  // The pilot's keys: power on the climb and descent keys, tilt, yaw. `lift` says whether the
  // physics step lifts; a left yaw on `kickOnLeftYaw` also shoves the body. Nothing happens
  // while the power is below kMinPower.
  void Inputs(eng::SceneObject& body, const Controls& held, bool& lift, float deltaSeconds,
              bool kickOnLeftYaw);
  // The engine spools down when off and back up toward cruise when on.
  void Engine(const Controls& held, float deltaSeconds);
  // Levels the pitch unless a roll key is held, then the roll unless a pitch key is held.
  void StabilizeRotation(eng::SceneObject& body, const Controls& held, float deltaSeconds);
  // The physics step's forces, in the body's own frame: the rotor's lift while `lift`, and
  // while it falls with the engine on, a push that holds off its share of gravity.
  void AddForces(const eng::SceneObject& body, bool lift);

 protected:
  HelicopterFlight() = default;
  ~HelicopterFlight() = default;
  // Eases the body toward `target` at `rate` (a share per frame, clamped to 1).
  static void Ease(eng::SceneObject& body, const eng::Vector3& target, float rate);
};

}  // namespace qJ
