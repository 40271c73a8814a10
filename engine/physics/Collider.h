#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/detail/ObjectPose.h"

namespace eng {

class CharacterSet;
class PhysicsScene;
class Rigidbody;

// Base of the components that put a shape into the world's physics (see InstallPhysics).
//
// Placement: the shape sits in its object's frame and follows the object's world position and
// rotation. Scale: the object's lossy scale (the product of the local scales up the parent
// chain, taken along the collider's own axes; the skew a rotated, unevenly scaled parent would
// add is dropped) multiplies the shape's sizes and centre; negative scales count as positive.
// A collider without a rigid body follows its object: moved transforms, scales and layers are
// pushed before every physics step and every query, so colliders on animated bones follow the
// bones. Below a rigid body or character controller (on its object or under it) a collider
// that the body does not ride on follows as a kinematic part: it pushes dynamic bodies, meets
// triggers and never touches the rest of that body (one collider group). The layer is the
// object's; the tag is read from the object when a query reports it.
//
// Lifetime: enabled on an active object, the collider is in the physics world; disabled or
// deactivated, it is out of it (no contacts, queries or trigger events) until enabled again;
// destroyed, it leaves the world when the destroy takes effect.
class Collider : public Component {
 public:
  // --- settings
  bool IsTrigger() const { return isTrigger_; }
  // A trigger reports overlaps to TriggerListeners; nothing collides with it, queries skip it.
  void SetTrigger(bool trigger);

  // --- state
  bool InPhysics() const { return handle_.IsSet() && inWorld_; }
  ColliderHandle PhysicsHandle() const { return handle_; }  // unset until first enabled
  // The rigid body this collider moves with: on its object or the nearest above it.
  Rigidbody* AttachedRigidbody() const;

  // --- geometry
  // The shape as the physics world takes it (sizes scaled by the object's lossy scale, in the
  // object's frame) and where the object stands now: navigation builds its floors from these.
  ColliderShape PlacedShape(PhysicsPose& pose) const;

 protected:
  template <class S>
  static void DescribeCollider(S& s) {
    s.Field("isTrigger", &Collider::isTrigger_);
  }

  // The shape in the object's frame with the object's lossy scale applied.
  virtual ColliderShape ScaledShape(const Vector3& scale) const = 0;
  // Subclasses call this after a field of their shape changed.
  void ShapeChanged();
  // A scaled size for the shape: finite (else logged, naming the field, and 1), made positive
  // and raised to a small minimum so flat boxes stay usable.
  float Extent(float value, const char* field) const;
  // A scaled offset: finite, else logged and zero.
  Vector3 Offset(const Vector3& value, const char* field) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override;

  // How the collider lives in the physics world. The character controller's capsule lives in
  // the character set and replaces these.
  virtual void EnterPhysics(PhysicsScene& scene);
  virtual void LeavePhysics(PhysicsScene& scene, bool remove);
  // Pushes a moved transform (pose: the object's now), a new scale or layer.
  virtual void SyncPhysics(PhysicsScene& scene, const detail::ObjectPose& pose);
  virtual void RefreshGroup(PhysicsScene& scene);
  // Gives a collider below a body owner its kinematic part body, or takes it away.
  void RefreshPart(PhysicsScene& scene);
  virtual bool CanCarryBody() const { return true; }
  virtual bool CanBeTrigger() const { return true; }

  // Physics state (not content): reset when the component is made, kept while it lives.
  PhysicsScene* scene_ = nullptr;   // set on first enable; the scene outlives its components
  ColliderHandle handle_;           // in the scene's physics world
  bool inWorld_ = false;            // enabled there
  detail::ObjectPose pushed_;       // placement and scale last handed over
  int pushedLayer_ = 0;
  uint64_t group_ = 0;              // key of the body owner above, or 0

 private:
  friend class PhysicsScene;
  friend class Rigidbody;

  bool isTrigger_ = false;
  bool tracked_ = false;            // listed by the scene for syncs
  Handle<Rigidbody> body_;          // the rigid body riding on this collider, if any
  BodyHandle part_;                 // kinematic body while it is a part of a body owner above
};

}  // namespace eng
