#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/BodySet.h"
#include "engine/physics/CharacterSet.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerEvent.h"
#include "engine/physics/WheelSet.h"

namespace eng {
namespace detail { struct PhysicsState; }

// The physics of one scene world. The caller runs it in fixed steps; the same calls in the
// same order give the same results, run after run.
//
// Queries skip triggers and disabled colliders. A ray never reports a collider whose solid
// contains the ray's origin: a ray fired from inside a box, sphere or capsule passes out of it
// unseen (an origin within 0.1 mm of the surface counts as outside). Mesh colliders have no
// inside; they are one-sided instead: rays hit the front faces of their triangles only, so a
// ray from inside a closed mesh passes out unseen too. Box edges are rounded by a collision
// margin of up to 4 cm, which rays see.
class PhysicsWorld {
 public:
  static constexpr float kDefaultFixedStep = 0.02f;   // seconds
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr float kMaxRayDistance = 100000.0f;  // longer rays are cut to this

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The parts of the world.
  ColliderSet& Colliders() { return colliders_; }
  const ColliderSet& Colliders() const { return colliders_; }
  BodySet& Bodies() { return bodies_; }
  const BodySet& Bodies() const { return bodies_; }
  CharacterSet& Characters() { return characters_; }
  const CharacterSet& Characters() const { return characters_; }
  WheelSet& Wheels() { return wheels_; }
  const WheelSet& Wheels() const { return wheels_; }

  // Simulation: one step of fixedDt seconds (0 or less does nothing).
  void Step(float fixedDt = kDefaultFixedStep);
  uint64_t StepCount() const;
  void SetGravity(const Vector3& gravity);  // units/s², default (0, -9.81, 0)
  Vector3 Gravity() const;

  // Ray queries; direction need not be unit length.
  std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                    float maxDistance = kInfinity,
                                    uint32_t layerMask = physics_layers::kDefaultRaycast) const;
  // Every collider on the ray once (its nearest hit), nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                     float maxDistance = kInfinity,
                                     uint32_t layerMask = physics_layers::kDefaultRaycast) const;
  std::optional<RaycastHit> Linecast(const Vector3& from, const Vector3& to,
                                     uint32_t layerMask = physics_layers::kDefaultRaycast) const;
  // Colliders touching the sphere, each once, in creation-slot order.
  std::vector<ColliderHandle> OverlapSphere(const Vector3& centre, float radius,
                                            uint32_t layerMask = physics_layers::kAll) const;

  // Trigger enter and exit events found by the steps since the last call, in step order.
  std::vector<TriggerEvent> TakeTriggerEvents();

 private:
  friend class PhysicsBaseline;
  std::unique_ptr<detail::PhysicsState> state_;
  ColliderSet colliders_;
  BodySet bodies_;
  CharacterSet characters_;
  WheelSet wheels_;
};

}  // namespace eng
