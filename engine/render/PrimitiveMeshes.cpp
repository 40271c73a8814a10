#include "engine/render/PrimitiveMeshes.h"

#include <cmath>

#include "engine/math/Math.h"

namespace eng {
namespace {

constexpr int kSegments = 24;      // around the Y axis for round shapes
constexpr int kHalfRings = 8;      // latitude steps per hemisphere

// Appends vertices and triangles, turning each triangle to face the way its normals do.
class MeshWriter {
 public:
  explicit MeshWriter(MeshData& mesh) : mesh_(mesh) {}

  std::uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(n);
    mesh_.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
  }

  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& p = mesh_.positions;
    const Vector3 cross = Vector3::Cross(p[b] - p[a], p[c] - p[a]);
    if (cross.SqrLength() < 1e-14f) return;  // the poles of round shapes
    const Vector3 facing = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
    if (Vector3::Dot(cross, facing) < 0.0f) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  // A flat rectangle seen from its front: `right` and `up` are half extents as the viewer
  // sees them, so textures read the right way round.
  void Rectangle(const Vector3& centre, const Vector3& right, const Vector3& up, const Vector3& normal,
                 int cellsX = 1, int cellsY = 1) {
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int j = 0; j <= cellsY; ++j) {
      for (int i = 0; i <= cellsX; ++i) {
        const float u = static_cast<float>(i) / cellsX, v = static_cast<float>(j) / cellsY;
        Vertex(centre + right * (u * 2 - 1) + up * (v * 2 - 1), normal, {u, v});
      }
    }
    const auto row = static_cast<std::uint32_t>(cellsX + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cellsY); ++j) {
      for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cellsX); ++i) {
        const std::uint32_t a = first + j * row + i;
        Triangle(a, a + 1, a + row + 1);
        Triangle(a, a + row + 1, a + row);
      }
    }
  }

  // One latitude ring of a shape turned about Y.
  struct Ring {
    float y;        // height
    float radius;
    float normalY;  // normal's vertical part
    float normalR;  // normal's outward part
    float v;        // texture row
  };

  // A surface of revolution through the rings, bottom to top; the seam is at the back (+Z).
  void Revolve(const std::vector<Ring>& rings) {
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (const Ring& ring : rings) {
      for (int s = 0; s <= kSegments; ++s) {
        const float u = static_cast<float>(s) / kSegments;
        const float phi = u * 2.0f * math::kPi;
        const float dx = -std::sin(phi), dz = std::cos(phi);
        Vertex({ring.radius * dx, ring.y, ring.radius * dz}, Vector3{ring.normalR * dx, ring.normalY, ring.normalR * dz}.Normalized(),
               {u, ring.v});
      }
    }
    const std::uint32_t row = kSegments + 1;
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
      for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
        const std::uint32_t a = first + r * row + s;
        Triangle(a, a + 1, a + row + 1);
        Triangle(a, a + row + 1, a + row);
      }
    }
  }

  // A flat disc at height y facing up or down.
  void Cap(float y, float radius, float facing) {
    const Vector3 normal{0, facing, 0};
    const std::uint32_t centre = Vertex({0, y, 0}, normal, {0.5f, 0.5f});
    for (int s = 0; s <= kSegments; ++s) {
      const float phi = static_cast<float>(s) / kSegments * 2.0f * math::kPi;
      const float dx = -std::sin(phi), dz = std::cos(phi);
      Vertex({radius * dx, y, radius * dz}, normal, {0.5f + dx * 0.5f, 0.5f + dz * 0.5f});
      if (s > 0) Triangle(centre, centre + s, centre + s + 1);
    }
  }

 private:
  MeshData& mesh_;
};

// Latitude rings of a hemisphere-pair: the upper half raised by `stretch`, the lower lowered.
std::vector<MeshWriter::Ring> RoundRings(float radius, float stretch) {
  std::vector<MeshWriter::Ring> rings;
  const float total = 2.0f * (radius + stretch);
  for (int half = 0; half < 2; ++half) {
    const float offset = half == 0 ? -stretch : stretch;
    for (int i = 0; i <= kHalfRings; ++i) {
      const float theta = (static_cast<float>(half * kHalfRings + i) / (2 * kHalfRings) - 0.5f) * math::kPi;
      const float y = radius * std::sin(theta) + offset;
      rings.push_back({y, radius * std::cos(theta), std::sin(theta), std::cos(theta), (y + total * 0.5f) / total});
    }
  }
  return rings;
}

void BuildBox(MeshWriter& out) {
  struct Face {
    Vector3 normal, up;
  };
  const Face faces[] = {{Vector3::Right(), Vector3::Up()},   {Vector3::Left(), Vector3::Up()},
                        {Vector3::Up(), Vector3::Forward()}, {Vector3::Down(), Vector3::Back()},
                        {Vector3::Forward(), Vector3::Up()}, {Vector3::Back(), Vector3::Up()}};
  for (const Face& f : faces) {
    // Seen from outside, the viewer's right is normal x up in this left-handed world.
    out.Rectangle(f.normal * 0.5f, Vector3::Cross(f.normal, f.up) * 0.5f, f.up * 0.5f, f.normal);
  }
}

void BuildCylinder(MeshWriter& out) {
  out.Revolve({{-1.0f, 0.5f, 0.0f, 1.0f, 0.0f}, {1.0f, 0.5f, 0.0f, 1.0f, 1.0f}});
  out.Cap(1.0f, 0.5f, 1.0f);
  out.Cap(-1.0f, 0.5f, -1.0f);
}

}  // namespace

MeshData PrimitiveMeshes::Build(PrimitiveShape shape) {
  MeshData mesh;
  MeshWriter out(mesh);
  switch (shape) {
    case PrimitiveShape::Box: BuildBox(out); break;
    case PrimitiveShape::Sphere: out.Revolve(RoundRings(0.5f, 0.0f)); break;
    case PrimitiveShape::Capsule: out.Revolve(RoundRings(0.5f, 0.5f)); break;
    case PrimitiveShape::Cylinder: BuildCylinder(out); break;
    case PrimitiveShape::Plane:
      out.Rectangle(Vector3::Zero(), Vector3::Right() * 5.0f, Vector3::Forward() * 5.0f, Vector3::Up(), 10, 10);
      break;
    case PrimitiveShape::Quad:
      out.Rectangle(Vector3::Zero(), Vector3::Right() * 0.5f, Vector3::Up() * 0.5f, Vector3::Back());
      break;
  }
  return mesh;
}

}  // namespace eng
