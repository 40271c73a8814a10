#pragma once
#include <cstdint>

#include "engine/physics/PhysicsHandle.h"

namespace eng {

enum class TriggerPhase { Enter, Exit };

// A collider began or stopped overlapping a trigger collider. When both are triggers, each
// gets an event of its own.
struct TriggerEvent {
  TriggerPhase phase = TriggerPhase::Enter;
  ColliderHandle trigger;
  ColliderHandle other;
  uint64_t triggerValue = 0;  // user values, kept even when the event outlives the collider
  uint64_t otherValue = 0;
};

}  // namespace eng
