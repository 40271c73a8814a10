#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/GlBaselineLoop.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderMesh.h"
#include "engine/render/Window.h"

namespace bench {

// Every active mesh renderer of a world drawn by bare GL loops, one loop per mesh with the
// renderers' world matrices and colours: the yardstick the render benchmarks hold the renderer
// against. Untextured (a bare loop has no textures).
class BareMeshLoops {
 public:
  // Told of every renderer taken, with its mesh's data, so a benchmark can hand the renderer
  // the same meshes.
  using Taken = std::function<void(const eng::MeshRenderer&, const eng::MeshData&)>;

  // False (with `error`) when a loop's shader cannot be built.
  bool Collect(eng::World& world, eng::Window& window, std::string& error,
               const Taken& taken = {}) {
    for (const eng::MeshRenderer* m : world.FindComponents<eng::MeshRenderer>()) {
      if (!m->IsActiveAndEnabled()) continue;
      auto [it, added] = batches_.try_emplace(m->mesh);
      Batch& batch = it->second;
      if (added) {
        batch.data = eng::RenderMesh::Load(world.GetResources(), m->mesh);
        if (!batch.data) continue;
        batch.bare = eng::GlBaselineLoop::Create(window, *batch.data, error);
        if (!batch.bare) return false;
      }
      if (!batch.bare) continue;
      batch.worlds.push_back(m->Owner().LocalToWorld());
      batch.colors.push_back(m->color);
      ++meshes_;
      if (taken) taken(*m, *batch.data);
    }
    return true;
  }
  // Clears once, then draws every mesh.
  void Draw(const eng::Matrix4& viewProjection) {
    bool first = true;
    for (auto& [name, batch] : batches_)
      if (batch.bare && !batch.worlds.empty()) {
        batch.bare->Draw(viewProjection, batch.worlds, batch.colors, first);
        first = false;
      }
  }
  void WaitIdle() {
    for (auto& [name, batch] : batches_)
      if (batch.bare) return batch.bare->WaitIdle();
  }
  int Meshes() const { return meshes_; }

 private:
  struct Batch {
    std::optional<eng::MeshData> data;
    std::unique_ptr<eng::GlBaselineLoop> bare;
    std::vector<eng::Matrix4> worlds;
    std::vector<eng::Color> colors;
  };
  std::map<std::string, Batch> batches_;  // by mesh name
  int meshes_ = 0;
};

}  // namespace bench
