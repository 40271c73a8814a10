/*
 * Copies the target's yaw, negated, into the icon's local roll each frame.
 */
#include "level/radar/MapPlayer.h"

namespace qJ {

void MapPlayer::OnFrame() {
  if (!rotateTarget) return;
  eng::Vector3 angles = Owner().LocalEulerAngles();
  angles.z = -rotateTarget->EulerAngles().y;
  Owner().SetLocalEulerAngles(angles);
}

}  // namespace qJ
