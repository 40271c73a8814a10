#pragma once

namespace qJ {

// The clip groups of a soldier's body, one clip each. The values are stable: the soldier's
// animation machine and its tests name them.
enum class SoldierClipGroup : int {
  Crouch = 0,      // crouched aim ("hide_crouch_01")
  CrouchDead = 1,  // falls from a crouch
  CrouchShot = 2,  // fires from a crouch; also the upper body of the moving shots
  CrouchHit = 3,   // staggers in a crouch
  HideCrouch = 4,  // ducks behind cover ("aim_crouch_01")
  Stand = 5,       // standing aim
  StandDead = 6,   // falls from standing
  StandShot = 7,   // fires standing
  StandHit = 8,    // staggers standing
  Walk = 9,
  Run1 = 10,
  Run2 = 11,  // the legs of the run-and-shoot mix, played backwards
  StandIdle0 = 12,
  StandIdle1 = 13,
  StandIdle2 = 14,
};

}  // namespace qJ
