#include "player/weapon/GunParm.h"

#include "data/tables/PMConfigReader.h"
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
  return !(loader && loader->IsTrain());
}

const Database::PMConfig::ComponentLevels& GunParm::Levels() const { return IWeaponModel::Of(GetWorld()).Levels(); }

float GunParm::FireSpeed() const {
  if (!UsesUpgrades()) return fireSpeed;
  const int rate = Tables().upgrade.GetCurrentFireRate(stringID, Levels());
  if (rate <= 0) return fireSpeed;  // a missing upgrade row (logged by the table) keeps the template's
  return Tables().exGlobal.FireRateCoef() / static_cast<float>(rate);
}

float GunParm::ReloadTime() const {
  if (!UsesUpgrades()) return reloadTime;
  return Tables().upgrade.GetCurrentReload(stringID, Levels());
}

int GunParm::ClipSize() const {
  if (!UsesUpgrades() || !GetWorld().GetService<ILevelLoader>()) return clipSize;
  return Tables().upgrade.GetCurrentClipSize(stringID, Levels());
}

int GunParm::Damage() const {
  if (!UsesUpgrades()) return damage;
  const float upgraded = static_cast<float>(Tables().upgrade.GetCurrentDamage(stringID, Levels()));
  return static_cast<int>(upgraded * Tables().exGlobal.GunDamageCoef());
}

void GunParm::OnCreate() {
  if (currentAmmo == kNeverFilled) currentAmmo = clipSize;
}

}  // namespace qJ
