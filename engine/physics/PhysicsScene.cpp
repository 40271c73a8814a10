/*
 * Joins scene components to a native physics world by means of handle lists and 64-bit keys. A key
 * enters the native world as a collider's user value or group, and comes back out of a hit or
 * trigger event to be resolved into an object again. In a step, poses flow in from the components,
 * the native world advances, body poses flow out, and listeners hear of triggers last. Queries
 * make the same inward pass before they ask the native world. Components can die between these
 * stages, so handles and keys are tested for null before use.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/PoseCache.h"

namespace eng {
namespace {

// Calls fn on every live entry, dropping the dead ones (destroyed components) first. By index:
// an entry may join while the list is walked.
template <class T, class Fn>
void ForEachLive(std::vector<Handle<T>>& list, Fn&& fn) {
  std::erase_if(list, [](const Handle<T>& h) { return !h; });
  // The size is read again on each turn, so an entry added by fn is visited in this same pass.
  // Growth may move the handles, but item points at the component itself; an entry that dies
  // mid-walk is passed over here and erased by the next call.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (T* item = list[i].Get()) fn(*item);
}

bool OwnsBody(const Component& c) {
  return (dynamic_cast<const Rigidbody*>(&c) || dynamic_cast<const CharacterController*>(&c)) && c.IsActiveAndEnabled();
}

}  // namespace

// ---------------------------------------------------------------- identity

uint64_t PhysicsScene::KeyOf(const Object& object) {
  const HandleTable::Id id = object.HandleId();
  // Index in the high half, generation in the low: index 5 with generation 3 gives
  // 0x0000000500000003. The cast comes before the shift because shifting a 32-bit value by 32 is
  // undefined.
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

Object* PhysicsScene::FromKey(uint64_t key) {
  if (key == 0) return nullptr;
  return HandleTable::Resolve({static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key & 0xFFFFFFFFu)});
}

Collider* PhysicsScene::ColliderOf(ColliderHandle collider) const {
  if (!collider.IsSet() || !native_.Colliders().IsAlive(collider)) return nullptr;
  return dynamic_cast<Collider*>(FromKey(native_.Colliders().UserValue(collider)));
}

uint64_t PhysicsScene::GroupOf(const SceneObject& object) {
  // The climb starts at the object itself and stops at the first owner: with enabled bodies on A
  // and on its child B, a collider under B gets B's key, not A's.
  for (const SceneObject* o = &object; o; o = o->Parent())
    for (const auto& c : o->AllComponents())
      if (OwnsBody(*c)) return KeyOf(*o);
  return 0;
}

// ---------------------------------------------------------------- tracking

void PhysicsScene::Track(Collider& collider) {
  if (collider.tracked_) return;
  collider.tracked_ = true;
  colliders_.emplace_back(&collider);
}

void PhysicsScene::Track(Rigidbody& body) {
  // A disabled body keeps its entry, as LeavePhysics does not take it out, so enabling it again
  // must not add a second one and have it synced twice per pass.
  if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.emplace_back(&body);
}

void PhysicsScene::Track(WheelCollider& wheel) {
  if (std::find(wheels_.begin(), wheels_.end(), &wheel) == wheels_.end()) wheels_.emplace_back(&wheel);
}

void PhysicsScene::Regroup(SceneObject& top) {
  // Everything under an object being destroyed leaves the world anyway.
  if (top.IsBeingDestroyed()) return;
  top.ForEachDescendant([this](SceneObject& o) {
    for (const auto& c : o.AllComponents())
      if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->handle_.IsSet())
        collider->RefreshGroup(*this);
  });
}

void PhysicsScene::Adopt() {
  // Colliders go first: a body entering calls Regroup, which passes over colliders that hold no
  // native handle yet.
  for (Collider* c : world_.FindComponents<Collider>()) c->EnterPhysics(*this);
  for (Rigidbody* b : world_.FindComponents<Rigidbody>()) b->EnterPhysics(*this);
  for (WheelCollider* w : world_.FindComponents<WheelCollider>()) w->OnEnable();
}

// ---------------------------------------------------------------- the frame

void PhysicsScene::SyncTransforms() {
  detail::PoseCache poses;  // valid for this pass only: nothing below moves an object
  ForEachLive(colliders_, [&](Collider& c) {
    if (c.InPhysics()) c.SyncPhysics(*this, poses.Of(c.Owner()));
  });
  // Bodies follow the colliders because SyncBody may build a body on a collider's native handle.
  ForEachLive(bodies_, [](Rigidbody& b) { b.SyncBody(); });
  ForEachLive(wheels_, [](WheelCollider& w) { w.EnsureWheel(); });
}

void PhysicsScene::Step(float dt) {
  SyncTransforms();
  native_.Step(dt);
  // Write-back precedes the trigger events so that listeners find the objects where this step left
  // them.
  ForEachLive(bodies_, [](Rigidbody& b) { b.WriteBack(); });
  DeliverTriggerEvents();
}

void PhysicsScene::DeliverTriggerEvents() {
  struct Delivery {
    Handle<Collider> at;      // whose listeners hear it
    Handle<Collider> other;   // what they hear of
    TriggerPhase phase;
  };
  // The events are drained and turned into handles before a listener runs, because a hook may
  // destroy objects that later entries name.
  std::vector<Delivery> deliveries;
  for (const TriggerEvent& e : native_.TakeTriggerEvents()) {
    auto* trigger = dynamic_cast<Collider*>(FromKey(e.triggerValue));
    auto* other = dynamic_cast<Collider*>(FromKey(e.otherValue));
    if (!trigger || !other) continue;
    deliveries.push_back({trigger, other, e.phase});
    // Between two triggers the twin event tells the other side.
    if (!other->IsTrigger()) deliveries.push_back({other, trigger, e.phase});
  }
  for (const Delivery& d : deliveries) {
    Collider* at = d.at.Get();
    Collider* other = d.other.Get();
    if (!at || !other) continue;  // an earlier listener destroyed one (the destroy took effect)
    // The collider's own object, then the body owner above it when that is another object.
    std::vector<Handle<Component>> listeners;
    const auto collect = [&](const SceneObject& o) {
      for (const auto& c : o.AllComponents())
        if (dynamic_cast<TriggerListener*>(c.get())) listeners.emplace_back(c.get());
    };
    collect(at->Owner());
    // A group is the key of the body's object, so it resolves straight to the owner; group 0
    // resolves to null and adds nobody. Without the test against the collider's own object, its
    // listeners would be called twice.
    if (auto* owner = dynamic_cast<SceneObject*>(FromKey(at->group_)); owner && owner != &at->Owner()) collect(*owner);
    for (const Handle<Component>& h : listeners) {
      Component* c = h.Get();
      // Checked again before each call: an earlier hook may have destroyed or disabled this
      // listener, or destroyed the collider that the raw pointer other refers to.
      if (!c || !c->IsActiveAndEnabled() || !d.other) continue;
      auto* listener = dynamic_cast<TriggerListener*>(c);
      try {
        if (d.phase == TriggerPhase::Enter) listener->OnTriggerEnter(*other);
        else listener->OnTriggerExit(*other);
      } catch (const std::exception& e) {
        Log::Error(c->TypeName(), " on '", c->Owner().Name(), "': trigger hook failed: ", e.what());
      }
    }
  }
}

// ---------------------------------------------------------------- queries

ColliderHit PhysicsScene::MakeHit(const RaycastHit& hit) const {
  ColliderHit out;
  out.point = hit.point;
  out.normal = hit.normal;
  out.distance = hit.distance;
  if (Collider* c = dynamic_cast<Collider*>(FromKey(hit.userValue))) {
    out.collider = c;
    out.object = &c->Owner();
  }
  return out;
}

bool PhysicsScene::Raycast(const Vector3& origin, const Vector3& direction, ColliderHit& hit, float maxDistance,
                           uint32_t layerMask) {
  SyncTransforms();
  const std::optional<RaycastHit> found = native_.Raycast(origin, direction, maxDistance, layerMask);
  if (!found) return false;
  hit = MakeHit(*found);
  return true;
}

std::vector<ColliderHit> PhysicsScene::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                  uint32_t layerMask) {
  SyncTransforms();
  std::vector<ColliderHit> hits;
  for (const RaycastHit& h : native_.RaycastAll(origin, direction, maxDistance, layerMask)) hits.push_back(MakeHit(h));
  return hits;
}

bool PhysicsScene::Linecast(const Vector3& from, const Vector3& to, ColliderHit& hit, uint32_t layerMask) {
  SyncTransforms();
  const std::optional<RaycastHit> found = native_.Linecast(from, to, layerMask);
  if (!found) return false;
  hit = MakeHit(*found);
  return true;
}

std::vector<Collider*> PhysicsScene::OverlapSphere(const Vector3& centre, float radius, uint32_t layerMask) {
  SyncTransforms();
  std::vector<Collider*> found;
  // Handles with no component behind them are dropped here, whereas RaycastAll keeps such hits
  // with their point and distance.
  for (ColliderHandle h : native_.OverlapSphere(centre, radius, layerMask))
    if (Collider* c = ColliderOf(h)) found.push_back(c);
  return found;
}

}  // namespace eng
