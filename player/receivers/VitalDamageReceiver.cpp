/*
 * Passes each hit to DamageVehicle with the global vital factor, read anew every time.
 */
#include "player/receivers/VitalDamageReceiver.h"

#include "data/config/GlobalConfig.h"

namespace qJ {

void VitalDamageReceiver::Damage(int damage, const HitParam* parm) {
  DamageVehicle(Database::GlobalConfig::Instance().vehicleVitalDamageFactor, damage, parm);
}

}  // namespace qJ
