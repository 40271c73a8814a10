#pragma once
#include "level/anim/CharacterAnimationController.h"

namespace qJ {

// The rocket soldier's body: the soldier's machine over the rocket soldier's clips, whose names
// begin "Enemy_M_RPG".
class RPGAnimationController : public CharacterAnimationController {
 protected:
  void Create() override;
};

}  // namespace qJ
