/*
 * Moves a UI anchor's horizontal offset back and forth between the x values of the path given to
 * Show, scaled by frame time, and holds y at the start's height.
 */
#include "player/input/FingerMove.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIAnchor.h"

namespace qJ {

void FingerMove::OnCreate() {
  anchor = eng::Handle<eng::UIAnchor>(GetComponent<eng::UIAnchor>());
  if (eng::UIAnchor* a = anchor.Get()) a->runOnlyOnce = false;
  else eng::Log::Error("FingerMove on '", Owner().Name(), "' has no UIAnchor: the hint cannot slide");
}

void FingerMove::Show(eng::Vector2 start, eng::Vector2 end) {
  Owner().SetActive(true);
  startPos = start;
  endPos = end;
  if (eng::UIAnchor* a = anchor.Get()) a->relativeOffset = start;
  isRightForward = true;
}

void FingerMove::Hide() { Owner().SetActive(false); }

void FingerMove::OnFrame() {
  eng::UIAnchor* a = anchor.Get();
  if (!a) return;
  const float step = speed * GetWorld().GetTime().DeltaTime();
  float& x = a->relativeOffset.x;
  if (isRightForward) {
    x += step;
    // The turn comes once the bound is reached or passed, so the finger can overshoot by part of a
    // step. Start must lie left of end.
    if (x >= endPos.x) isRightForward = false;
  } else {
    x -= step;
    if (x <= startPos.x) isRightForward = true;
  }
  a->relativeOffset.y = startPos.y;
}

}  // namespace qJ
