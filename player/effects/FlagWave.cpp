#include "player/effects/FlagWave.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace qJ {

std::vector<eng::Vector3> FlagWave::Wave(const std::vector<eng::Vector3>& rest, float seconds) {
  std::vector<eng::Vector3> out;
  out.reserve(rest.size());
  for (const eng::Vector3& v : rest) {
    const float s = v.x + v.y + v.z;  // the phase runs diagonally across the cloth
    out.push_back({v.x + v.x * std::sin(s + 1.45f * seconds) * 0.5f,
                   v.x * std::sin(s + 3.12f * seconds) - 0.9f * (v.x + v.y),
                   v.z - 0.2f * v.x * std::sin(s + 2.2f * seconds)});
  }
  return out;
}

bool FlagWave::EnsureMesh() {
  if (mesh_) return true;
  if (meshTried_) return false;
  meshTried_ = true;
  auto* system = GetWorld().GetService<eng::RenderSystem>();
  auto* renderer = GetComponent<eng::MeshRenderer>();
  if (!system || !renderer) return false;  // headless without drawing: nothing to wave
  mesh_ = system->EditableMesh(*renderer);
  const eng::MeshData* data = system->EditableMeshData(mesh_);
  if (!data) {
    eng::Log::Warning("FlagWave on '", Owner().Name(), "': its mesh '", renderer->mesh,
                      "' cannot be waved");
    return false;
  }
  baseHeight = data->positions;
  return true;
}

void FlagWave::OnFrame() {
  if (!EnsureMesh()) return;
  // The wave runs on the time since it started: a frame's own length would leave the cloth
  // frozen at a steady frame rate.
  elapsed_ += GetWorld().GetTime().DeltaTime();
  const std::vector<eng::Vector3> vertices = Wave(baseHeight, elapsed_);
  auto* system = GetWorld().GetService<eng::RenderSystem>();
  if (!system || !system->SetVertices(mesh_, vertices)) return;
  UpdateCollider(vertices);
}

void FlagWave::UpdateCollider(const std::vector<eng::Vector3>& vertices) {
  auto* system = GetWorld().GetService<eng::RenderSystem>();
  const eng::MeshData* data = system->EditableMeshData(mesh_);
  eng::TriangleMesh shape{vertices, data->indices};
  if (auto* collider = GetComponent<eng::MeshCollider>()) {
    collider->SetMesh(std::move(shape));
    return;
  }
  // Shots and walkers pass through the cloth.
  Owner().AddComponent<eng::MeshCollider>(std::move(shape)).SetTrigger(true);
}

}  // namespace qJ
