#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/WheelCollider.h"

namespace qJ {

// Ties two wheels of an axle, as a car's anti-roll bar does: when one wheel's spring is pressed
// further than the other's, the car is pushed up on the pressed side and down on the other, so
// it leans less in a turn. A wheel off the ground counts as hanging free and is not pushed.
class AntirollBar : public eng::Component {
 public:
  // --- settings (template) ---
  eng::Handle<eng::WheelCollider> leftWheel, rightWheel;
  float antiRoll = 5000.0f;  // newtons at a full difference in travel

  template <class S>
  static void Describe(S& s) {
    s.Field("leftWheel", &AntirollBar::leftWheel)
        .Field("rightWheel", &AntirollBar::rightWheel)
        .Field("antiRoll", &AntirollBar::antiRoll);
  }

  // One wheel's spring: how far it hangs out of its travel, 0 fully pressed to 1 hanging free.
  struct Travel {
    bool grounded = false;
    float travel = 1.0f;
  };
  static Travel Measure(const eng::WheelCollider& wheel);
  // The push along each wheel's up axis, in newtons (0 for a wheel off the ground).
  struct Push {
    float left = 0.0f;
    float right = 0.0f;
  };
  static Push Forces(const Travel& left, const Travel& right, float antiRoll);

 protected:
  void OnPhysicsStep() override;
};

}  // namespace qJ
