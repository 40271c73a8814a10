/*
 * Wires a PhysicsScene into a World as two services and one system that steps it, and registers
 * the component types with the registry.
 */
#include "engine/physics/PhysicsModule.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace eng {

PhysicsScene& InstallPhysics(World& world) {
  // Without this return a second call would build another scene with its own step system.
  if (PhysicsScene* existing = PhysicsScene::Of(world)) return *existing;
  auto scene = std::make_shared<PhysicsScene>(world);
  world.SetService<PhysicsScene>(scene);
  // The raw service shares the scene's lifetime.
  world.SetService<PhysicsWorld>(std::shared_ptr<PhysicsWorld>(scene, &scene->Native()));
  PhysicsScene* s = scene.get();
  // The callback holds a plain pointer and does not keep the scene alive, so the scene must last
  // as long as the system can run.
  s->systemId_ = world.AddSystem(FramePhase::PhysicsSimulate, [s] { s->Step(s->GetWorld().GetTime().FixedDeltaTime()); });
  // Comes last, when both services and the step system are already in place.
  s->Adopt();
  return *s;
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<BoxCollider>();
  registry.Register<SphereCollider>();
  registry.Register<CapsuleCollider>();
  registry.Register<MeshCollider>();
  registry.Register<Rigidbody>();
  registry.Register<CharacterController>();
  registry.Register<WheelCollider>();
}

}  // namespace eng
