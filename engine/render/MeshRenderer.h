#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderHandle.h"

namespace eng {

// Draws a mesh at its object's pose: a built-in shape ("box", "sphere", "capsule", "cylinder",
// "plane", "quad") or a mesh resource path ("Mesh/Crate" → Mesh/Crate.mesh.json). Whether it
// draws is the component's enabled flag.
class MeshRenderer : public Component {
 public:
  std::string mesh = "box";
  Color color = Color::White();          // material tint
  std::string texture;                   // texture resource path (PNG), empty for none
  Vector2 textureOffset{0.0f, 0.0f};     // main texture offset
  Vector2 textureScale{1.0f, 1.0f};
  bool lit = true;

  template <class S>
  static void Describe(S& s) {
    s.Field("mesh", &MeshRenderer::mesh).Field("color", &MeshRenderer::color);
    s.Field("texture", &MeshRenderer::texture).Field("textureOffset", &MeshRenderer::textureOffset);
    s.Field("textureScale", &MeshRenderer::textureScale).Field("lit", &MeshRenderer::lit);
  }

  // The mesh of its own that it draws instead of `mesh` once RenderSystem::EditableMesh made it.
  MeshHandle OwnMesh() const { return ownMesh_; }

 protected:
  // Hands its own mesh back to the render system.
  void OnRemove() override;

 private:
  friend class RenderSystem;
  MeshHandle ownMesh_;
};

}  // namespace eng
