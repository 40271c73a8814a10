// Templates carry grenades, the player's hit points and the HUD's bar: any field values and
// object trees must load, fly, explode, hurt, heal and die, or be rejected with a logged error,
// never crash.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "framework/debug/GlobalReference.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzWorld.h"
#include "player/PlayerComponents.h"
#include "player/grenade/GrenadeDetector.h"
#include "player/health/PlayerBloodBarManager.h"
#include "player/health/PlayerHealth.h"

namespace {

constexpr eng::Vector3 kThrows[] = {{0, 0, 18}, {0, -50, 0}, {100, 0, 0}, {0, 0, 0}};
constexpr int kAmounts[] = {0, 7, -3, 1000, INT_MAX, INT_MIN};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = fuzz::MakeFolder("grenade-template");
  static fuzz::FuzzWorld fuzzWorld([](eng::World& world) {
    qJ::InstallPlayerWorld(world);
    world.GetResources().SetContentRoot(dir);
    world.GetTime().SetFixedDeltaTime(0.1f);  // coarse steps: grenades still fly, bounce and burst
  });
  eng::World& world = fuzzWorld.Reset();
  fuzz::WriteInput(dir / "T.tpl.json", data, size);
  auto t = world.GetResources().Load<eng::TemplateAsset>("T");
  if (!t) return 0;
  eng::SceneObject& first = world.Instantiate(t->Root());
  world.Instantiate(t->Root(), {0, 0, 2}, eng::Quaternion::Identity());
  world.CreateObject("References").AddComponent<qJ::GlobalReference>().player = &first;
  world.RunFrame({0.05f, 0.05f});
  int i = 0;
  for (auto* g : world.FindComponents<qJ::GrenadeDetector>()) {
    if (i % 2) g->SetThrower(&first);
    g->Move(kThrows[i++ % std::size(kThrows)]);
  }
  for (int amount : kAmounts) {
    for (auto* p : world.FindComponents<qJ::PlayerHealth>()) {
      p->Hit();
      p->Damage(amount, nullptr);
      p->Heal(amount);
      p->ShowBloodBar();
    }
    for (auto* bar : world.FindComponents<qJ::PlayerBloodBarManager>()) bar->SetBar(amount, amount / 3);
    world.RunFrame({0.5f, 0.5f});
  }
  for (auto* p : world.FindComponents<qJ::PlayerHealth>()) p->DeadAnimation();
  for (int frame = 0; frame < 12; ++frame) world.RunFrame({0.5f, 0.5f});
  return 0;
}
