// Templates carry physics components: any field values (sizes, masses, meshes, wheels) must
// load, build and step, or be rejected with a logged error, never crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("fuzz-physics-template-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  std::ofstream(dir / "T.tpl.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  eng::World world;
  eng::RegisterPhysicsComponents(world.Registry());
  eng::InstallPhysics(world);
  world.GetResources().SetContentRoot(dir);
  auto t = world.GetResources().Load<eng::TemplateAsset>("T");
  if (!t) return 0;
  eng::SceneObject& root = world.Instantiate(t->Root());
  for (int frame = 0; frame < 3; ++frame) {
    for (eng::CharacterController* cc : world.FindComponents<eng::CharacterController>()) cc->Move({0.1f, -0.1f, 0.1f});
    for (eng::Rigidbody* body : world.FindComponents<eng::Rigidbody>()) body->AddExplosionForce(50, {0, 0, 0}, 10);
    world.RunFrame({0.05f, 0.05f});
  }
  eng::ColliderHit hit;
  eng::Physics::Raycast({0, 50, 0}, {0, -1, 0}, hit);
  eng::Physics::OverlapSphere({0, 0, 0}, 5.0f);
  root.SetLocalScale({0, -1, 2});
  eng::Physics::RaycastAll({-50, 0.5f, 0}, {1, 0, 0});
  return 0;
}
