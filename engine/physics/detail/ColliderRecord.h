#pragma once
#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/detail/BodyData.h"
#include "engine/physics/detail/MeshData.h"
#include "engine/physics/detail/MotionKind.h"

namespace eng::detail {

// One collider and its library objects. The library body's frame is the owner's pose moved to
// the centre of mass (the owner's origin when there is no body); the shape sits in it at
// shapeOffset.
struct ColliderRecord {
  ColliderHandle handle;
  ColliderShape shape;
  PhysicsPose pose;            // owner pose as last set; dynamic bodies read theirs back
  int layer = 0;
  bool trigger = false;
  bool enabled = true;
  uint64_t userValue = 0;
  uint64_t group = 0;          // 0: none; colliders of one group ignore each other
  MotionKind kind = MotionKind::Static;
  bool meshValid = true;       // false: the mesh was rejected and the shape is empty
  std::unique_ptr<BodyData> body;
  CharacterHandle character;   // set for a character controller's capsule

  std::unique_ptr<MeshData> mesh;
  std::unique_ptr<btCollisionShape> baseShape;
  std::unique_ptr<btCompoundShape> compound;  // wraps baseShape when it is off-centre
  btVector3 shapeOffset{0, 0, 0};
  std::unique_ptr<btRigidBody> object;
  bool inWorld = false;

  btCollisionShape* ActiveShape() const {
    return compound ? static_cast<btCollisionShape*>(compound.get()) : baseShape.get();
  }
  Vector3 MassCentre() const { return body ? body->centreOfMass : Vector3{}; }
};

inline ColliderRecord* RecordOf(const btCollisionObject* object) {
  return object ? static_cast<ColliderRecord*>(object->getUserPointer()) : nullptr;
}

}  // namespace eng::detail
