// Templates carry physics components: any field values (sizes, masses, meshes, wheels) must
// load, build and step, or be rejected with a logged error, never crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzWorld.h"

// Writes the input as a template file, loads it into a reset world and instantiates it. For three
// frames it moves each character controller it finds and pushes each rigidbody, then runs the
// physics queries over whatever was built. Input that does not load ends the run before anything
// is instantiated.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = fuzz::MakeFolder("physics-template");
  static fuzz::FuzzWorld fuzzWorld([](eng::World& world) {
    eng::RegisterPhysicsComponents(world.Registry());
    eng::InstallPhysics(world);
    world.GetResources().SetContentRoot(dir);
  });
  eng::World& world = fuzzWorld.Reset();
  fuzz::WriteInput(dir / "T.tpl.json", data, size);
  auto t = world.GetResources().Load<eng::TemplateAsset>("T");
  if (!t) return 0;
  eng::SceneObject& root = world.Instantiate(t->Root());
  for (int frame = 0; frame < 3; ++frame) {
    // Both component lists are looked up again in each frame, so no component pointer is kept
    // across RunFrame.
    for (eng::CharacterController* cc : world.FindComponents<eng::CharacterController>()) cc->Move({0.1f, -0.1f, 0.1f});
    for (eng::Rigidbody* body : world.FindComponents<eng::Rigidbody>()) body->AddExplosionForce(50, {0, 0, 0}, 10);
    world.RunFrame({0.05f, 0.05f});
  }
  eng::ColliderHit hit;
  eng::Physics::Raycast({0, 50, 0}, {0, -1, 0}, hit);
  eng::Physics::OverlapSphere({0, 0, 0}, 5.0f);
  // Flat on x, mirrored on y and doubled on z. No frame runs after this, so the ray below is cast
  // straight after the change.
  root.SetLocalScale({0, -1, 2});
  eng::Physics::RaycastAll({-50, 0.5f, 0}, {1, 0, 0});
  return 0;
}
