#pragma once
#include "engine/core/World.h"

namespace qJ {

// Whether the device affords the costly extras (blood, decals, shells, head-shot sounds). Tests
// and benchmarks may install one as a world service; without one, the host bridge's phone test
// answers, the same the play loading steps ask.
class IDeviceClass {
 public:
  virtual ~IDeviceClass() = default;
  virtual bool IsGoodPhone() const = 0;

  // The world's device class, else the host bridge's answer.
  static bool IsGoodPhone(eng::World& world);
};

}  // namespace qJ
