#pragma once
#include <string>

#include "data/tables/GunComponentType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Database::PMConfig {
class ComponentLevels;
}

namespace qJ {

// A weapon's parameters, on each weapon template: clip, damage, reload and fire interval, recoil,
// crosshair and spread factors, its sounds and the magazine-in-hand pose, plus the rounds in its
// clip. The four main values in force come from the player's weapon upgrades (see ClipSize etc.).
class GunParm : public eng::Component {
 public:
  static constexpr int kNeverFilled = -100;  // currentAmmo of a clip never filled

  // --- fields ---
  std::string stringID;                     // weapon-table StringID; written at every mount
  float fireCameraShakeMaxOffset = 4.0f;    // largest recoil pitch offset, degrees
  float fireCameraShakeOneStep = 1.0f;      // recoil step per shot, degrees
  float aimCrossMinEnlargeFactor = 1.0f;    // crosshair rest size / laid-out size
  float aimCrossMaxEnlargeFactor = 1.2f;    // crosshair largest size factor
  float aimCrossEnlargeOneStep = 1.08f;     // crosshair growth factor per shot
  float minAimShotFactor = 0.2f;            // shot spread factor at rest crosshair
  float maxAimShotFactor = 1.0f;            // shot spread factor at largest crosshair
  std::string fireSound;                    // clip name played on each shot
  std::string reloadSound;                  // clip name of the weapon's reload
  std::string switchSound;                  // clip name played when mounted during a mission
  int clipSize = 40;                        // rounds per clip (template value)
  int damage = 10;                          // damage per shot (template value)
  float reloadTime = 1.4f;                  // reload duration, seconds (template value)
  float fireSpeed = 0.08f;                  // seconds between shots (template value)
  eng::Vector3 clipPosition;                // magazine local position in the left hand
  eng::Vector3 clipRotation;                // magazine local Euler angles in the left hand
  float clipStartTime = 0.0f;               // reload-clip time the magazine goes into the hand
  float clipEndTime = 0.0f;                 // reload-clip time it goes back
  bool weaponParmUseExcel = false;          // read by nothing
  int currentAmmo = kNeverFilled;           // rounds in the clip

  template <class S>
  static void Describe(S& s) {
    s.Field("stringID", &GunParm::stringID);
    s.Field("fireCameraShakeMaxOffset", &GunParm::fireCameraShakeMaxOffset);
    s.Field("fireCameraShakeOneStep", &GunParm::fireCameraShakeOneStep);
    s.Field("aimCrossMinEnlargeFactor", &GunParm::aimCrossMinEnlargeFactor);
    s.Field("aimCrossMaxEnlargeFactor", &GunParm::aimCrossMaxEnlargeFactor);
    s.Field("aimCrossEnlargeOneStep", &GunParm::aimCrossEnlargeOneStep);
    s.Field("minAimShotFactor", &GunParm::minAimShotFactor).Field("maxAimShotFactor", &GunParm::maxAimShotFactor);
    s.Field("fireSound", &GunParm::fireSound).Field("reloadSound", &GunParm::reloadSound);
    s.Field("switchSound", &GunParm::switchSound);
    s.Field("clipSize", &GunParm::clipSize).Field("damage", &GunParm::damage);
    s.Field("reloadTime", &GunParm::reloadTime).Field("fireSpeed", &GunParm::fireSpeed);
    s.Field("clipPosition", &GunParm::clipPosition).Field("clipRotation", &GunParm::clipRotation);
    s.Field("clipStartTime", &GunParm::clipStartTime).Field("clipEndTime", &GunParm::clipEndTime);
    s.Field("weaponParmUseExcel", &GunParm::weaponParmUseExcel).Field("currentAmmo", &GunParm::currentAmmo);
  }

  // --- values in force (upgraded outside free training while EnableGunUpgrade is on; read
  // afresh on every call; a component without its upgrade row keeps the template's value) ---
  float FireSpeed() const;   // seconds between shots
  float ReloadTime() const;  // seconds
  int ClipSize() const;      // rounds
  int Damage() const;        // per shot

  // --- operations ---
  void InitAmmo() { currentAmmo = ClipSize(); }
  bool IsOutAmmo() const { return currentAmmo == 0; }
  bool IsAmmoFull() const { return currentAmmo == ClipSize(); }

 protected:
  void OnCreate() override;

 private:
  // EnableGunUpgrade is on and the level is not a free training.
  bool UsesUpgrades() const;
  // The saved component levels; none (logged) in a world without the saved weapon model.
  const Database::PMConfig::ComponentLevels* Levels() const;
  // Upgrades are in use, the saved levels are there and the component's row at its current level
  // exists; the first miss of this weapon is logged.
  bool Upgraded(Database::PMConfig::GunComponentType type) const;

  mutable bool missingRowLogged_ = false;  // per weapon object, for the run
};

}  // namespace qJ
