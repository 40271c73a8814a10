/*
 * Steps a Bullet world held in PhysicsState and answers ray and sphere queries on it. Rays first
 * pass through SpanOf, which turns origin, direction and distance into a finite segment; Bullet
 * reports fractions along that segment, and MakeHit turns them back into points and distances.
 * Sphere queries test a temporary probe object instead. Result lists are sorted before they are
 * returned, so their order does not hang on addresses or on Bullet's traversal.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/physics/detail/AllRaysCallback.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ClosestRayCallback.h"
#include "engine/physics/detail/ContactCollector.h"
#include "engine/physics/detail/PhysicsState.h"

namespace eng {
namespace {

// A ray's end points, or nothing when the ray is unusable (logged) or empty.
struct RaySpan {
  btVector3 from;
  btVector3 to;
  float length;
};

std::optional<RaySpan> SpanOf(const Vector3& origin, const Vector3& direction, float maxDistance, const char* caller) {
  // Messages are built only on failure: rays are cast by the thousand.
  if (!detail::IsFinite(origin) || !detail::IsFinite(direction)) {
    Log::Error(caller, ": ray is not finite");
    return std::nullopt;
  }
  const float norm = direction.Length();
  if (norm <= 1e-12f) {
    Log::Error(caller, ": ray direction is zero");
    return std::nullopt;
  }
  // The default infinite distance becomes 100000 here. A NaN distance survives std::min, and the
  // negated test below then refuses it along with zero and negative ones.
  const float length = std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
  if (!(length > 0.0f)) return std::nullopt;
  // Dividing by the norm takes the direction's own length out: (0, 0, 2) with length 10 is scaled
  // by 5 and ends 10 units away.
  const Vector3 end = origin + direction * (length / norm);
  return RaySpan{detail::ToBt(origin), detail::ToBt(end), length};
}

RaycastHit MakeHit(const detail::ColliderRecord& record, const btVector3& from, const btVector3& to, btScalar fraction,
                   const btVector3& normal, float length) {
  RaycastHit hit;
  hit.point = detail::FromBt(from.lerp(to, fraction));
  hit.normal = detail::FromBt(normal.length2() > 0 ? normal.normalized() : normal);
  // The fraction runs along the clamped span, so 0.25 of a span of 10 is a distance of 2.5.
  hit.distance = fraction * length;
  hit.collider = record.handle;
  hit.userValue = record.userValue;
  return hit;
}

}  // namespace

// state_ is declared first and so built first, because the four sets are constructed from it; for
// the same reason it is destroyed last.
PhysicsWorld::PhysicsWorld()
    : state_(std::make_unique<detail::PhysicsState>()),
      colliders_(*state_),
      bodies_(*state_),
      characters_(*state_),
      wheels_(*state_) {}

// Defined here because unique_ptr needs the full PhysicsState type to delete it, and the header
// merely declares it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float fixedDt) {
  // Written as a negated comparison so that NaN is turned away too.
  if (!(fixedDt > 0.0f) || !detail::IsFinite(fixedDt)) return;
  state_->Step(fixedDt);
}

uint64_t PhysicsWorld::StepCount() const { return state_->stepCount; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  if (!Ensure(detail::IsFinite(gravity), "PhysicsWorld::SetGravity: gravity is not finite")) return;
  state_->gravity = gravity;
  state_->world->setGravity(detail::ToBt(gravity));
}

Vector3 PhysicsWorld::Gravity() const { return state_->gravity; }

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                uint32_t layerMask) const {
  const std::optional<RaySpan> span = SpanOf(origin, direction, maxDistance, "PhysicsWorld::Raycast");
  if (!span) return std::nullopt;
  detail::ClosestRayCallback callback(span->from, span->to, detail::QueryFilter{layerMask});
  state_->world->rayTest(span->from, span->to, callback);
  if (!callback.hasHit()) return std::nullopt;
  return MakeHit(*detail::RecordOf(callback.m_collisionObject), span->from, span->to, callback.m_closestHitFraction,
                 callback.m_hitNormalWorld, span->length);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 uint32_t layerMask) const {
  const std::optional<RaySpan> span = SpanOf(origin, direction, maxDistance, "PhysicsWorld::RaycastAll");
  if (!span) return {};
  detail::AllRaysCallback callback(span->from, detail::QueryFilter{layerMask});
  state_->world->rayTest(span->from, span->to, callback);
  // A mesh may be crossed several times: keep each collider's nearest hit.
  std::map<const btCollisionObject*, const detail::AllRaysCallback::Hit*> nearest;
  for (const detail::AllRaysCallback::Hit& hit : callback.hits) {
    // The map points into callback.hits, which no longer changes. For one object hit at fractions
    // 0.6 and 0.2, the first is stored and then replaced by the second.
    auto [it, fresh] = nearest.try_emplace(hit.object, &hit);
    if (!fresh && hit.fraction < it->second->fraction) it->second = &hit;
  }
  std::vector<RaycastHit> hits;
  hits.reserve(nearest.size());
  for (const auto& [object, hit] : nearest) {
    hits.push_back(MakeHit(*detail::RecordOf(object), span->from, span->to, hit->fraction, hit->normal, span->length));
  }
  // The map is ordered by object address, which can differ from run to run; sorting by distance,
  // with the handle to settle ties, gives a repeatable order.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
  });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Linecast(const Vector3& from, const Vector3& to, uint32_t layerMask) const {
  const Vector3 delta = to - from;
  const float length = delta.Length();
  // Two equal points count as a plain miss; passed on, they would make Raycast log a zero
  // direction.
  if (length <= 1e-12f) return std::nullopt;
  return Raycast(from, delta, length, layerMask);
}

std::vector<ColliderHandle> PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, uint32_t layerMask) const {
  if (!Ensure(detail::IsFinite(centre) && detail::IsFinite(radius), "PhysicsWorld::OverlapSphere: input is not finite"))
    return {};
  if (!(radius > 0.0f)) return {};
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::ToBt(centre)));
  detail::ContactCollector collector(&probe, detail::QueryFilter{layerMask});
  state_->world->contactTest(&probe, collector);
  std::vector<ColliderHandle> found;
  for (const detail::ContactCollector::Contact& contact : collector.contacts) {
    found.push_back(detail::RecordOf(contact.other)->handle);
  }
  // std::unique removes neighbouring repeats, so equal handles must be brought together first: 7,
  // 3, 7 sorts to 3, 7, 7 and ends as 3, 7.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<TriggerEvent> PhysicsWorld::TakeTriggerEvents() { return state_->triggers.Take(); }

}  // namespace eng
