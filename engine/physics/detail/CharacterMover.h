#pragma once
#include <optional>

#include <LinearMath/btVector3.h>

#include "engine/math/Vector3.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/detail/CharacterRecord.h"
#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/physics/detail/QueryFilter.h"

namespace eng::detail {

// One move of a character's capsule, in three sweeps: up by the step offset (plus any upward
// part of the move), across with sliding, then down by what went up (plus any downward part).
// A climb that does not land on walkable ground within the step offset of where the capsule
// stood (steeper than the slope limit, or the edge of a ledge too high) is taken back and the
// move is redone without the step. Works on capsule centres; the caller converts to and from owner positions.
class CharacterMover {
 public:
  CharacterMover(PhysicsState& state, const CharacterRecord& character, const ColliderRecord& capsule);

  // Moves the capsule centre by displacement; returns the centre reached and the flags.
  CollisionFlags Move(btVector3& centre, const Vector3& displacement);

 private:
  enum class Pass { Up, Side, Down };
  struct Hit {
    btVector3 point;
    btVector3 normal;
    btScalar travel;  // how far along the sweep the capsule may go, keeping the skin
  };
  struct Outcome {
    btVector3 centre;
    CollisionFlags flags = CollisionFlags::None;
    bool landed = false;        // the down pass stopped on walkable ground
  };

  Outcome RunPasses(const btVector3& start, const btVector3& across, btScalar rise, btScalar step) const;
  // highestGround: the down pass lands only on contacts up to this height.
  btVector3 Slide(btVector3 centre, btVector3 delta, Pass pass, btScalar highestGround, Outcome& outcome) const;
  std::optional<Hit> Sweep(const btVector3& from, const btVector3& delta) const;
  btVector3 SurfaceNormal(const Hit& hit, const btVector3& centre) const;
  bool OnFace(const Hit& hit) const;
  bool Walkable(const btVector3& normal) const;
  std::optional<Hit> GroundBelow(const btVector3& centre) const;
  void Depenetrate(btVector3& centre) const;

  PhysicsState& state_;
  const CharacterRecord& character_;
  QueryFilter filter_;
  btScalar skin_;
  btScalar minWalkableY_;
};

}  // namespace eng::detail
