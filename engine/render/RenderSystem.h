#pragma once
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderHandle.h"
#include "engine/render/TextureOptions.h"

namespace eng {

class ComponentRegistry;
class MeshRenderer;
class Renderer;
class World;

// Draws a world each frame: gathers its cameras, mesh renderers and light into a draw list,
// lets overlays (the widget kit) add their passes, and hands it to the renderer.
class RenderSystem {
 public:
  using OverlayProvider = std::function<void(DrawList& frame, Renderer& renderer)>;

  RenderSystem(World& world, Renderer& renderer);
  ~RenderSystem();

  // Adds the system to the world's render phase and makes it the world's RenderSystem service.
  static RenderSystem& Install(World& world, Renderer& renderer);

  void AddOverlay(OverlayProvider provider) { overlays_.push_back(std::move(provider)); }
  // Builds this frame's draw list from the world (no drawing); tests read it.
  const DrawList& Gather();
  void RenderFrame();
  Renderer& GetRenderer() { return renderer_; }

  // A PNG resource as a texture, loaded on first use and kept for the system's life; none (and
  // reported once) when it is missing or unreadable. A path asked for with other sampling
  // options is another texture.
  TextureHandle TextureFor(const std::string& path, const TextureOptions& options = {});

  // --- meshes whose vertices change at run time (a flag in the wind) ---
  // The renderer's own copy of the mesh it names, made on the first call: from then on it
  // draws that copy, whose vertices can move. None (logged) when the mesh cannot be
  // loaded. The copy goes when the renderer goes.
  MeshHandle EditableMesh(MeshRenderer& renderer);
  // The vertices and triangles of an editable mesh as they stand; nothing for other handles.
  const MeshData* EditableMeshData(MeshHandle mesh) const;
  // Moves an editable mesh's vertices (one position per vertex, in order), recomputes its
  // normals and hands it to the renderer; false when the handle or the count is wrong.
  bool SetVertices(MeshHandle mesh, std::span<const Vector3> positions);
  // Drops an editable mesh (the renderer's removal does it).
  void ReleaseEditableMesh(MeshHandle mesh);

 private:
  MeshHandle MeshFor(const std::string& name);

  World& world_;
  Renderer& renderer_;
  DrawList frame_;
  std::vector<OverlayProvider> overlays_;
  std::map<std::string, MeshHandle> meshes_;
  std::map<std::uint32_t, MeshData> editable_;  // handle id -> its vertices as they stand
  std::map<std::pair<std::string, int>, TextureHandle> textures_;  // (path, options as bits)
  int systemId_ = 0;
};

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace eng
