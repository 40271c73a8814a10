#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Rigidbody;
}

namespace qJ {

// Holds a rigid body's speed in check each physics step: above dragStartVelocity its drag
// rises from its own toward maxDrag as the squared speed nears dragMaxVelocity squared, and
// above maxVelocity the speed is cut to maxVelocity. Slower again, the drag goes back.
class SimpleVelocityLimiter : public eng::Component {
 public:
  float dragStartVelocity = 0.0f;  // m/s where the extra drag begins, set in the scene
  float dragMaxVelocity = 0.0f;    // m/s where it reaches maxDrag, set in the scene
  float maxVelocity = 35.0f;       // m/s cap, set in the scene
  float maxDrag = 0.0f;            // drag at dragMaxVelocity and above, set in the scene

  // Computed when created:
  float originalDrag = 0.0f;       // the body's own drag
  eng::Handle<eng::Rigidbody> rb;  // the body on this object
  float sqrDragStartVelocity = 0.0f;
  float sqrDragVelocityRange = 0.0f;  // dragMaxVelocity^2 - dragStartVelocity^2
  float sqrMaxVelocity = 0.0f;

  template <class S>
  static void Describe(S& s) {
    s.Field("dragStartVelocity", &SimpleVelocityLimiter::dragStartVelocity);
    s.Field("dragMaxVelocity", &SimpleVelocityLimiter::dragMaxVelocity);
    s.Field("maxVelocity", &SimpleVelocityLimiter::maxVelocity)
        .Field("maxDrag", &SimpleVelocityLimiter::maxDrag);
  }

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

 public:
  // New settings; the squares follow, the body's own drag stays as first read.
  void Initialize(float dragStartVelocity, float dragMaxVelocity, float maxVelocity, float maxDrag);

 private:
  void ComputeSquares();
};

}  // namespace qJ
