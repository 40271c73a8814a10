/*
 * Times the two per-frame costs of particles apart from each other: advancing them, and turning
 * them into draws for a camera. Both fill 100 emitters by an explicit Emit before the loop, so the
 * timed part works on a full set.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleDrawing.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/CameraView.h"

namespace {

// 100 emitters holding 100 live particles each (10^4 in all), advanced by one 60 Hz frame.
void BM_SimulateTenThousandParticles(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Error);
  eng::World world;
  // A fixed seed gives the emitters the same random values in each run.
  eng::Random::InitState(1);
  std::vector<eng::ParticleSystem*> systems;
  for (int i = 0; i < 100; ++i) {
    auto& p = world.CreateObject("Effect").AddComponent<eng::ParticleSystem>();
    p.maxParticles = 100;
    p.startLifetime = 1.0e6f;  // nothing dies: the count stays at the bound
    // At 6000 a second, a 1/60 s step has 100 new particles due per emitter, while all 100 places
    // are taken.
    p.emissionRate = 6000.0f;
    p.Emit(100);
    systems.push_back(&p);
  }
  for (auto _ : state) {
    for (eng::ParticleSystem* p : systems) p->Simulate(1.0f / 60.0f);
    benchmark::DoNotOptimize(systems.front()->Particles().data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SimulateTenThousandParticles);

// The same particles turned into quads for one camera.
void BM_DrawTenThousandParticles(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Error);
  eng::World world;
  for (int i = 0; i < 100; ++i) {
    auto& p = world.CreateObject("Effect").AddComponent<eng::ParticleSystem>();
    p.maxParticles = 100;
    p.Emit(100);
  }
  const eng::CameraView viewer;
  std::vector<eng::MeshDraw> draws;
  for (auto _ : state) {
    // Clearing keeps the vector's storage, so later passes do not pay for growing it again.
    draws.clear();
    eng::ParticleDrawing::AppendDraws(world, viewer, eng::MeshHandle{1}, draws);
    benchmark::DoNotOptimize(draws.data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_DrawTenThousandParticles);

}  // namespace
