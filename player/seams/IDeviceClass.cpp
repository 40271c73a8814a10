#include "player/seams/IDeviceClass.h"

#include "platform/bridge/BrumblePlatform.h"

namespace qJ {

bool IDeviceClass::IsGoodPhone(eng::World& world) {
  if (const IDeviceClass* device = world.GetService<IDeviceClass>()) return device->IsGoodPhone();
  return BrumblePlatform::IsGoodPhone();  // what the play loading steps ask too
}

}  // namespace qJ
