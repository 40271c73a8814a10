/*
 * Resolves a mesh name to triangles. Load tries the built-in shapes first and goes to the mesh
 * files only when none matches, so a shape's name wins over a resource of the same name. A file
 * goes from Resolve through ReadFile to MeshFile::Parse, and a failure at any of these steps is
 * logged and gives nothing.
 */
#include "engine/render/RenderMesh.h"

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshFile.h"

namespace eng {

std::optional<PrimitiveShape> RenderMesh::Shape(const std::string& name) {
  static const std::map<std::string, PrimitiveShape> shapes = {
      {"box", PrimitiveShape::Box},         {"sphere", PrimitiveShape::Sphere},
      {"capsule", PrimitiveShape::Capsule}, {"cylinder", PrimitiveShape::Cylinder},
      {"plane", PrimitiveShape::Plane},     {"quad", PrimitiveShape::Quad}};
  // The match is exact: "Box" is not a shape and would be looked up as a file.
  const auto it = shapes.find(name);
  if (it == shapes.end()) return std::nullopt;
  return it->second;
}

std::optional<MeshData> RenderMesh::LoadFile(Resources& resources, const std::string& name) {
  const auto file = resources.Resolve(name, {".mesh.json"});
  if (!file) {
    Log::Error("mesh '", name, "' is neither a built-in shape nor a mesh resource");
    return std::nullopt;
  }
  std::vector<std::byte> bytes;
  MeshData data;
  std::string error;
  if (Resources::ReadFile(*file, bytes) &&
      MeshFile::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                      file->string(), data, error))
    return data;
  // Parse sets `error` when it fails, so an empty one means the read itself failed.
  Log::Error(error.empty() ? file->string() + ": unreadable" : error);
  return std::nullopt;
}

std::optional<MeshData> RenderMesh::Load(Resources& resources, const std::string& name) {
  if (const auto shape = Shape(name)) return PrimitiveMeshes::Build(*shape);
  return LoadFile(resources, name);
}

}  // namespace eng
