/*
 * Does the renderer work that needs no graphics device: building shared shapes on demand, checking
 * mesh updates, decoding PNGs, keeping fonts and carrying the frame statistics forward. Each
 * resource path checks its input first and only then calls the virtual CreateMesh, ReplaceMesh or
 * CreateTexture that a derived renderer supplies.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

Renderer::~Renderer() = default;

MeshHandle Renderer::Primitive(PrimitiveShape shape) {
  MeshHandle& slot = primitives_[static_cast<std::size_t>(shape)];
  // The slot is a reference into the array, so a failed creation leaves it empty and the next call
  // tries again.
  if (!slot) slot = CreateMesh(PrimitiveMeshes::Build(shape));
  return slot;
}

bool Renderer::RefuseToDestroy(MeshHandle mesh) const {
  // The empty handle is ruled out first because shapes not yet built also hold empty handles, and
  // the search would match one of those.
  if (!mesh || std::find(primitives_.begin(), primitives_.end(), mesh) == primitives_.end()) return false;
  Log::Warning("renderer: built-in shape meshes are shared and stay alive; DestroyMesh ignored");
  return true;
}

bool Renderer::UpdateMesh(MeshHandle mesh, const MeshData& data) {
  if (!mesh) return false;
  if (std::find(primitives_.begin(), primitives_.end(), mesh) != primitives_.end()) {
    Log::Warning("renderer: built-in shape meshes are shared; UpdateMesh ignored");
    return false;
  }
  // Bad data is stopped here, before ReplaceMesh, so the mesh keeps its old contents. An unknown
  // handle passes these checks and is left for ReplaceMesh to refuse.
  if (const std::string problem = data.Problem(); !problem.empty()) {
    Log::Error("renderer: mesh not updated: ", problem);
    return false;
  }
  return ReplaceMesh(mesh, data);
}

TextureHandle Renderer::CreateTextureFromPng(std::span<const std::uint8_t> bytes, std::string_view fileName,
                                             const TextureOptions& options) {
  Image image;
  std::string error;
  if (!Image::DecodePng(bytes, fileName, image, error)) {
    Log::Error("texture: ", error);
    return {};
  }
  return CreateTexture(image, options);
}

FontHandle Renderer::AddFont(std::shared_ptr<const Font> font) {
  if (!Ensure(font != nullptr, "renderer: AddFont given no font")) return {};
  const FontHandle handle{NextId()};
  fonts_.emplace(handle.id, std::move(font));
  return handle;
}

FontHandle Renderer::DefaultFont() {
  if (defaultFontTried_) return defaultFont_;
  // Set before loading, so a missing font costs one attempt and one log line; later calls return
  // the empty handle.
  defaultFontTried_ = true;
  std::string error;
  std::shared_ptr<Font> font = Font::LoadFile(Font::kDefaultPath, error);
  if (font == nullptr) {
    Log::Error("renderer: no default font: ", error);
    return {};
  }
  defaultFont_ = AddFont(std::move(font));
  return defaultFont_;
}

const Font* Renderer::GetFont(FontHandle font) const {
  const auto it = fonts_.find(font.id);
  return it == fonts_.end() ? nullptr : it->second.get();
}

Vector2 Renderer::MeasureText(FontHandle font, std::string_view text, float size) const {
  const Font* f = GetFont(font);
  return f == nullptr ? Vector2{} : f->Measure(text, size);
}

void Renderer::FinishFrame(const RenderStats& frame) {
  // The new figures replace the old ones except for the frame count, which runs on: after 41
  // frames this stores 42, whatever count the caller passed in.
  const std::uint64_t frames = stats_.frames + 1;
  stats_ = frame;
  stats_.frames = frames;
  if (frame.skipped > 0 && !warnedSkips_) {
    warnedSkips_ = true;
    Log::Warning("renderer: ", frame.skipped, " draws name destroyed or unknown meshes, textures or fonts; skipped");
  }
}

}  // namespace eng
