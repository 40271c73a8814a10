#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterSettings.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandle.h"

namespace eng {

// An upright capsule moved by Move, not by forces: it slides along walls, climbs steps up to
// stepOffset, treats ground steeper than slopeLimit as a wall and never passes through
// colliders (see CharacterSet). It is also a collider (on its object's layer), so rays and
// triggers see it; colliders on objects below it never block it.
//
// The capsule stands at the object's position + centre, upright whatever the rotation; the
// object's lossy scale multiplies the centre, the height (by Y) and the radius (by the larger
// of X and Z). Moving the object's transform teleports the capsule.
// Disabled (or deactivated): Move does nothing, the controller is not grounded and has no
// velocity, and the capsule leaves the world.
class CharacterController : public Collider {
 public:
  // --- settings (apply at once)
  float Height() const { return height_; }            // tip to tip, at least 2 x radius
  void SetHeight(float height);
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  const Vector3& Centre() const { return centre_; }   // capsule middle above the object's position
  void SetCentre(const Vector3& centre);
  float StepOffset() const { return stepOffset_; }    // highest ledge climbed while walking
  void SetStepOffset(float stepOffset);
  float SlopeLimit() const { return slopeLimit_; }    // degrees
  void SetSlopeLimit(float degrees);
  float SkinWidth() const { return skinWidth_; }      // gap kept to everything touched
  void SetSkinWidth(float skinWidth);

  // --- moving
  // Moves by displacement (world units, this frame) and places the object where the capsule
  // ends; returns the sides that touched something.
  CollisionFlags Move(const Vector3& displacement);
  CollisionFlags Flags() const;      // of the last move
  bool IsGrounded() const;           // Below on the last move
  Vector3 Velocity() const;          // the last move's actual displacement / its frame time
  CharacterHandle PhysicsCharacter() const { return character_; }

  template <class S>
  static void Describe(S& s) {
    s.Field("height", &CharacterController::height_).Field("radius", &CharacterController::radius_);
    s.Field("centre", &CharacterController::centre_).Field("stepOffset", &CharacterController::stepOffset_);
    s.Field("slopeLimit", &CharacterController::slopeLimit_).Field("skinWidth", &CharacterController::skinWidth_);
  }

 protected:
  ColliderShape ScaledShape(const Vector3& scale) const override;
  void EnterPhysics(PhysicsScene& scene) override;
  void LeavePhysics(PhysicsScene& scene, bool remove) override;
  void SyncPhysics(PhysicsScene& scene, const detail::ObjectPose& pose) override;
  // Its group is its own object's, for life.
  void RefreshGroup(PhysicsScene&) override {}
  bool CanCarryBody() const override { return false; }
  bool CanBeTrigger() const override { return false; }

 private:
  CharacterSettings SettingsFor(const Vector3& scale) const;
  void SettingsChanged();
  CharacterSet* Characters() const;

  float height_ = 2.0f;
  float radius_ = 0.5f;
  Vector3 centre_;
  float stepOffset_ = 0.3f;
  float slopeLimit_ = 45.0f;
  float skinWidth_ = 0.08f;

  CharacterHandle character_;   // in the scene's character set
};

}  // namespace eng
