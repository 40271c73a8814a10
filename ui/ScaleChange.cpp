/*
 * Subtracts one random offset from all three axes of the stored base scale, never from the
 * previous jittered one.
 */
#include "ui/ScaleChange.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace mv::ui {

void ScaleChange::OnCreate() { scale = Owner().LocalScale(); }

void ScaleChange::Jitter() {
  scaleRandom = eng::Random::Range(-randomData, randomData);
  Owner().SetLocalScale(scale - eng::Vector3{scaleRandom, scaleRandom, scaleRandom});
}

}  // namespace mv::ui
