/*
 * Each turn replaces the z angle with a fresh random one, so turns never accumulate.
 */
#include "ui/AngleChange.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace mv::ui {

void AngleChange::Turn() {
  const eng::Vector3 angles = Owner().LocalEulerAngles();
  Owner().SetLocalEulerAngles({angles.x, angles.y, eng::Random::Range(0.0f, kMaxAngle)});
}

}  // namespace mv::ui
