#include "engine/physics/detail/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ClosestRayCallback.h"
#include "engine/physics/detail/ContactCollector.h"
#include "engine/physics/detail/SweepCallback.h"

namespace eng::detail {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr btScalar kMinMove = 1e-5f;
// Overlaps shallower than this are left alone: the skin absorbs them.
constexpr btScalar kMinPenetration = 1e-3f;
// Backing off along a grazing sweep is capped, or sliding along walls would stall.
constexpr btScalar kMinApproach = 0.25f;
// Normals facing down more than this in a sideways sweep are ceilings.
constexpr btScalar kCeilingY = -0.3f;
// How far below the skin a standing capsule still finds its ground.
constexpr btScalar kGroundTolerance = 0.02f;
// The surface probe: from this far above a contact, this far out from the capsule.
constexpr btScalar kProbeLift = 0.05f;
constexpr btScalar kProbeReach = 0.02f;

const btVector3 kUp(0, 1, 0);

btTransform At(const btVector3& p) { return btTransform(btQuaternion::getIdentity(), p); }

}  // namespace

CharacterMover::CharacterMover(PhysicsState& state, const CharacterRecord& character, const ColliderRecord& capsule)
    : state_(state),
      character_(character),
      filter_{character.settings.collisionMask, capsule.object.get(), capsule.group},
      skin_(character.settings.skinWidth),
      minWalkableY_(std::cos(std::clamp(character.settings.slopeLimit, 0.0f, 90.0f) * math::kDeg2Rad) - 1e-4f) {}

CollisionFlags CharacterMover::Move(btVector3& centre, const Vector3& displacement) {
  Depenetrate(centre);
  const btVector3 start = centre;
  const btVector3 across(displacement.x, 0, displacement.z);
  const btScalar rise = displacement.y;
  const bool stepping = character_.settings.stepOffset > 0 && across.length() > kMinMove && rise <= 0;

  Outcome outcome = RunPasses(start, across, rise, stepping ? character_.settings.stepOffset : 0);
  const bool climbed = outcome.centre.y() > start.y() + kMinMove;
  if (stepping && climbed && !outcome.landed) outcome = RunPasses(start, across, rise, 0);

  // Resting on the ground with nothing pushing down is still standing on it; settle onto it so
  // the gap under a standing capsule is always the skin.
  if (!HasAny(outcome.flags, CollisionFlags::Below) && rise <= 0) {
    if (const std::optional<Hit> ground = GroundBelow(outcome.centre)) {
      outcome.flags |= CollisionFlags::Below;
      outcome.centre -= kUp * ground->travel;
    }
  }
  centre = outcome.centre;
  return outcome.flags;
}

CharacterMover::Outcome CharacterMover::RunPasses(const btVector3& start, const btVector3& across, btScalar rise,
                                                  btScalar step) const {
  Outcome outcome;
  btVector3 centre = start;
  const btScalar up = std::max<btScalar>(rise, 0) + step;
  btScalar raised = 0;
  if (up > kMinMove) {
    const std::optional<Hit> hit = Sweep(centre, kUp * up);
    raised = hit ? hit->travel : up;
    centre += kUp * raised;
    if (hit && rise > 0) outcome.flags |= CollisionFlags::Above;
  }
  // Ground level under the capsule at the start: its bottom less the skin.
  const btScalar halfHeight = character_.settings.height * 0.5f;
  const btScalar highestGround = start.y() - halfHeight - skin_ + step + kMinPenetration;
  centre = Slide(centre, across, Pass::Side, highestGround, outcome);
  const btScalar down = (rise > 0 ? 0 : raised) + std::max<btScalar>(-rise, 0);
  if (down > kMinMove) centre = Slide(centre, -kUp * down, Pass::Down, highestGround, outcome);
  outcome.centre = centre;
  return outcome;
}

btVector3 CharacterMover::Slide(btVector3 centre, btVector3 delta, Pass pass, btScalar highestGround,
                                Outcome& outcome) const {
  btVector3 previousNormal(0, 0, 0);
  for (int i = 0; i < kSlideIterations && delta.length() > kMinMove; ++i) {
    const std::optional<Hit> hit = Sweep(centre, delta);
    if (!hit) {
      centre += delta;
      break;
    }
    const btVector3 direction = delta.normalized();
    centre += direction * hit->travel;
    btVector3 normal = hit->normal;
    // Sideways, only a walkable face is slid up. An edge (the rounded capsule meets it with a
    // slanted normal) or ground too steep to walk is a wall: slide along it, never up it.
    const bool climbable = pass == Pass::Side && Walkable(normal) && OnFace(*hit);
    if (pass == Pass::Down) {
      outcome.flags |= CollisionFlags::Below;
      if (hit->point.y() <= highestGround && Walkable(SurfaceNormal(*hit, centre))) {
        outcome.landed = true;
        break;
      }
    } else if (climbable) {
      outcome.flags |= CollisionFlags::Below;
    } else if (normal.y() < kCeilingY) {
      outcome.flags |= CollisionFlags::Above;
    } else {
      outcome.flags |= CollisionFlags::Sides;
    }
    if (pass == Pass::Side && !climbable) {
      btVector3 flat(normal.x(), 0, normal.z());
      if (flat.length2() > 1e-8f) normal = flat.normalized();
    }
    const btVector3 left = delta - direction * hit->travel;
    delta = left - normal * left.dot(normal);
    // In a crease between two surfaces, run along the crease instead of back into the first.
    if (i > 0 && delta.dot(previousNormal) < 0) {
      btVector3 crease = previousNormal.cross(normal);
      if (crease.length2() > 1e-8f) {
        crease.normalize();
        delta = crease * delta.dot(crease);
      } else {
        delta.setZero();
      }
    }
    previousNormal = normal;
  }
  return centre;
}

std::optional<CharacterMover::Hit> CharacterMover::Sweep(const btVector3& from, const btVector3& delta) const {
  const btScalar length = delta.length();
  if (length <= kMinMove) return std::nullopt;
  const btVector3 direction = delta / length;
  // The sweep reaches a skin further than the move, so a free move never ends inside the skin
  // of what lies ahead: every stop keeps the same gap.
  const btScalar reach = length + skin_;
  SweepCallback callback(filter_, direction);
  state_.world->convexSweepTest(character_.sweepShape.get(), At(from), At(from + direction * reach), callback, 0);
  if (!callback.object) return std::nullopt;
  const btScalar approach = std::max(kMinApproach, -direction.dot(callback.normal));
  const btScalar travel = std::clamp<btScalar>(callback.m_closestHitFraction * reach - skin_ / approach, 0, length);
  return Hit{callback.point, callback.normal, travel};
}

btVector3 CharacterMover::SurfaceNormal(const Hit& hit, const btVector3& centre) const {
  // A capsule resting on an edge touches it with a slanted normal; the surface the edge belongs
  // to is found by a short ray just beyond the contact.
  btVector3 out = hit.point - centre;
  out.setY(0);
  out = out.length2() > 1e-8f ? out.normalized() * kProbeReach : btVector3(0, 0, 0);
  const btVector3 from = hit.point + out + kUp * kProbeLift;
  const btVector3 to = from - kUp * (2 * kProbeLift);
  ClosestRayCallback ray(from, to, filter_);
  state_.world->rayTest(from, to, ray);
  if (ray.hasHit() && ray.m_hitNormalWorld.y() > 0) return ray.m_hitNormalWorld.normalized();
  return hit.normal;
}

bool CharacterMover::OnFace(const Hit& hit) const {
  // A ray back along the contact normal meets a face with that same normal; at an edge it
  // meets one of the edge's faces instead.
  constexpr btScalar kSameFace = 0.99f;
  const btVector3 from = hit.point + hit.normal * kProbeLift;
  const btVector3 to = hit.point - hit.normal * kProbeLift;
  ClosestRayCallback ray(from, to, filter_);
  state_.world->rayTest(from, to, ray);
  return ray.hasHit() && ray.m_hitNormalWorld.normalized().dot(hit.normal) > kSameFace;
}

bool CharacterMover::Walkable(const btVector3& normal) const { return normal.y() >= minWalkableY_; }

std::optional<CharacterMover::Hit> CharacterMover::GroundBelow(const btVector3& centre) const {
  std::optional<Hit> hit = Sweep(centre, -kUp * kGroundTolerance);
  if (!hit || hit->normal.y() <= 0) return std::nullopt;
  return hit;
}

void CharacterMover::Depenetrate(btVector3& centre) const {
  btCollisionObject probe;
  probe.setCollisionShape(character_.sweepShape.get());
  for (int i = 0; i < kDepenetrationIterations; ++i) {
    probe.setWorldTransform(At(centre));
    ContactCollector contacts(&probe, filter_);
    state_.world->contactTest(&probe, contacts);
    const ContactCollector::Contact* deepest = nullptr;
    for (const ContactCollector::Contact& c : contacts.contacts) {
      if (!deepest || c.depth > deepest->depth) deepest = &c;
    }
    if (!deepest || deepest->depth < kMinPenetration) return;
    centre += deepest->push;
  }
}

}  // namespace eng::detail
