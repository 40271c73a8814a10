#include "player/weapon/GunParm.h"

namespace qJ {

float GunParm::FireSpeed() const { return fireSpeed; }
float GunParm::ReloadTime() const { return reloadTime; }
int GunParm::ClipSize() const { return clipSize; }
int GunParm::Damage() const { return damage; }

void GunParm::OnCreate() {
  if (currentAmmo == kNeverFilled) currentAmmo = clipSize;
}

}  // namespace qJ
