#pragma once

namespace qJ {

// The clip groups of a hostage's body, one clip each. The values are stable: the hostage's
// animation machine and its tests name them.
enum class HostageGroupName : int {
  CrouchDead = 0,  // falls from his knees
  CrouchHit = 1,   // flinches on his knees
  CrouchIdle = 2,  // kneels, hands on his head
  StandDead = 3,   // falls from standing
  StandHit = 4,    // flinches standing
  StandIdle = 5,   // stands, head bowed
  StandRun = 6,
  StandWalk = 7,
};

}  // namespace qJ
