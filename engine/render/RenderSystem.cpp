/*
 * Collects the cameras, the world's mesh renderers and the first light into one draw list and
 * passes it to the renderer. Install puts the system into the world as a service and hooks
 * RenderFrame to the render phase. Meshes and textures are created on first use and cached, so
 * components naming the same one share it. A component whose vertices are to change gets a mesh of
 * its own through EditableMesh, with a CPU copy in editable_ until ReleaseEditableMesh.
 */
#include "engine/render/RenderSystem.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderMesh.h"
#include "engine/render/Renderer.h"

namespace eng {

RenderSystem::RenderSystem(World& world, Renderer& renderer) : world_(world), renderer_(renderer) {}

RenderSystem::~RenderSystem() {
  // The callback added by Install refers to this object, so it has to leave the world before the
  // object is gone.
  if (systemId_) world_.RemoveSystem(systemId_);
}

RenderSystem& RenderSystem::Install(World& world, Renderer& renderer) {
  MaterialAsset::RegisterKind(world.GetResources());
  auto system = std::make_shared<RenderSystem>(world, renderer);
  RenderSystem& s = *system;
  world.SetService<RenderSystem>(system);
  s.systemId_ = world.AddSystem(FramePhase::Render, [&s] { s.RenderFrame(); });
  return s;
}

MeshHandle RenderSystem::MeshFor(const std::string& name) {
  if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
  MeshHandle handle;
  if (const auto shape = RenderMesh::Shape(name))
    handle = renderer_.Primitive(*shape);
  else if (const auto data = RenderMesh::LoadFile(world_.GetResources(), name))
    handle = renderer_.CreateMesh(*data);
  meshes_[name] = handle;  // failures too: they are reported once
  return handle;
}

TextureHandle RenderSystem::TextureFor(const std::string& path, const TextureOptions& options) {
  if (path.empty()) return {};
  // The options are part of the key, one bit each: smooth and mipmaps without repeat give 1 | 4 =
  // 5. The same path with other options is a separate texture.
  const std::pair key(path, (options.smooth ? 1 : 0) | (options.repeat ? 2 : 0) | (options.mipmaps ? 4 : 0));
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  TextureHandle handle;
  if (auto file = world_.GetResources().Resolve(path, {".png"})) {
    std::vector<std::byte> bytes;
    if (Resources::ReadFile(*file, bytes))
      handle = renderer_.CreateTextureFromPng(
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
          file->string(), options);
    else
      Log::Error(file->string(), ": unreadable");
  } else {
    Log::Error("texture '", path, "' not found");
  }
  textures_[key] = handle;
  return handle;
}

MeshHandle RenderSystem::EditableMesh(MeshRenderer& renderer) {
  if (renderer.ownMesh_) return renderer.ownMesh_;
  std::optional<MeshData> data = RenderMesh::Load(world_.GetResources(), renderer.mesh);
  if (!data) return {};
  renderer.ownMesh_ = renderer_.CreateMesh(*data);
  // The CPU copy is kept because SetVertices replaces only positions and needs the old indices and
  // uvs to rebuild the mesh.
  if (renderer.ownMesh_) editable_.emplace(renderer.ownMesh_.id, std::move(*data));
  return renderer.ownMesh_;
}

const MeshData* RenderSystem::EditableMeshData(MeshHandle mesh) const {
  const auto it = editable_.find(mesh.id);
  return it == editable_.end() ? nullptr : &it->second;
}

bool RenderSystem::SetVertices(MeshHandle mesh, std::span<const Vector3> positions) {
  const auto it = editable_.find(mesh.id);
  // The vertex count must stay as it was, since the kept indices and uvs still refer to it.
  if (it == editable_.end() || positions.size() != it->second.positions.size()) return false;
  it->second.positions.assign(positions.begin(), positions.end());
  it->second.RecalculateNormals();
  return renderer_.UpdateMesh(mesh, it->second);
}

void RenderSystem::ReleaseEditableMesh(MeshHandle mesh) {
  // Only ids in editable_ are destroyed, so a shared mesh from MeshFor, or a second release, is
  // left alone.
  if (editable_.erase(mesh.id)) renderer_.DestroyMesh(mesh);
}

const DrawList& RenderSystem::Gather() {
  frame_.Clear();
  for (Camera* c : Camera::AllCameras()) frame_.cameras.push_back(c->View());
  for (MeshRenderer* m : world_.FindComponents<MeshRenderer>()) {
    MeshDraw draw;
    draw.mesh = m->OwnMesh() ? m->OwnMesh() : MeshFor(m->mesh);
    // A mesh that could not be made is cached as an empty handle, and its component is passed over
    // each frame.
    if (!draw.mesh) continue;
    draw.world = m->Owner().LocalToWorld();
    draw.material.color = m->color;
    draw.material.texture = TextureFor(m->texture);
    draw.material.textureOffset = m->textureOffset;
    draw.material.textureScale = m->textureScale;
    draw.material.lit = m->lit;
    draw.layer = m->Owner().Layer();
    frame_.meshes.push_back(draw);
  }
  const auto lights = world_.FindComponents<Light>();
  if (!lights.empty()) {
    const Light& l = *lights.front();
    DirectionalLight light;
    light.direction = l.Owner().Forward();
    // Intensity goes into the colour: a channel of 0.5 at intensity 2 becomes 1. Alpha stays at 1.
    light.color = Color{l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity, 1.0f};
    light.ambient = l.ambient;
    frame_.light = light;
  }
  // Overlays run last, when the frame's cameras, meshes and light are already in place.
  for (auto& overlay : overlays_) overlay(frame_, renderer_);
  return frame_;
}

void RenderSystem::RenderFrame() {
  // With an overlay present the frame is gathered even under a null renderer, so the overlay still
  // runs.
  if (renderer_.IsNull() && overlays_.empty()) return;  // headless: nothing to draw
  renderer_.Render(Gather());
}

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<Camera>();
  registry.Register<MeshRenderer>();
  registry.Register<Light>();
}

}  // namespace eng
