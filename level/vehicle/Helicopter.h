#pragma once
#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "level/vehicle/HelicopterFlight.h"

namespace qJ {

// A helicopter flown from the desktop keyboard: W climbs, S descends, the arrows pitch, A and D
// (or the side arrows) roll, Q and E yaw. A scene or template carries it on a body with a rigid
// body; the engine sound follows the power.
class Helicopter : public eng::Component, public HelicopterFlight {
 public:
  struct Keyboard {
    eng::KeyCode engineOnOff = eng::KeyCode::Enter;  // kept for the settings files: the engine
                                                     // stays on
    eng::KeyCode acceleration = eng::KeyCode::W;     // climb
    bool isaccelerating = true;                      // the physics step lifts
    eng::KeyCode desacceleration = eng::KeyCode::S;  // descend
    bool isDesaccelerating = false;                  // kept for the settings files
    eng::KeyCode spinForward = eng::KeyCode::Up;
    eng::KeyCode spinBackward = eng::KeyCode::Down;
    eng::KeyCode spinRight = eng::KeyCode::D;
    eng::KeyCode spinRight2 = eng::KeyCode::Right;
    eng::KeyCode spinLeft = eng::KeyCode::A;
    eng::KeyCode spinLeft2 = eng::KeyCode::Left;
    eng::KeyCode turnRight = eng::KeyCode::E;
    eng::KeyCode turnLeft = eng::KeyCode::Q;

    template <class S>
    static void Describe(S& s) {
      s.Field("engineOnOff", &Keyboard::engineOnOff)
          .Field("acceleration", &Keyboard::acceleration)
          .Field("desacceleration", &Keyboard::desacceleration)
          .Field("spinForward", &Keyboard::spinForward)
          .Field("spinBackward", &Keyboard::spinBackward)
          .Field("spinRight", &Keyboard::spinRight)
          .Field("spinRight2", &Keyboard::spinRight2)
          .Field("spinLeft", &Keyboard::spinLeft)
          .Field("spinLeft2", &Keyboard::spinLeft2)
          .Field("turnRight", &Keyboard::turnRight)
          .Field("turnLeft", &Keyboard::turnLeft);
    }
  };

  // --- settings (template) ---
  Keyboard keyboard;

  template <class S>
  static void Describe(S& s) {
    DescribeFlight(s);
    s.Field("keyboard", &Helicopter::keyboard);
  }

  // The keys held on the keyboard this frame; none without an input layer.
  Controls Held() const;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  // Volume and pitch follow the power; the sound runs while the engine does.
  void Sound();
};

}  // namespace qJ
