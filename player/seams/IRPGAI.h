#pragma once
#include "player/seams/ISoldierAI.h"

namespace qJ {

// The rocket soldier's actor: a hit restarts its aim.
class IRPGAI : public virtual ISoldierAI {
 public:
  // Marks the aim for a reset and zeroes its timer.
  virtual void RestartAim() = 0;
};

}  // namespace qJ
