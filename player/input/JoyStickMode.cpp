/*
 * Passes the joystick mode on to the current joystick, if there is one.
 */
#include "player/input/JoyStickMode.h"

#include "player/input/JoyStick.h"

namespace qJ {

void JoyStickMode::SetDynamic(bool isDynamic) {
  if (JoyStick* joystick = JoyStick::Instance()) joystick->isDynamic = isDynamic;
}

}  // namespace qJ
