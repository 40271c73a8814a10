#pragma once
#include <optional>
#include <string>

#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveMeshes.h"

namespace eng {

class Resources;

// The triangles a MeshRenderer's `mesh` names: a built-in shape ("box", "sphere", ...) or a
// mesh resource ("Mesh/Crate" → Mesh/Crate.mesh.json). Physics builds mesh colliders from them.
class RenderMesh {
 public:
  static std::optional<PrimitiveShape> Shape(const std::string& name);
  // The mesh file's triangles; nothing (logged, naming the file) when it is missing or broken.
  static std::optional<MeshData> LoadFile(Resources& resources, const std::string& name);
  // Either kind.
  static std::optional<MeshData> Load(Resources& resources, const std::string& name);
};

}  // namespace eng
