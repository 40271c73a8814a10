// The cost of a grenade in flight over a crowd of soldiers: one frame's move and its contact
// tests (frame, late frame, physics step), and the blast's area damage over every body part.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "player/PlayerComponents.h"
#include "player/grenade/GrenadeDetector.h"
#include "player/health/EnemyHealth.h"
#include "tests/support/PhoneClass.h"

namespace {

constexpr int kSoldiers = 30;
constexpr float kFrame = 1.0f / 60.0f;

struct Crowd {
  eng::World world;
  std::shared_ptr<eng::TemplateAsset> soldier;
  std::shared_ptr<eng::TemplateAsset> grenade;

  Crowd() {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
    qJ::InstallPlayerWorld(world);
    qJ::test::SetGoodPhone(world, false);
    soldier = world.GetResources().Load<eng::TemplateAsset>("Prefabs/Character/EnemySoldier");
    grenade = world.GetResources().Load<eng::TemplateAsset>("Prefabs/Weapon/Grenade");
    for (int i = 0; i < kSoldiers; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kSoldiers;
      const float r = 1.0f + static_cast<float>(i % 3);
      eng::SceneObject& s = world.Instantiate(soldier->Root(), {r * std::cos(a), 0, r * std::sin(a)},
                                              eng::Quaternion::Identity());
      s.GetComponent<qJ::EnemyHealth>()->SetTotalHealth(2000000000);
    }
    world.RunFrame({kFrame, kFrame});
  }
  qJ::GrenadeDetector& Throw(const eng::Vector3& from, const eng::Vector3& velocity) {
    auto* g = world.Instantiate(grenade->Root(), from, eng::Quaternion::Identity()).GetComponent<qJ::GrenadeDetector>();
    g->Move(velocity);
    return *g;
  }
};

// A frame with a grenade flying just above the crowd's heads, touching nothing.
void BM_GrenadeFlightFrame(benchmark::State& state) {
  Crowd crowd;
  qJ::GrenadeDetector* g = &crowd.Throw({0, 3, 0}, {0, 0, 0});
  for (auto _ : state) {
    g->Owner().SetPosition({0, 3, 0});
    g->Move({0, 0, 0});
    crowd.world.RunFrame({kFrame, kFrame});
  }
}
BENCHMARK(BM_GrenadeFlightFrame);

// A blast in the middle of the crowd: the contact, the effect and the area damage on every part
// in reach (the soldiers cannot die, so every blast does the full work).
void BM_GrenadeBlastInCrowd(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) {
    qJ::GrenadeDetector& g = crowd.Throw({0, 1, 0}, {0, 0, 0});
    crowd.world.RunFrame({kFrame, kFrame});
    crowd.world.Destroy(&g.Owner());  // spent grenades would pile up; effects end after their lifetime
  }
}
BENCHMARK(BM_GrenadeBlastInCrowd);

}  // namespace
