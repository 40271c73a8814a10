#pragma once

namespace qJ {

// The kinds of steps of an actor's script, stored as their numbers.
enum class GxEventType : int {
  Walk = 0,
  Run = 1,
  Attack = 2,
  Delay = 3,
  WaitSignal = 4,
  Aim = 5,
  RunAndAttack = 6,
  MissionFail = 7,
  MissileAttack = 8,
  Crouch = 9,
  Stand = 10,
  SubEvent = 11,  // runs a nested script
  TransformTo = 12,
  StopAttack = 13,
  CrouchHide = 14,
  WalkAndAttack = 15,
};

constexpr bool IsKnownEventType(GxEventType type) {
  return static_cast<int>(type) >= 0 &&
         static_cast<int>(type) <= static_cast<int>(GxEventType::WalkAndAttack);
}

}  // namespace qJ
