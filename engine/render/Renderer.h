#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderHandle.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureOptions.h"

namespace eng {

// The rendering service: resources behind handles, and one draw list per frame. The GL
// renderer draws on a window; the null renderer accepts the same calls with no device.
class Renderer {
 public:
  virtual ~Renderer();

  // Meshes
  // None (and logged) when the mesh data is unusable.
  virtual MeshHandle CreateMesh(const MeshData& mesh) = 0;
  virtual void DestroyMesh(MeshHandle mesh) = 0;
  // A built-in shape, made on first use and kept for the renderer's life (DestroyMesh
  // leaves it alone).
  MeshHandle Primitive(PrimitiveShape shape);
  // Gives a mesh new vertices and triangles under the same handle (a mesh that changes at run
  // time); false (and logged) for unusable data, an unknown handle or a built-in shape.
  bool UpdateMesh(MeshHandle mesh, const MeshData& data);

  // Textures
  // None (and logged) for an empty image.
  virtual TextureHandle CreateTexture(const Image& image, const TextureOptions& options = {}) = 0;
  // Decodes PNG bytes first; none (and an error naming the file) when they are bad.
  TextureHandle CreateTextureFromPng(std::span<const std::uint8_t> bytes, std::string_view fileName,
                                     const TextureOptions& options = {});
  virtual void DestroyTexture(TextureHandle texture) = 0;
  // Pixel size; zero for none or a destroyed texture.
  virtual Vector2 TextureSize(TextureHandle texture) const = 0;

  // Fonts (CPU side, shared by both renderers, so text measures the same headless)
  FontHandle AddFont(std::shared_ptr<const Font> font);
  // DejaVu Sans from the system, loaded on first use; none (and logged once) when missing.
  FontHandle DefaultFont();
  const Font* GetFont(FontHandle font) const;
  // Width and height of `text` at `size` pixels; zero for an unknown font.
  Vector2 MeasureText(FontHandle font, std::string_view text, float size) const;

  // Frame
  virtual void Render(const DrawList& frame) = 0;
  virtual Vector2 ScreenSize() const = 0;
  // Blocks until the device has finished the frames sent so far (benchmarks, screenshots).
  virtual void WaitIdle() {}
  virtual bool IsNull() const = 0;
  const RenderStats& Stats() const { return stats_; }

 protected:
  // Swaps the device's copy of a live mesh for `data`, already checked; false for an unknown one.
  virtual bool ReplaceMesh(MeshHandle mesh, const MeshData& data) = 0;
  std::uint32_t NextId() { return nextId_++; }
  // True (and logged) for a built-in shape's mesh, which stays alive for the renderer's life.
  bool RefuseToDestroy(MeshHandle mesh) const;
  // Counts a frame; warns the first time draws name destroyed or unknown resources.
  void FinishFrame(const RenderStats& frame);

 private:
  RenderStats stats_;
  std::uint32_t nextId_ = 1;
  std::map<std::uint32_t, std::shared_ptr<const Font>> fonts_;
  FontHandle defaultFont_;
  bool defaultFontTried_ = false;
  bool warnedSkips_ = false;
  std::array<MeshHandle, PrimitiveMeshes::kShapeCount> primitives_{};
};

}  // namespace eng
