/*
 * Gives a component's own editable mesh back to the render system when the component is removed.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace eng {

void MeshRenderer::OnRemove() {
  if (!ownMesh_) return;
  if (RenderSystem* system = GetWorld().GetService<RenderSystem>())
    system->ReleaseEditableMesh(ownMesh_);
  ownMesh_ = {};
}

}  // namespace eng
