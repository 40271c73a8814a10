/*
 * Collects the world-space triangles for a navmesh build. FromColliders walks the colliders,
 * AddCollider filters them by layer and by whether they move, and AddShape turns a placed shape
 * into triangles, with AddPrism standing in for round ones. They all end in AddTriangle, which
 * appends to two flat arrays. Corners are not shared between triangles, so every triangle brings
 * three vertices of its own.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

constexpr int kPrismSides = 8;

bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A collider that stays where the map put it.
bool IsStatic(const Collider& collider) {
  // A CharacterController is itself a Collider, so it has to be told apart by its type.
  if (collider.IsTrigger() || dynamic_cast<const CharacterController*>(&collider)) return false;
  const Rigidbody* body = collider.AttachedRigidbody();
  // A disabled or kinematic body counts as static, so a kinematic platform enters at the pose it
  // has now.
  return !body || !body->IsActiveAndEnabled() || body->IsKinematic();
}

}  // namespace

NavGeometry NavGeometry::FromColliders(const World& world, uint32_t layerMask) {
  NavGeometry geometry;
  for (const Collider* collider : world.FindComponents<Collider>())
    geometry.AddCollider(*collider, layerMask);
  return geometry;
}

NavGeometry NavGeometry::FromColliders(const SceneObject& root, uint32_t layerMask) {
  NavGeometry geometry;
  for (const Collider* collider : root.GetComponentsInChildren<Collider>())
    if (collider->IsActiveAndEnabled()) geometry.AddCollider(*collider, layerMask);
  return geometry;
}

void NavGeometry::AddCollider(const Collider& collider, uint32_t layerMask) {
  const int layer = collider.Owner().Layer();
  // The range is checked before the shift, because shifting by a negative amount or by 32 and more
  // is undefined. Layer 3 passes when the mask has bit 8 set.
  if (layer < 0 || layer > 31 || !(layerMask & (1u << layer)) || !IsStatic(collider)) return;
  PhysicsPose pose;
  const ColliderShape shape = collider.PlacedShape(pose);
  AddShape(shape, pose.position, pose.rotation.Normalized());
}

int NavGeometry::AddVertex(const Vector3& v) {
  vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
  // Index of the vertex just added: with nine floats stored it is 9 / 3 - 1 = 2.
  return static_cast<int>(vertices_.size() / 3 - 1);
}

void NavGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
  // Tested before anything is stored, so a bad corner drops the whole triangle and leaves no stray
  // vertices.
  if (!Finite(a) || !Finite(b) || !Finite(c)) return;
  // A braced list is evaluated left to right, so the corners are stored in the order given and the
  // winding survives.
  indices_.insert(indices_.end(), {AddVertex(a), AddVertex(b), AddVertex(c)});
}

void NavGeometry::AddShape(const ColliderShape& shape, const Vector3& position,
                           const Quaternion& rotation) {
  const Vector3 centre = position + rotation * shape.centre;
  switch (shape.kind) {
    case ShapeKind::Box: {
      const Vector3 h = shape.size * 0.5f;
      std::array<Vector3, 8> c;
      // Bits 0, 1 and 2 of i pick the positive side in x, y and z: corner 5 is +x, -y, +z.
      for (int i = 0; i < 8; ++i)
        c[i] = centre +
               rotation * Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
      // Each face as four corners in order round its rim, turned so its front faces out.
      constexpr std::array<std::array<int, 4>, 6> faces{
          {{2, 3, 7, 6}, {0, 4, 5, 1}, {1, 5, 7, 3}, {0, 2, 6, 4}, {4, 6, 7, 5}, {0, 1, 3, 2}}};
      // A face whose cross product points inwards is reversed by swapping its second and fourth
      // corners. The top starts as 2, 3, 7, 6, which points down, and becomes 2, 6, 7, 3. Testing
      // against the real corners also keeps the faces right when a negative size mirrors the box.
      for (auto f : faces) {
        const Vector3 out = (c[f[0]] + c[f[2]]) * 0.5f - centre;
        if (Vector3::Dot(Vector3::Cross(c[f[1]] - c[f[0]], c[f[2]] - c[f[0]]), out) < 0.0f)
          std::swap(f[1], f[3]);
        AddTriangle(c[f[0]], c[f[1]], c[f[2]]);
        AddTriangle(c[f[0]], c[f[2]], c[f[3]]);
      }
      break;
    }
    case ShapeKind::Sphere:
      AddPrism(centre, rotation, shape.radius, 2.0f * shape.radius);
      break;
    // A capsule is at least as tall as its two round ends: height 0.5 with radius 0.4 gives a
    // prism 0.8 tall.
    case ShapeKind::Capsule:
      AddPrism(centre, rotation, shape.radius, std::max(shape.height, 2.0f * shape.radius));
      break;
    case ShapeKind::Mesh: {
      if (!shape.mesh) break;
      const auto& v = shape.mesh->vertices;
      const auto& idx = shape.mesh->indices;
      // Leftover indices that do not make a full triangle are ignored: seven indices give two
      // triangles.
      for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
        // Mesh vertices are placed from the pose alone; shape.centre is not added to them.
        const auto place = [&](uint32_t k) { return position + rotation * v[k]; };
        AddTriangle(place(idx[i]), place(idx[i + 1]), place(idx[i + 2]));
      }
      break;
    }
  }
}

void NavGeometry::AddBox(const Vector3& centre, const Vector3& size) {
  AddShape(ColliderShape::Box({}, size), centre, Quaternion::Identity());
}

// A radius of 0.5 puts the eight corners about 0.541 from the axis, which runs along the shape's
// local y.
void NavGeometry::AddPrism(const Vector3& centre, const Quaternion& rotation, float radius,
                           float height) {
  // The polygon's edges touch the circle, so the prism holds the round shape whole.
  const float r = radius / std::cos(std::numbers::pi_v<float> / kPrismSides);
  const float h = height * 0.5f;
  std::array<Vector3, kPrismSides> top, bottom;
  for (int i = 0; i < kPrismSides; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kPrismSides;
    const Vector3 rim{r * std::cos(a), 0.0f, r * std::sin(a)};
    top[i] = centre + rotation * (rim + Vector3{0, h, 0});
    bottom[i] = centre + rotation * (rim - Vector3{0, h, 0});
  }
  const Vector3 topCentre = centre + rotation * Vector3{0, h, 0};
  const Vector3 bottomCentre = centre - rotation * Vector3{0, h, 0};
  for (int i = 0; i < kPrismSides; ++i) {
    // The last side wraps round to corner 0 (8 % 8). Four triangles a side make 32 for the prism.
    const int j = (i + 1) % kPrismSides;
    // The rim runs counter-clockwise seen from above, so these run clockwise seen from outside.
    AddTriangle(topCentre, top[j], top[i]);
    AddTriangle(bottomCentre, bottom[i], bottom[j]);
    AddTriangle(bottom[i], top[i], top[j]);
    AddTriangle(bottom[i], top[j], bottom[j]);
  }
}

}  // namespace eng
