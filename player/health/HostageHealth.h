#pragma once
#include "player/health/Health.h"

namespace qJ {

// A hostage's hit points: it reacts and bleeds at every hit and shows its bar in the
// template's colours; its death fails the mission through its actor. No default total.
class HostageHealth : public Health {
 public:
  HostageHealth() { bloodBarOffset = {0.0f, 2.2f}; }

  template <class S>
  static void Describe(S& s) {
    Health::Describe(s);
  }

 protected:
  // The base set-up (current = total), then the actor.
  void OnFirstFrame() override;

 public:
  void BeInjured(const HitParam* parm) override;

  // The actor's level role is Kill.
  bool IsMustKill() const { return ai && ai->IsMustKill(); }
};

}  // namespace qJ
