#include "engine/particles/ParticleDrawing.h"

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
  World* target = &world;
  system.AddOverlay([target](DrawList& frame, Renderer& renderer) {
    if (frame.cameras.empty()) return;
    AppendDraws(*target, frame.cameras.front(), renderer.Primitive(PrimitiveShape::Quad), frame.meshes);
  });
}

void ParticleDrawing::AppendDraws(const World& world, const CameraView& viewer, MeshHandle quad,
                                  std::vector<MeshDraw>& out) {
  for (const ParticleSystem* system : world.FindComponents<ParticleSystem>()) {
    const int layer = system->Owner().Layer();
    for (const Particle& p : system->Particles()) {
      MeshDraw draw;
      draw.mesh = quad;
      draw.world = Matrix4::TRS(p.position, viewer.rotation, Vector3{p.size, p.size, p.size});
      draw.material.color = system->startColor;
      draw.material.color.a *= p.Remaining();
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
    draw.world = Matrix4::TRS(owner.Position(), owner.Rotation(), Vector3{decal->size, decal->size, decal->size});
    draw.material.color = decal->color;
    draw.material.color.a *= decal->Alpha();
    draw.material.lit = false;
    draw.layer = owner.Layer();
    out.push_back(draw);
  }
}

}  // namespace eng
