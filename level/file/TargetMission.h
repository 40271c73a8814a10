#pragma once

namespace qJ {

// An entity's role in the mission, stored as its number.
enum class TargetMission : int {
  Kill = 0,  // counts towards the win
  CannotKill = 1,
  Protect = 2,
  Uncare = 3,
};

constexpr bool IsKnownTargetMission(TargetMission role) {
  return static_cast<int>(role) >= 0 &&
         static_cast<int>(role) <= static_cast<int>(TargetMission::Uncare);
}

}  // namespace qJ
