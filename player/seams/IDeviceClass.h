#pragma once

namespace qJ {

// Whether the device affords the costly extras. The host bridge installs it as a world
// service; without one, the device counts as capable.
class IDeviceClass {
 public:
  virtual ~IDeviceClass() = default;
  virtual bool IsGoodPhone() const = 0;
};

}  // namespace qJ
