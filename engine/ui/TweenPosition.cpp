/*
 * Reads and writes the position in the space that worldSpace selects, so from and to must both be
 * given in that space.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/core/SceneObject.h"

namespace eng {

Vector3 TweenPosition::Value() const { return worldSpace ? Owner().Position() : Owner().LocalPosition(); }

void TweenPosition::SetValue(const Vector3& v) {
  if (worldSpace) Owner().SetPosition(v);
  else Owner().SetLocalPosition(v);
}

TweenPosition& TweenPosition::Begin(SceneObject& object, float duration, const Vector3& position, bool worldSpace) {
  TweenPosition& t = Prepare<TweenPosition>(object, duration);
  // Must precede Value(), which chooses its space by this flag.
  t.worldSpace = worldSpace;
  t.from = t.Value();
  t.to = position;
  t.FinishIfInstant();
  return t;
}

}  // namespace eng
