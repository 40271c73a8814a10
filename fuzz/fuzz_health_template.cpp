// Templates carry hit points and hit receivers: any field values (totals, organs, factors,
// references) must load, take damage from every side and die, or be rejected with a logged
// error, never crash.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzWorld.h"
#include "player/PlayerComponents.h"
#include "player/health/BarrelHealth.h"
#include "player/health/Health.h"
#include "player/receivers/CommonColliderReceiver.h"
#include "player/receivers/EnemyColliderReceiver.h"
#include "player/receivers/TargetColliderReceiver.h"

namespace {

// Loads the input as a template, places two copies in a play world that is reset for each input,
// and drives their hit points and receivers through this list of damages. The amounts cover zero,
// a negative (healing by damage) and both ends of int, where sums and negations overflow first. A
// frame runs after each amount, then the Health components are reborn and the world runs on.
constexpr int kDamages[] = {0, 7, -3, 1000, INT_MAX, INT_MIN};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = fuzz::MakeFolder("health-template");
  static fuzz::FuzzWorld fuzzWorld([](eng::World& world) {
    qJ::InstallPlayerWorld(world);
    world.GetResources().SetContentRoot(dir);
    world.GetTime().SetFixedDeltaTime(0.25f);  // hit points, not physics, are under test: few steps
  });
  eng::World& world = fuzzWorld.Reset();
  // The file has to be written before Load reads it; a template that is refused ends the input
  // here.
  fuzz::WriteInput(dir / "T.tpl.json", data, size);
  auto t = world.GetResources().Load<eng::TemplateAsset>("T");
  if (!t) return 0;
  world.Instantiate(t->Root());
  world.Instantiate(t->Root(), {3, 0, 0}, eng::Quaternion::Identity());
  world.RunFrame({0.05f, 0.05f});
  eng::ColliderHit hit;
  const qJ::HitParam shot(hit);
  for (int damage : kDamages) {
    // The components are looked up again for each amount, since the frame at the end of the
    // previous round may have destroyed some.
    for (auto* part : world.FindComponents<qJ::EnemyColliderReceiver>()) {
      part->Damage(damage, &shot);
      part->ExploreDamage();
    }
    for (auto* part : world.FindComponents<qJ::TargetColliderReceiver>()) part->Damage(damage, &shot);
    for (auto* part : world.FindComponents<qJ::CommonColliderReceiver>()) part->Damage(damage, nullptr);
    // Odd amounts carry the hit and even ones none: 7, -3 and INT_MAX pass the shot, while 0, 1000
    // and INT_MIN pass null.
    for (auto* h : world.FindComponents<qJ::Health>()) h->Damage(damage, damage % 2 ? &shot : nullptr);
    for (auto* barrel : world.FindComponents<qJ::BarrelHealth>()) barrel->IsSucceed();
    world.RunFrame({0.5f, 0.5f});
  }
  for (auto* h : world.FindComponents<qJ::Health>(true)) h->Reborn();
  // Twelve half-second frames give six seconds for whatever the damage and the rebirth started.
  for (int frame = 0; frame < 12; ++frame) world.RunFrame({0.5f, 0.5f});
  return 0;
}
