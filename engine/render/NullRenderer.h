#pragma once
#include <map>

#include "engine/render/Renderer.h"

namespace eng {

// The renderer of headless runs: keeps resource handles and sizes, counts what each frame
// would draw, and touches no device.
class NullRenderer final : public Renderer {
 public:
  Vector2 screenSize{1280.0f, 720.0f};  // the virtual screen, pixels

  MeshHandle CreateMesh(const MeshData& mesh) override;
  void DestroyMesh(MeshHandle mesh) override;
  TextureHandle CreateTexture(const Image& image, const TextureOptions& options = {}) override;
  void DestroyTexture(TextureHandle texture) override;
  Vector2 TextureSize(TextureHandle texture) const override;

  void Render(const DrawList& frame) override;
  Vector2 ScreenSize() const override { return screenSize; }
  bool IsNull() const override { return true; }

 protected:
  bool ReplaceMesh(MeshHandle mesh, const MeshData& data) override;

 private:
  std::map<std::uint32_t, std::size_t> meshes_;    // id -> triangle count
  std::map<std::uint32_t, Vector2> textures_;      // id -> pixel size
};

}  // namespace eng
