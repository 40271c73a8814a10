#pragma once
#include "engine/core/World.h"

namespace qJ {

// Whether the device affords the costly extras. The host bridge installs it as a world
// service; without one, the device counts as capable.
class IDeviceClass {
 public:
  virtual ~IDeviceClass() = default;
  virtual bool IsGoodPhone() const = 0;

  // The world's device class: capable without a service.
  static bool IsGoodPhone(eng::World& world) {
    const IDeviceClass* device = world.GetService<IDeviceClass>();
    return !device || device->IsGoodPhone();
  }
};

}  // namespace qJ
