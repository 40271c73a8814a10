#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterSettings.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/PhysicsHandle.h"

namespace eng {
namespace detail { struct PhysicsState; }

// Character controllers: upright capsules moved by sweeps, not by forces. A move slides along
// what it meets, climbs ledges up to the step offset, treats ground steeper than the slope limit
// as a wall and never passes through colliders. The capsule is also a collider of its own (on
// the settings' layer), so rays and triggers see it; its own sweeps never do.
class CharacterSet {
 public:
  explicit CharacterSet(detail::PhysicsState& state) : state_(state) {}
  CharacterSet(const CharacterSet&) = delete;
  CharacterSet& operator=(const CharacterSet&) = delete;

  // Lifetime; position is the owner's world position (the capsule sits at position + centre).
  CharacterHandle Create(const CharacterSettings& settings, const Vector3& position);
  void Destroy(CharacterHandle character);
  bool IsAlive(CharacterHandle character) const;
  ColliderHandle Collider(CharacterHandle character) const;

  // Settings and placement. SetPosition teleports without collision.
  CharacterSettings Settings(CharacterHandle character) const;
  void SetSettings(CharacterHandle character, const CharacterSettings& settings);
  Vector3 Position(CharacterHandle character) const;
  void SetPosition(CharacterHandle character, const Vector3& position);

  // Moving. deltaTime is the frame's, used only for Velocity. A disabled controller does not
  // move, is not grounded and has no velocity; its capsule leaves the world.
  CollisionFlags Move(CharacterHandle character, const Vector3& displacement, float deltaTime);
  CollisionFlags Flags(CharacterHandle character) const;   // of the last move
  bool IsGrounded(CharacterHandle character) const;        // Below on the last move
  Vector3 Velocity(CharacterHandle character) const;       // actual displacement / deltaTime
  void SetEnabled(CharacterHandle character, bool enabled);
  bool IsEnabled(CharacterHandle character) const;

 private:
  detail::PhysicsState& state_;
};

}  // namespace eng
