/*
 * Sets its own clip prefix before the base creation step runs.
 */
#include "level/anim/RPGAnimationController.h"

namespace qJ {

void RPGAnimationController::Create() {
  rolePrefix = "Enemy_M_RPG";
  CharacterAnimationController::Create();
}

}  // namespace qJ
