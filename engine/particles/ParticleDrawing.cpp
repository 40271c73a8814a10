/*
 * Turns live particles and visible decals into MeshDraw entries on one shared quad mesh. Install
 * hooks AppendDraws into the render system's overlay step, so the draws are rebuilt from the
 * current component state for each frame. Nothing is written back to the components, and entries
 * are only appended to the caller's list.
 */
#include "engine/particles/ParticleDrawing.h"

#include <algorithm>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4.h"
#include "engine/particles/Decal.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace eng {

void ParticleDrawing::Install(World& world, RenderSystem& system) {
  // The overlay holds plain pointers, so the world and render system must still exist whenever it
  // runs.
  World* target = &world;
  RenderSystem* render = &system;
  system.AddOverlay([target, render](DrawList& frame, Renderer& renderer) {
    // Particles are turned toward the first camera only; without a camera there is nothing to face
    // and nothing is added.
    if (frame.cameras.empty()) return;
    AppendDraws(*target, frame.cameras.front(), renderer.Primitive(PrimitiveShape::Quad),
                frame.meshes,
                [render](const std::string& path) { return render->TextureFor(path); });
  });
}

namespace {

// A streak's pose: its quad's up along the flight, its face turned to the viewer as far as the
// flight allows. Nothing when it flies straight at or away from the viewer (a square then).
std::optional<Quaternion> StreakRotation(const Particle& p, const CameraView& viewer) {
  const float speed = p.velocity.Length();
  if (speed <= 0.0f) return std::nullopt;
  const Vector3 along = p.velocity * (1.0f / speed);
  const Vector3 away = p.position - viewer.position;
  // Removes the part of the view direction that lies along the flight, leaving the face
  // perpendicular to it. Flying along (0,1,0) and seen along (0,3,4), this gives (0,0,4).
  const Vector3 facing = away - along * Vector3::Dot(away, along);
  if (facing.Length() < 1e-4f) return std::nullopt;
  return Quaternion::LookRotation(facing.Normalized(), along);
}

}  // namespace

void ParticleDrawing::AppendDraws(const World& world, const CameraView& viewer, MeshHandle quad,
                                  std::vector<MeshDraw>& out, const TextureLookup& textures) {
  for (const ParticleSystem* system : world.FindComponents<ParticleSystem>()) {
    const int layer = system->Owner().Layer();
    // Looked up once per system rather than per particle.
    const TextureHandle texture =
        textures && !system->texture.empty() ? textures(system->texture) : TextureHandle{};
    for (const Particle& p : system->Particles()) {
      MeshDraw draw;
      draw.mesh = quad;
      const float size = system->SizeOf(p);
      // The streak's length is added to its size: size 0.1, speed 10 and stretch 0.05 give a quad
      // 0.6 long and 0.1 wide. Without a usable flight direction the particle falls back to the
      // square.
      const auto streak = system->stretch > 0.0f ? StreakRotation(p, viewer) : std::nullopt;
      if (streak)
        draw.world = Matrix4::TRS(
            p.position, *streak, Vector3{size, size + p.velocity.Length() * system->stretch, size});
      else
        draw.world = Matrix4::TRS(p.position, viewer.rotation, Vector3{size, size, size});
      draw.material.color = system->ColorOf(p);
      draw.material.texture = texture;
      // A textured particle takes its shape from the texture's alpha: always blended.
      if (texture) draw.material.color.a = std::min(draw.material.color.a, kBlendedAlpha);
      draw.material.lit = false;
      draw.layer = layer;
      out.push_back(draw);
    }
  }
  for (const Decal* decal : world.FindComponents<Decal>()) {
    if (!decal->IsVisible()) continue;
    const SceneObject& owner = decal->Owner();
    MeshDraw draw;
    draw.mesh = quad;
    draw.world = Matrix4::TRS(owner.Position(), owner.Rotation(),
                              Vector3{decal->size, decal->size, decal->size});
    draw.material.color = decal->color;
    // Multiplies rather than replaces, so a half-transparent decal fades from its own alpha.
    draw.material.color.a *= decal->Alpha();
    draw.material.lit = false;
    draw.layer = owner.Layer();
    out.push_back(draw);
  }
}

}  // namespace eng
