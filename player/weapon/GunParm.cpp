/*
 * Chooses, for fire interval, reload time, clip size and damage, between the number on the weapon
 * template and the one from the player's upgrades. Each getter asks Upgraded first and falls back
 * to its template field when that says no. Every table lookup is keyed by stringID, so the id must
 * be written before a getter can give an upgraded value.
 */
#include "player/weapon/GunParm.h"

#include <utility>

#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/debug/DebugConfig.h"
#include "player/hooks/IWeaponModel.h"
#include "player/seams/ILevelLoader.h"

namespace qJ {
namespace {

const Database::PMConfig::PMConfigReader& Tables() { return Database::PMConfig::PMConfigReader::Instance(); }

}  // namespace

bool GunParm::UsesUpgrades() const {
  if (!DebugConfig::Instance().EnableGunUpgrade) return false;
  const ILevelLoader* loader = GetWorld().GetService<ILevelLoader>();
  // A world without a level loader counts as not training, so upgrades stay in use there.
  return !(loader && loader->IsTrain());
}

const Database::PMConfig::ComponentLevels* GunParm::Levels() const {
  const IWeaponModel* model = IWeaponModel::Of(GetWorld());
  return model ? &model->Levels() : nullptr;
}

bool GunParm::Upgraded(Database::PMConfig::GunComponentType type) const {
  if (!UsesUpgrades()) return false;
  const Database::PMConfig::ComponentLevels* levels = Levels();
  if (!levels) return false;
  const int level = levels->CurrentLevel(stringID, type);
  if (Tables().upgrade.GetBean(stringID, type, level)) return true;
  // The exchange sets the flag and returns its old value, so one weapon object logs one miss,
  // whichever component it was.
  if (!std::exchange(missingRowLogged_, true))
    eng::Log::Error("weapon '", stringID, "': Excel/#Upgrade has no row for ",
                    Database::PMConfig::Upgrade::Enum2Str(type), " at level ", level,
                    "; its missing components keep the template's values");
  return false;
}

float GunParm::FireSpeed() const {
  using Database::PMConfig::GunComponentType;
  if (!Upgraded(GunComponentType::FireRate)) return fireSpeed;
  // Dereferencing Levels() relies on Upgraded having returned true, which it does only after
  // finding the levels non-null.
  const int rate = Tables().upgrade.GetCurrentFireRate(stringID, *Levels());
  // A rate of zero or less would give an infinite or negative interval in the division below.
  if (rate <= 0) return fireSpeed;
  return Tables().exGlobal.FireRateCoef() / static_cast<float>(rate);
}

float GunParm::ReloadTime() const {
  if (!Upgraded(Database::PMConfig::GunComponentType::Reload)) return reloadTime;
  return Tables().upgrade.GetCurrentReload(stringID, *Levels());
}

int GunParm::ClipSize() const {
  if (!GetWorld().GetService<ILevelLoader>() ||
      !Upgraded(Database::PMConfig::GunComponentType::ClipSize))
    return clipSize;
  return Tables().upgrade.GetCurrentClipSize(stringID, *Levels());
}

int GunParm::Damage() const {
  if (!Upgraded(Database::PMConfig::GunComponentType::Damage)) return damage;
  const float upgraded = static_cast<float>(Tables().upgrade.GetCurrentDamage(stringID, *Levels()));
  // The cast drops the fraction: 25 with a coefficient of 1.5 gives 37.5 and so 37.
  return static_cast<int>(upgraded * Tables().exGlobal.GunDamageCoef());
}

void GunParm::OnCreate() {
  // Only the marker value is replaced, so a template that sets its own count, even 0, keeps it.
  if (currentAmmo == kNeverFilled) currentAmmo = clipSize;
}

}  // namespace qJ
