/*
 * Stands in for a device renderer by remembering the size of each mesh and texture and tallying
 * what a frame would draw. Creating a resource puts an entry in a map under a fresh id, destroying
 * it removes the entry, and Render looks handles up there to tell live resources from stale ones.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"

namespace eng {

MeshHandle NullRenderer::CreateMesh(const MeshData& mesh) {
  const std::string problem = mesh.Problem();
  if (!problem.empty()) {
    Log::Error("renderer: mesh not created: ", problem);
    return {};
  }
  const MeshHandle handle{NextId()};
  meshes_.emplace(handle.id, mesh.TriangleCount());
  return handle;
}

void NullRenderer::DestroyMesh(MeshHandle mesh) {
  if (!RefuseToDestroy(mesh)) meshes_.erase(mesh.id);
}

bool NullRenderer::ReplaceMesh(MeshHandle mesh, const MeshData& data) {
  const auto it = meshes_.find(mesh.id);
  if (it == meshes_.end()) return false;
  it->second = data.TriangleCount();
  return true;
}

TextureHandle NullRenderer::CreateTexture(const Image& image, const TextureOptions&) {
  if (image.Empty()) {
    Log::Error("renderer: texture not created: empty image");
    return {};
  }
  const TextureHandle handle{NextId()};
  textures_.emplace(handle.id, Vector2{static_cast<float>(image.width), static_cast<float>(image.height)});
  return handle;
}

void NullRenderer::DestroyTexture(TextureHandle texture) { textures_.erase(texture.id); }

Vector2 NullRenderer::TextureSize(TextureHandle texture) const {
  const auto it = textures_.find(texture.id);
  return it == textures_.end() ? Vector2{} : it->second;
}

void NullRenderer::Render(const DrawList& frame) {
  RenderStats s;
  s.cameras = static_cast<int>(frame.cameras.size());
  for (const MeshDraw& draw : frame.meshes) {
    const bool known = meshes_.contains(draw.mesh.id) && (!draw.material.texture || textures_.contains(draw.material.texture.id));
    // Layers outside 0-31 have no bit in the mask, and shifting by them below would be undefined.
    // A skipped mesh counts once, however many cameras there are.
    if (!known || draw.layer < 0 || draw.layer > 31) {
      ++s.skipped;
      continue;
    }
    for (const CameraView& camera : frame.cameras) {
      // Layer 3 tests bit 1u << 3 = 8. A mesh that two cameras' masks let through counts as two.
      if (camera.cullingMask & (1u << draw.layer)) ++s.meshesDrawn;
    }
  }
  for (const UiPass& pass : frame.ui) {
    for (const UiCommand& command : pass.commands) {
      if (const auto* text = std::get_if<TextRun>(&command)) {
        if (GetFont(text->font) == nullptr) ++s.skipped;
        else ++s.textRuns;
      } else if (const TextureHandle texture = std::get<UiQuad>(command).texture; texture && !textures_.contains(texture.id)) {
        // A quad without a texture still counts as drawn; only a set handle that names no live
        // texture lands here.
        ++s.skipped;
      } else {
        ++s.uiQuads;
      }
    }
  }
  FinishFrame(s);
}

}  // namespace eng
