#pragma once

namespace eng::detail {

// How the library moves a collider's object.
enum class MotionKind {
  Static,     // no body: stays where the owner puts it
  Dynamic,    // a rigid body moved by the simulation
  Kinematic,  // a kinematic body: moved by the owner, pushes dynamic bodies
  Character,  // a character controller's capsule: kinematic, moved by its sweeps
};

inline bool IsMoving(MotionKind kind) { return kind != MotionKind::Static; }

}  // namespace eng::detail
