// The per-hit cost of the damage path: a shot on a soldier's body part (factor, points, injury
// reactions), and a barrel's blast query over a crowd of soldiers (its mission prediction,
// which a real blast runs along with the area damage).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "player/PlayerComponents.h"
#include "player/health/BarrelHealth.h"
#include "player/health/EnemyHealth.h"
#include "player/receivers/EnemyColliderReceiver.h"
#include "player/seams/ILevelMissionManager.h"
#include "tests/support/PhoneClass.h"
#include "tests/support/QuietMission.h"

namespace {

constexpr int kSoldiers = 30;

// A level with more must-kill enemies than the crowd, so the prediction walks every part.
struct Mission : qJ::QuietMission {
  int TotalEnemyNum() const override { return 1000; }
};

struct Yard {
  eng::World world;
  std::shared_ptr<eng::TemplateAsset> soldier;
  qJ::BarrelHealth* barrel = nullptr;
  qJ::EnemyColliderReceiver* head = nullptr;

  Yard() {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
    qJ::InstallPlayerWorld(world);
    world.SetService<qJ::ILevelMissionManager>(std::make_shared<Mission>());
    qJ::test::SetGoodPhone(world, false);  // blood sprays come from a pool that refills over
                                           // frames: left out of the per-hit cost
    soldier = world.GetResources().Load<eng::TemplateAsset>("Prefabs/Character/EnemySoldier");
    for (int i = 0; i < kSoldiers; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kSoldiers;
      const float r = 2.0f + static_cast<float>(i % 5) * 2.0f;
      eng::SceneObject& s = world.Instantiate(
          soldier->Root(), {r * std::cos(a), 0, r * std::sin(a)}, eng::Quaternion::Identity());
      s.GetComponent<qJ::EnemyHealth>()->SetTotalHealth(2000000000);
    }
    auto barrelTemplate = world.GetResources().Load<eng::TemplateAsset>("Prefabs/Scene/barrel01");
    barrel = world.Instantiate(barrelTemplate->Root()).GetComponent<qJ::BarrelHealth>();
    world.RunFrame({1.0f / 60.0f, 1.0f / 60.0f});
    head = world.FindComponents<qJ::EnemyColliderReceiver>()[1];
  }
};

void BM_BodyPartHit(benchmark::State& state) {
  Yard yard;
  eng::ColliderHit hit;
  const qJ::HitParam shot(hit);
  for (auto _ : state) yard.head->Damage(1, &shot);
  yard.world.RunFrame({1.0f / 60.0f, 1.0f / 60.0f});
}
BENCHMARK(BM_BodyPartHit);

void BM_BarrelBlastQuery(benchmark::State& state) {
  Yard yard;
  for (auto _ : state) benchmark::DoNotOptimize(yard.barrel->IsSucceed());
}
BENCHMARK(BM_BarrelBlastQuery);

}  // namespace
