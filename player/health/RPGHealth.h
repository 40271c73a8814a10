#pragma once
#include "player/health/EnemyHealth.h"

namespace qJ {

// The rocket soldier's hit points: a soldier's, and every hit that does not kill postpones its
// shot.
class RPGHealth : public EnemyHealth {
 public:
  template <class S>
  static void Describe(S& s) {
    EnemyHealth::Describe(s);
  }

  void BeInjured(const HitParam* parm) override;
};

}  // namespace qJ
