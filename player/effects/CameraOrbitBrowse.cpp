/*
 * Sets up an endless back-and-forth swing with two ping-pong tweens, one for position and one for
 * angles, both placed on the start object, which then do the moving. SetOrbit builds them and
 * OnEnable switches them on.
 */
#include "player/effects/CameraOrbitBrowse.h"

#include "engine/render/Camera.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"

namespace qJ {

void CameraOrbitBrowse::OnFirstFrame() {
  if (!from || !to) return;
  Owner().GetOrAddComponent<eng::Camera>();
  SetOrbit(nullptr, *from, *to);
}

void CameraOrbitBrowse::SetOrbit(eng::SceneObject*, eng::SceneObject& start,
                                 eng::SceneObject& end) {
  auto& position = eng::TweenPosition::Begin(start, kLegSeconds, end.Position(), true);
  position.from = start.Position();
  position.style = eng::UITweener::Style::PingPong;
  auto& rotation = eng::TweenRotation::Begin(start, kLegSeconds, end.EulerAngles(), true);
  rotation.from = start.EulerAngles();
  rotation.style = eng::UITweener::Style::PingPong;
  tweenPosition = &position;
  tweenRotation = &rotation;
  OnEnable();
}

// Before SetOrbit has run both handles are empty, and this does nothing.
void CameraOrbitBrowse::OnEnable() {
  if (tweenPosition) tweenPosition->SetEnabled(true);
  if (tweenRotation) tweenRotation->SetEnabled(true);
}

}  // namespace qJ
