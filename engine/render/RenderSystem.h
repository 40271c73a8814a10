#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RenderHandle.h"

namespace eng {

class ComponentRegistry;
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

 private:
  MeshHandle MeshFor(const std::string& name);
  TextureHandle TextureFor(const std::string& path);

  World& world_;
  Renderer& renderer_;
  DrawList frame_;
  std::vector<OverlayProvider> overlays_;
  std::map<std::string, MeshHandle> meshes_;
  std::map<std::string, TextureHandle> textures_;
  int systemId_ = 0;
};

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace eng
