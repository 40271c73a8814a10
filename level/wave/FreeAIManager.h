#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "framework/singleton/SingletonScript.h"
#include "player/seams/IFreeAIManager.h"

namespace qJ {

class FreeAI;

// The wave bots of the current wave: the whole wave is made ready to attack once (the first
// hit or kill, or the wave's start signal), and one bot at a time is sent into attack (at the
// wave's start and at each bot's death). Made on first use in the play scene; while it exists
// it is the world's wave-bot manager, which the soldiers' hit points alert.
class FreeAIManager : public SingletonScript<FreeAIManager>, public IFreeAIManager {
 public:
  // --- per wave (Clear empties them) ---
  std::vector<eng::Handle<FreeAI>> list;  // in registration order
  bool readyAttack = false;               // the wave has been made ready

  template <class S>
  static void Describe(S&) {}

  void AddAI(FreeAI& bot);
  // Once per wave: every bot still there is made ready, in list order.
  void ReadyAttack() override;
  // The first living bot attacks (nothing when it already does).
  void PickOneAttack();
  void Clear();

 protected:
  void OnCreate() override;
  void OnRemove() override;
};

}  // namespace qJ
