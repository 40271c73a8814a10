/*
 * Registers the seven concrete tween types; their bases, ValueTween and UITweener, are not
 * registered here. A further tween type needs its header included and its own Register line.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenHeight.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/TweenWidth.h"

namespace eng {

void RegisterUiTweens(ComponentRegistry& r) {
  r.Register<TweenPosition>();
  r.Register<TweenRotation>();
  r.Register<TweenScale>();
  r.Register<TweenAlpha>();
  r.Register<TweenColor>();
  r.Register<TweenWidth>();
  r.Register<TweenHeight>();
}

}  // namespace eng
