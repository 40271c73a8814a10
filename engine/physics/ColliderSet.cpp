/*
 * Turns collider handles into reads and edits of the records held in PhysicsState. Calls that take
 * an existing collider look up its record first, and a null record ends them with a default result
 * or no change. Setters also pass the record through Editable, which turns away character
 * capsules. Shape, enabled, trigger and group are changed inside a callback given to Reconfigure,
 * while layer and user value are written straight to the record. The set itself keeps nothing but
 * the reference to state_.
 */
#include "engine/physics/ColliderSet.h"

#include "engine/core/Log.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/FieldCheck.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/physics/detail/ShapeFactory.h"

namespace eng {
namespace {

// A character's capsule follows its controller's settings and position; edits go through
// CharacterSet, or the two would disagree.
detail::ColliderRecord* Editable(detail::ColliderRecord* record, const char* caller) {
  // A null record passes through unchanged, so setters need one null test to cover both a refused
  // handle and a character's capsule.
  if (!record || !record->character.IsSet()) return record;
  Log::Error(caller, ": the collider is a character's capsule; change it through CharacterSet");
  return nullptr;
}

}  // namespace

// The record starts with static motion, as the desc says nothing about a rigid body.
ColliderHandle ColliderSet::Create(const ColliderDesc& desc) {
  return state_.CreateCollider(desc, detail::MotionKind::Static).handle;
}

void ColliderSet::Destroy(ColliderHandle collider) {
  detail::ColliderRecord* record = state_.Collider(collider, "ColliderSet::Destroy");
  if (!record) return;
  // Tested here rather than through Editable because the message must point to a different call,
  // CharacterSet::Destroy.
  if (record->character.IsSet()) {
    Log::Error("ColliderSet::Destroy: a character's capsule goes with CharacterSet::Destroy");
    return;
  }
  state_.DestroyCollider(*record);
}

bool ColliderSet::IsAlive(ColliderHandle collider) const {
  // Asks the table directly, with no caller name for an error: a stale handle is an ordinary
  // question here, and the answer is false.
  return state_.colliders.Find(collider.index, collider.generation) != nullptr;
}

int ColliderSet::Count() const { return state_.colliders.Count(); }

void ColliderSet::SetPose(ColliderHandle collider, const PhysicsPose& pose) {
  detail::ColliderRecord* record = Editable(state_.Collider(collider, "ColliderSet::SetPose"), "ColliderSet::SetPose");
  if (!record) return;
  // Checked before anything is written, so a pose holding NaN or infinity leaves the collider at
  // its old place.
  if (!Ensure(detail::IsFinite(pose.position) && detail::IsFinite(pose.rotation),
              "ColliderSet::SetPose: pose is not finite"))
    return;
  // Only the direction of the quaternion counts: one of length 2 is stored with length 1.
  record->pose = {pose.position, pose.rotation.Normalized()};
  // Must follow the assignment above, since PlaceObject is given only the record and not the new
  // pose.
  state_.PlaceObject(*record, false);
}

PhysicsPose ColliderSet::Pose(ColliderHandle collider) const {
  const detail::ColliderRecord* record = state_.Collider(collider, "ColliderSet::Pose");
  return record ? state_.ReadPose(*record) : PhysicsPose{};
}

void ColliderSet::SetShape(ColliderHandle collider, const ColliderShape& shape) {
  detail::ColliderRecord* record = Editable(state_.Collider(collider, "ColliderSet::SetShape"), "ColliderSet::SetShape");
  if (!record) return;
  // Sanitize edits in place and the argument is const, hence the copy. Shape() later returns this
  // repaired version, which can differ from what the caller passed.
  ColliderShape repaired = shape;
  detail::ShapeFactory::Sanitize(repaired, "ColliderSet::SetShape");
  // The callback captures locals by reference and moves the shape out, so it has to run once,
  // before Reconfigure returns.
  state_.Reconfigure(*record, [&] { record->shape = std::move(repaired); });
}

// Copies the record's shape, but a mesh is held by shared pointer, so its triangles are not
// duplicated.
ColliderShape ColliderSet::Shape(ColliderHandle collider) const {
  const detail::ColliderRecord* record = state_.Collider(collider, "ColliderSet::Shape");
  return record ? record->shape : ColliderShape{};
}

void ColliderSet::SetEnabled(ColliderHandle collider, bool enabled) {
  detail::ColliderRecord* record = Editable(state_.Collider(collider, "ColliderSet::SetEnabled"), "ColliderSet::SetEnabled");
  // Setting the current value again stops here, which spares the collider a needless trip through
  // Reconfigure.
  if (!record || record->enabled == enabled) return;
  state_.Reconfigure(*record, [&] { record->enabled = enabled; });
}

// False means either disabled or a refused handle; IsAlive tells the two apart.
bool ColliderSet::IsEnabled(ColliderHandle collider) const {
  const detail::ColliderRecord* record = state_.Collider(collider, "ColliderSet::IsEnabled");
  return record && record->enabled;
}

void ColliderSet::SetTrigger(ColliderHandle collider, bool trigger) {
  detail::ColliderRecord* record = Editable(state_.Collider(collider, "ColliderSet::SetTrigger"), "ColliderSet::SetTrigger");
  if (!record || record->trigger == trigger) return;
  state_.Reconfigure(*record, [&] { record->trigger = trigger; });
}

bool ColliderSet::IsTrigger(ColliderHandle collider) const {
  const detail::ColliderRecord* record = state_.Collider(collider, "ColliderSet::IsTrigger");
  return record && record->trigger;
}

void ColliderSet::SetLayer(ColliderHandle collider, int layer) {
  detail::ColliderRecord* record = Editable(state_.Collider(collider, "ColliderSet::SetLayer"), "ColliderSet::SetLayer");
  if (!record) return;
  // Stores what the check returns, not the raw argument. Only the record changes; there is no
  // Reconfigure.
  record->layer = detail::FieldCheck::Layer(layer, "ColliderSet::SetLayer", "layer");
}

int ColliderSet::Layer(ColliderHandle collider) const {
  const detail::ColliderRecord* record = state_.Collider(collider, "ColliderSet::Layer");
  return record ? record->layer : physics_layers::kDefault;
}

void ColliderSet::SetUserValue(ColliderHandle collider, uint64_t value) {
  detail::ColliderRecord* record = Editable(state_.Collider(collider, "ColliderSet::SetUserValue"), "ColliderSet::SetUserValue");
  if (record) record->userValue = value;
}

uint64_t ColliderSet::UserValue(ColliderHandle collider) const {
  const detail::ColliderRecord* record = state_.Collider(collider, "ColliderSet::UserValue");
  return record ? record->userValue : 0;
}

void ColliderSet::SetGroup(ColliderHandle collider, uint64_t group) {
  detail::ColliderRecord* record = Editable(state_.Collider(collider, "ColliderSet::SetGroup"), "ColliderSet::SetGroup");
  if (!record || record->group == group) return;
  // Re-entering the world drops the pairs the old group allowed.
  state_.Reconfigure(*record, [&] { record->group = group; });
}

uint64_t ColliderSet::Group(ColliderHandle collider) const {
  const detail::ColliderRecord* record = state_.Collider(collider, "ColliderSet::Group");
  return record ? record->group : 0;
}

BodyHandle ColliderSet::Body(ColliderHandle collider) const {
  const detail::ColliderRecord* record = state_.Collider(collider, "ColliderSet::Body");
  // A collider without a rigid body has a null body pointer and gives the same unset handle as a
  // refused collider.
  return record && record->body ? record->body->handle : BodyHandle{};
}

}  // namespace eng
