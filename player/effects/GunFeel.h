#pragma once
#include <string>

namespace eng {
class World;
}

namespace qJ {

// The current weapon's values that the shot and its effects read, taken afresh for each use
// from the mounted weapon's GunParm (defaults without a weapon inventory, as in a bare scene).
struct GunFeel {
  int damage = 10;                          // per shot
  float fireSpeed = 0.08f;                  // seconds between shots
  float minAimShotFactor = 0.2f;            // spread factor at the rest crosshair
  float maxAimShotFactor = 1.0f;            // spread factor at the largest crosshair
  float aimCrossMinEnlargeFactor = 1.0f;    // crosshair rest size / laid-out size
  float aimCrossMaxEnlargeFactor = 1.2f;    // crosshair largest size / laid-out size
  float aimCrossEnlargeOneStep = 1.08f;     // crosshair growth per shot
  float fireCameraShakeOneStep = 1.0f;      // recoil step per shot, degrees
  float fireCameraShakeMaxOffset = 4.0f;    // largest recoil pitch offset, degrees
  std::string fireSound;                    // clip of each shot; empty for none
  bool isPistol = false;                    // a pistol is in hand
  bool isGrenade = false;                   // a grenade is in hand

  // The weapon in hand now.
  static GunFeel Current(eng::World& world);
};

}  // namespace qJ
