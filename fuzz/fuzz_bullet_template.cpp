// The kill camera's bullet is a template: any field values and object trees (missing poses,
// odd swing shares, a target with or without viewpoints) must fly, watch the hit and hand the
// view back, or be rejected with a logged error, never crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "framework/debug/GlobalReference.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzWorld.h"
#include "level/vehicle/HelicopterFanEngine.h"
#include "player/PlayerComponents.h"
#include "player/effects/BulletWithCam.h"

namespace {

constexpr float kDurations[] = {0.9f, 0.0f, -1.0f, 3.0f};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = fuzz::MakeFolder("bullet-template");
  static fuzz::FuzzWorld fuzzWorld([](eng::World& world) {
    qJ::InstallPlayerWorld(world);
    world.Registry().Register<qJ::HelicopterFanEngine>();
    world.GetResources().SetContentRoot(dir);
  });
  eng::World& world = fuzzWorld.Reset();
  fuzz::WriteInput(dir / "T.tpl.json", data, size);
  auto t = world.GetResources().Load<eng::TemplateAsset>("T");
  if (!t) return 0;
  auto& refs = world.CreateObject("References").AddComponent<qJ::GlobalReference>();
  refs.camScene = &world.CreateObject("SceneCamera");
  eng::SceneObject& target = world.CreateObject("Target");
  world.CreateObject("DeadCamWatchPosition").SetParent(&target, false);
  int i = 0;
  for (int shot = 0; shot < 2; ++shot) {
    eng::SceneObject& bullet = world.Instantiate(t->Root());
    for (auto* camera : bullet.GetComponentsInChildren<qJ::BulletWithCam>(true)) {
      const float duration = kDurations[i++ % std::size(kDurations)];
      camera->Move({0, 0, 0}, {0, 0, 10}, duration, shot ? &target : nullptr);
    }
    for (int frame = 0; frame < 30; ++frame) world.RunFrame({0.25f, 0.25f});
  }
  return 0;
}
