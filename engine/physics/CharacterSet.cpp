/*
 * Keeps one record per character plus a separate collider that shows its capsule to the rest of
 * the physics world, linked by handles both ways. Create checks the settings and builds both; Move
 * sweeps through CharacterMover, stores flags, position and velocity in the record, and only then
 * brings the collider along. Flags and Velocity just read what the record holds. A handle carries
 * a generation, and a call whose handle finds no record does nothing or returns a default value.
 */
#include "engine/physics/CharacterSet.h"

#include "engine/core/Log.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CharacterMover.h"
#include "engine/physics/detail/FieldCheck.h"
#include "engine/physics/detail/PhysicsState.h"

namespace eng {
namespace {

using detail::CharacterRecord;
using detail::ColliderRecord;
using detail::FieldCheck;

CharacterSettings Sanitized(CharacterSettings s, const char* caller) {
  const CharacterSettings defaults;
  s.radius = FieldCheck::AtLeast(s.radius, 1e-3f, defaults.radius, caller, "radius");
  // Radius is checked first because the height limit is built from the checked value: radius 0.5
  // needs a height of at least 1.
  s.height = FieldCheck::AtLeast(s.height, 2.0f * s.radius, 2.0f * s.radius, caller, "height");
  s.stepOffset = FieldCheck::AtLeast(s.stepOffset, 0, defaults.stepOffset, caller, "stepOffset");
  s.skinWidth = FieldCheck::AtLeast(s.skinWidth, 1e-4f, defaults.skinWidth, caller, "skinWidth");
  s.slopeLimit = FieldCheck::Within(s.slopeLimit, 0, 90, defaults.slopeLimit, caller, "slopeLimit");
  s.centre = FieldCheck::Finite(s.centre, {}, caller, "centre");
  s.layer = FieldCheck::Layer(s.layer, caller, "layer");
  return s;
}

// The capsule seen by others sits at the owner's position with the centre as its offset.
ColliderShape CapsuleOf(const CharacterSettings& s) { return ColliderShape::Capsule(s.centre, s.radius, s.height); }

}  // namespace

CharacterHandle CharacterSet::Create(const CharacterSettings& settings, const Vector3& position) {
  if (!Ensure(detail::IsFinite(position), "CharacterSet::Create: position is not finite")) return {};
  auto owned = std::make_unique<CharacterRecord>();
  CharacterRecord& record = *owned;
  record.settings = Sanitized(settings, "CharacterSet::Create");
  record.position = position;
  // Bullet's capsule height counts only the cylinder between the two cap centres: height 2 with
  // radius 0.5 gives 1, and a sphere gives 0.
  record.sweepShape = std::make_unique<btCapsuleShape>(record.settings.radius,
                                                       record.settings.height - 2.0f * record.settings.radius);
  const uint32_t generation = state_.NewGeneration();
  // Moving the unique_ptr leaves the record where it is on the heap, so the reference stays
  // usable. The same generation goes into the slot and the handle, which is how a handle to a
  // reused slot is told apart.
  record.handle = {state_.characters.Insert(std::move(owned), generation), generation};

  ColliderDesc desc;
  desc.shape = CapsuleOf(record.settings);
  desc.pose = {position, Quaternion::Identity()};
  desc.layer = record.settings.layer;
  desc.userValue = record.settings.userValue;
  desc.group = record.settings.group;
  ColliderRecord& capsule = state_.CreateCollider(desc, detail::MotionKind::Character);
  // Each side keeps the other's handle, not a pointer; Destroy, Move and the setters reach the
  // capsule through record.collider.
  capsule.character = record.handle;
  record.collider = capsule.handle;
  return record.handle;
}

void CharacterSet::Destroy(CharacterHandle character) {
  CharacterRecord* record = state_.Character(character, "CharacterSet::Destroy");
  if (!record) return;
  // A capsule that is already gone is skipped, and the record is erased last because its collider
  // handle is needed here.
  if (ColliderRecord* capsule = state_.colliders.Find(record->collider.index, record->collider.generation)) {
    state_.DestroyCollider(*capsule);
  }
  state_.characters.Erase(character.index);
}

bool CharacterSet::IsAlive(CharacterHandle character) const {
  return state_.characters.Find(character.index, character.generation) != nullptr;
}

ColliderHandle CharacterSet::Collider(CharacterHandle character) const {
  const CharacterRecord* record = state_.Character(character, "CharacterSet::Collider");
  return record ? record->collider : ColliderHandle{};
}

CharacterSettings CharacterSet::Settings(CharacterHandle character) const {
  const CharacterRecord* record = state_.Character(character, "CharacterSet::Settings");
  return record ? record->settings : CharacterSettings{};
}

void CharacterSet::SetSettings(CharacterHandle character, const CharacterSettings& settings) {
  CharacterRecord* record = state_.Character(character, "CharacterSet::SetSettings");
  if (!record) return;
  record->settings = Sanitized(settings, "CharacterSet::SetSettings");
  // The sweep shape is rebuilt together with the collider's shape below, so the character moves at
  // the same size that others see.
  record->sweepShape = std::make_unique<btCapsuleShape>(record->settings.radius,
                                                        record->settings.height - 2.0f * record->settings.radius);
  ColliderRecord* capsule = state_.Collider(record->collider, "CharacterSet::SetSettings");
  if (!capsule) return;
  capsule->layer = record->settings.layer;
  capsule->userValue = record->settings.userValue;
  state_.Reconfigure(*capsule, [&] {
    capsule->shape = CapsuleOf(record->settings);
    capsule->group = record->settings.group;
  });
}

Vector3 CharacterSet::Position(CharacterHandle character) const {
  const CharacterRecord* record = state_.Character(character, "CharacterSet::Position");
  return record ? record->position : Vector3{};
}

// Leaves the flags and velocity of the last Move alone; a position that is not finite changes
// nothing. Being enabled is not required, so a disabled character can be placed before it rejoins
// the world.
void CharacterSet::SetPosition(CharacterHandle character, const Vector3& position) {
  CharacterRecord* record = state_.Character(character, "CharacterSet::SetPosition");
  if (!record || !Ensure(detail::IsFinite(position), "CharacterSet::SetPosition: position is not finite")) return;
  record->position = position;
  if (ColliderRecord* capsule = state_.Collider(record->collider, "CharacterSet::SetPosition")) {
    capsule->pose.position = position;
    state_.PlaceObject(*capsule, true);
  }
}

CollisionFlags CharacterSet::Move(CharacterHandle character, const Vector3& displacement, float deltaTime) {
  CharacterRecord* record = state_.Character(character, "CharacterSet::Move");
  if (!record) return CollisionFlags::None;
  // Cleared ahead of the early returns, so a refused move leaves the character ungrounded and at
  // rest instead of keeping old results.
  record->flags = CollisionFlags::None;
  record->velocity = {};
  if (!record->enabled) return CollisionFlags::None;
  if (!Ensure(detail::IsFinite(displacement), "CharacterSet::Move: displacement is not finite")) return CollisionFlags::None;
  ColliderRecord* capsule = state_.Collider(record->collider, "CharacterSet::Move");
  if (!capsule) return CollisionFlags::None;

  const Vector3 before = record->position;
  // The sweep works on the capsule's middle and updates centre in place; taking the same offset
  // off again gives the owner's position. With position y 0 and offset y 1 it starts at 1, and
  // ending at 1.3 gives 0.3.
  btVector3 centre = detail::ToBt(before + record->settings.centre);
  record->flags = detail::CharacterMover(state_, *record, *capsule).Move(centre, displacement);
  record->position = detail::FromBt(centre) - record->settings.centre;
  // Measured from the distance really covered: a 1 unit move stopped after 0.5 in 0.02 s gives 25
  // per second, not 50. A zero, negative or non-finite deltaTime leaves the velocity at zero.
  if (deltaTime > 0.0f && detail::IsFinite(deltaTime)) record->velocity = (record->position - before) / deltaTime;
  capsule->pose.position = record->position;
  state_.PlaceObject(*capsule, false);
  return record->flags;
}

CollisionFlags CharacterSet::Flags(CharacterHandle character) const {
  const CharacterRecord* record = state_.Character(character, "CharacterSet::Flags");
  return record ? record->flags : CollisionFlags::None;
}

bool CharacterSet::IsGrounded(CharacterHandle character) const {
  return HasAny(Flags(character), CollisionFlags::Below);
}

Vector3 CharacterSet::Velocity(CharacterHandle character) const {
  const CharacterRecord* record = state_.Character(character, "CharacterSet::Velocity");
  return record ? record->velocity : Vector3{};
}

void CharacterSet::SetEnabled(CharacterHandle character, bool enabled) {
  CharacterRecord* record = state_.Character(character, "CharacterSet::SetEnabled");
  if (!record || record->enabled == enabled) return;
  record->enabled = enabled;
  if (!enabled) {
    // Cleared here without waiting for a Move, so a character disabled on the ground stops being
    // grounded at once.
    record->flags = CollisionFlags::None;
    record->velocity = {};
  }
  ColliderRecord* capsule = state_.Collider(record->collider, "CharacterSet::SetEnabled");
  if (capsule) state_.Reconfigure(*capsule, [&] { capsule->enabled = enabled; });
}

bool CharacterSet::IsEnabled(CharacterHandle character) const {
  const CharacterRecord* record = state_.Character(character, "CharacterSet::IsEnabled");
  return record && record->enabled;
}

}  // namespace eng
