/*
 * Looks up the damage factor of a hit body part, with a neutral fallback of 1.
 */
#include "data/config/GlobalConfig.h"

namespace Database {

float GlobalConfig::DamageFactor::GetFactor(BodyOrgan organ) const {
  switch (organ) {
    case BodyOrgan::Head: return head;
    case BodyOrgan::Body: return body;
    case BodyOrgan::Limb: return limb;
  }
  return 1.0f;
}

}  // namespace Database
