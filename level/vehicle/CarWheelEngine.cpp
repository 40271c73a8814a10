/*
 * Fills the wheel handles at the first frame; index 0 gets "wheel_01".
 */
#include "level/vehicle/CarWheelEngine.h"

#include <string>

namespace qJ {

void CarWheelEngine::OnFirstFrame() {
  for (int i = 0; i < kWheels; ++i)
    wheels[static_cast<std::size_t>(i)] = Owner().FindChild("wheel_0" + std::to_string(i + 1));
}

}  // namespace qJ
