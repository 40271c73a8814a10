// Scenes and templates carry the scene effects: any field values and any hierarchy (a flag
// without a mesh or with a broken one, a sky without a renderer, a speed limiter without a body,
// a browsing camera with one end or ends inside each other, particle sizes of any sign) must
// load, build and run frames and physics steps, or be rejected with a logged error, never crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UISystem.h"
#include "framework/FrameworkComponents.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzWorld.h"
#include "player/effects/SceneEffectComponents.h"
#include "player/effects/SimpleVelocityLimiter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = fuzz::MakeFolder("scene-effects");
    std::filesystem::create_directories(d / "Mesh");
    // The flag's cloth comes from the game's own mesh.
    std::filesystem::copy_file(std::filesystem::path(GAME_CONTENT_DIR) / "Mesh" / "Flag.mesh.json",
                               d / "Mesh" / "Flag.mesh.json",
                               std::filesystem::copy_options::overwrite_existing);
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  static eng::NullRenderer renderer;
  static fuzz::FuzzWorld fuzzWorld([](eng::World& world) {
    world.GetResources().SetContentRoot(dir);
    eng::RegisterRenderComponents(world.Registry());
    eng::RegisterParticleComponents(world.Registry());
    eng::RegisterPhysicsComponents(world.Registry());
    eng::RegisterUiComponents(world.Registry());
    eng::InstallPhysics(world);
    eng::UISystem::Install(world);
    eng::RenderSystem::Install(world, renderer);
    qJ::RegisterFrameworkComponents(world.Registry());
    qJ::RegisterSceneEffectComponents(world.Registry());
  });
  eng::World& world = fuzzWorld.Reset();
  std::ofstream(dir / "T.tpl.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), size);
  auto t = world.GetResources().Load<eng::TemplateAsset>("T");
  if (!t) return 0;
  world.Instantiate(t->Root());
  for (int frame = 0; frame < 6; ++frame) {
    if (frame == 3)
      for (qJ::SimpleVelocityLimiter* limiter : world.FindComponents<qJ::SimpleVelocityLimiter>())
        limiter->Initialize(limiter->maxVelocity, limiter->dragStartVelocity, limiter->maxDrag,
                            limiter->dragMaxVelocity);
    world.RunFrame({0.05f, 0.05f});
  }
  return 0;
}
