/*
 * Slides the texture of the object's mesh renderer sideways: with t = 2, half a second adds 0.003
 * to the offset.
 */
#include "player/effects/sky.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace qJ {

void sky::OnFrame() {
  auto* renderer = GetComponent<eng::MeshRenderer>();
  if (!renderer) return;
  renderer->textureOffset.x += t * kDrift * GetWorld().GetTime().DeltaTime();
}

}  // namespace qJ
