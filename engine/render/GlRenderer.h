#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace eng {

// The OpenGL 3.3 renderer, drawing on a window's context. The window must outlive it.
class GlRenderer final : public Renderer {
 public:
  ~GlRenderer() override;

  // Null when the shaders or buffers cannot be set up; `error` says why.
  static std::unique_ptr<GlRenderer> Create(Window& window, std::string& error);

  MeshHandle CreateMesh(const MeshData& mesh) override;
  void DestroyMesh(MeshHandle mesh) override;
  TextureHandle CreateTexture(const Image& image, const TextureOptions& options = {}) override;
  void DestroyTexture(TextureHandle texture) override;
  Vector2 TextureSize(TextureHandle texture) const override;

  void Render(const DrawList& frame) override;
  Vector2 ScreenSize() const override;
  void WaitIdle() override;
  bool IsNull() const override { return false; }

 protected:
  bool ReplaceMesh(MeshHandle mesh, const MeshData& data) override;

 private:
  struct Impl;
  explicit GlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
