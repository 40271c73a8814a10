#pragma once
#include "player/seams/ICharactorEventAI.h"

namespace eng {
class SceneObject;
}

namespace qJ {

// A soldier actor (enemy, friend, rocket soldier): what its body parts and hit points use. The
// actor base is shared (virtual), so the level's soldier class can be both the scripted actor
// and this interface with one set of actor answers.
class ISoldierAI : public virtual ICharactorEventAI {
 public:
  // The soldier is in a hit reaction now (its hit counter is not 0).
  virtual bool IsHitting() const = 0;
  // The bone from which the soldier checks its line of fire (its head).
  virtual void SetLineCastTest(eng::SceneObject& bone) = 0;
};

}  // namespace qJ
