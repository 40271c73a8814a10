#pragma once
#include "player/seams/IGunFireEffectManager.h"

namespace qJ {

// The world's gun-effect service, forwarding to the scene's GunFireEffectManager while one
// exists (it may go with its scene before the service does).
class GunFireEffectService : public IGunFireEffectManager {
 public:
  void StopFire() override;
  void BeShoot() override;
};

}  // namespace qJ
