/*
 * Reads and writes the object's own local scale, with no component lookup, so no widget is needed.
 */
#include "engine/ui/TweenScale.h"

#include "engine/core/SceneObject.h"

namespace eng {

Vector3 TweenScale::Value() const {
  return Owner().LocalScale();
}

void TweenScale::SetValue(const Vector3& v) {
  Owner().SetLocalScale(v);
}

TweenScale& TweenScale::Begin(SceneObject& object, float duration, const Vector3& scale) {
  return BeginTo<TweenScale>(object, duration, scale);
}

}  // namespace eng
