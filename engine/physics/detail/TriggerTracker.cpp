/*
 * Derives trigger enter and exit events by comparing the pairs touching now with those kept from
 * the previous Collect. Events pile up in pending_ over any number of steps until Take hands them
 * over and leaves the list empty.
 */
#include "engine/physics/detail/TriggerTracker.h"

#include <algorithm>
#include <iterator>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/detail/ColliderRecord.h"

namespace eng::detail {
namespace {

// Contact points a hair apart still count as touching: a body resting on a trigger is in it.
constexpr btScalar kTouchSlop = 1e-3f;

// A manifold can exist while the shapes are still apart, so the distance of its points decides.
bool Touching(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getDistance() < kTouchSlop) return true;
  }
  return false;
}

}  // namespace

void TriggerTracker::Collect(btCollisionDispatcher& dispatcher) {
  std::vector<Pair> now;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const ColliderRecord* a = RecordOf(manifold.getBody0());
    const ColliderRecord* b = RecordOf(manifold.getBody1());
    if (!a || !b || (!a->trigger && !b->trigger) || !Touching(manifold)) continue;
    // Two overlapping triggers give two pairs, one from each side.
    if (a->trigger) now.push_back({a->handle, b->handle, a->userValue, b->userValue});
    if (b->trigger) now.push_back({b->handle, a->handle, b->userValue, a->userValue});
  }
  // set_difference needs both lists sorted, and inside_ inherits this order for the next step.
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());

  std::vector<Pair> left;
  std::vector<Pair> entered;
  std::set_difference(inside_.begin(), inside_.end(), now.begin(), now.end(), std::back_inserter(left));
  std::set_difference(now.begin(), now.end(), inside_.begin(), inside_.end(), std::back_inserter(entered));
  // Exits use the values stored in the pair, so no collider record is looked up for one that has
  // gone.
  for (const Pair& p : left) pending_.push_back({TriggerPhase::Exit, p.trigger, p.other, p.triggerValue, p.otherValue});
  for (const Pair& p : entered) pending_.push_back({TriggerPhase::Enter, p.trigger, p.other, p.triggerValue, p.otherValue});
  inside_ = std::move(now);
}

std::vector<TriggerEvent> TriggerTracker::Take() {
  std::vector<TriggerEvent> out;
  out.swap(pending_);
  return out;
}

}  // namespace eng::detail
