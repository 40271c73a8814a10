#pragma once

namespace eng {

class Collider;

// Implemented by components that want to hear about triggers (a second base beside Component).
// When a collider starts or stops overlapping a trigger, the physics step calls these on every
// enabled listener on the trigger's object and on the other collider's object (and, for a
// collider under a rigid body or character controller, on that body's object too), each time
// with the collider on the far side. Two triggers each hear of the other once. Events are
// found by the fixed steps; a collider disabled or deactivated inside a trigger is reported as
// leaving at the next step, a destroyed one is not reported to either side.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;

 protected:
  friend class PhysicsScene;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace eng
