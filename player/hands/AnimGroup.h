/*
 * Keys under which the hands' clips are registered and requested. A group stands for an action,
 * often for one weapon kind; clip name, fade and wrap mode are chosen at registration.
 */
#pragma once
#include <cstdint>

namespace qJ {

// The hands' clip groups.
enum class AnimGroup : std::int32_t {
  ShotM4 = 0,
  ShotAK = 1,
  ShotG28 = 2,
  ShotPistol = 3,
  AimShotM4 = 4,
  Aim = 5,
  AimIdle = 6,
  ReloadM4 = 7,
  ReloadAk = 8,
  ReloadG28 = 9,
  ReloadPistol = 10,
  Take01 = 11,
  Take02 = 12,
  Take03 = 13,
  TakePistol = 14,
  TakeGrenade = 15,
  Idle = 16,
  IdlePistol = 17,
  Run = 18,
  Die = 19,
  Walk = 20,
  WalkPistol = 21,
  GrenadeIdle = 22,
  GrenadePullThrow = 23,
  GrenadeWalk = 24,
  GrenadePull = 25,
  GrenadeThrow = 26,
};

}  // namespace qJ
