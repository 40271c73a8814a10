/*
 * Swaps a sprite between two names on a repeating timer.
 */
#include "framework/time/TimeCounter.h"

#include "engine/core/SceneObject.h"

namespace qJ {

void TimeCounter::OnFirstFrame() {
  // Begin has to come after the first frame, since this clears its flag.
  begin = false;
  sprite = eng::Handle<eng::UISprite>(Owner().GetComponent<eng::UISprite>());
}

void TimeCounter::Begin() {
  begin = true;
  idx = 1;
  acc.Reset();
}

void TimeCounter::OnFrame() {
  if (!begin || !acc.Update()) return;
  if (sprite) sprite->SetSpriteName(spriteNames[static_cast<std::size_t>(idx)]);
  // idx runs 1, 0, 1, 0.
  idx = (idx + 1) % static_cast<int>(spriteNames.size());
}

}  // namespace qJ
