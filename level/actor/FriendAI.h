#pragma once
#include "engine/core/Handle.h"
#include "level/actor/SoldierAI.h"
#include "player/health/Health.h"

namespace qJ {

// A friendly soldier: a soldier on the player's side. He moves, takes cover and fires like an
// enemy, but deals 1 point a hit (the level builder zeroes a friend's attack damage), needs no
// line of sight, and keeps his health bar up long after a hit. His death fails the mission with
// "HostageBeenKilled".
class FriendAI : public SoldierAI {
 public:
  static constexpr float kBarShowSeconds = 120.0f;  // the health bar stays up this long after a hit

  eng::Handle<Health> friendHealth;  // his hit points, found at the first frame

  template <class S>
  static void Describe(S& s) {
    SoldierAI::Describe(s);
  }

  // The soldier's set-up; then his health bar, made at once with its long display.
  void Init() override;
  // The soldier's death (bookkeeping, agent stopped, gun dropped); then the mission fails.
  void Dead() override;
};

}  // namespace qJ
