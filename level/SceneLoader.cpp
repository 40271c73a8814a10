#include "level/SceneLoader.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderMesh.h"

namespace qJ {

int SceneLoader::AddMeshCollider(eng::SceneObject& root) {
  int added = 0;
  eng::Resources& resources = root.GetWorld().GetResources();
  for (eng::MeshRenderer* renderer : root.GetComponentsInChildren<eng::MeshRenderer>(true)) {
    eng::SceneObject& part = renderer->Owner();
    if (part.GetComponent<eng::Collider>()) continue;
    const auto mesh = eng::RenderMesh::Load(resources, renderer->mesh);
    if (!mesh) continue;  // logged by the loader
    part.AddComponent<eng::MeshCollider>(eng::TriangleMesh{mesh->positions, mesh->indices});
    ++added;
  }
  return added;
}

}  // namespace qJ
