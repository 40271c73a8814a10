#pragma once
#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderDesc.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/detail/CharacterRecord.h"
#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/PairFilter.h"
#include "engine/physics/detail/SlotTable.h"
#include "engine/physics/detail/TriggerTracker.h"
#include "engine/physics/detail/WheelRecord.h"

namespace eng::detail {

// Everything one PhysicsWorld owns: the library's world and our tables over it. The public
// sets (colliders, bodies, characters, wheels) are thin views on this.
struct PhysicsState {
  // The library's world; members are built in this order and torn down in reverse, so the
  // pair filter outlives the world that calls it.
  PairFilter pairFilter;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;

  // Our tables.
  SlotTable<ColliderRecord> colliders;
  SlotTable<CharacterRecord> characters;
  SlotTable<WheelRecord> wheels;
  TriggerTracker triggers;
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  uint64_t stepCount = 0;
  uint32_t nextGeneration = 1;

  PhysicsState();
  ~PhysicsState();
  PhysicsState(const PhysicsState&) = delete;
  PhysicsState& operator=(const PhysicsState&) = delete;

  uint32_t NewGeneration() { return nextGeneration++; }

  // Lookups. A stale handle logs an error naming the caller and gives null.
  ColliderRecord* Collider(ColliderHandle handle, const char* caller) const;
  ColliderRecord* BodyOwner(BodyHandle handle, const char* caller) const;
  CharacterRecord* Character(CharacterHandle handle, const char* caller) const;
  WheelRecord* Wheel(WheelHandle handle, const char* caller) const;

  // Colliders.
  ColliderRecord& CreateCollider(const ColliderDesc& desc, MotionKind kind);
  void DestroyCollider(ColliderRecord& record);
  // Applies the record (shape, kind, body settings, pose, enabled) to the library objects.
  void Rebuild(ColliderRecord& record);
  // Runs a change that may move the body frame (kind, shape, centre of mass) keeping the pose.
  template <class Change>
  void Reconfigure(ColliderRecord& record, Change&& change) {
    record.pose = ReadPose(record);
    change();
    Rebuild(record);
  }
  void PlaceObject(ColliderRecord& record, bool teleport);
  PhysicsPose ReadPose(const ColliderRecord& record) const;

  // Bodies and wheels.
  void RemoveBody(ColliderRecord& record);
  void ApplyBodySettings(ColliderRecord& record);
  void RebuildVehicle(ColliderRecord& record);

  // One simulation step.
  void Step(float dt);

 private:
  void BuildShape(ColliderRecord& record);
  void PrepareBodies(float dt);
  void PrepareVehicles(float dt);
  void FinishStep(float dt);
};

}  // namespace eng::detail
