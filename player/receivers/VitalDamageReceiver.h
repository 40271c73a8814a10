#pragma once
#include "player/receivers/CommonColliderReceiver.h"

namespace qJ {

// A vehicle's vital spot: the tuning values' vehicle vital factor, whatever its own factor says.
class VitalDamageReceiver : public CommonColliderReceiver {
 public:
  template <class S>
  static void Describe(S& s) {
    CommonColliderReceiver::Describe(s);
  }

  void Damage(int damage, const HitParam* parm) override;
};

}  // namespace qJ
