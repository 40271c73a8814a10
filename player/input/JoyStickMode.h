#pragma once
#include "data/sound/IJoystickMode.h"

namespace qJ {

// The settings handlers' joystick switch, applied to the scene's joystick while there is one.
class JoyStickMode final : public Database::IJoystickMode {
 public:
  void SetDynamic(bool isDynamic) override;
};

}  // namespace qJ
