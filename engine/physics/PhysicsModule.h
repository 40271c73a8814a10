#pragma once

namespace eng {

class ComponentRegistry;
class PhysicsScene;
class World;

// Gives the world its physics: one PhysicsScene (also reachable as the world's PhysicsWorld
// service) stepped in every fixed physics step with the world's fixed delta. Components enabled
// before the call join at once. Calling it again returns the same scene.
PhysicsScene& InstallPhysics(World& world);

// Names the physics components for templates and scenes: BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider, Rigidbody, CharacterController, WheelCollider.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace eng
