#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "framework/FrameworkComponents.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TemplateURI.h"
#include "framework/routine/Handler.h"
#include "player/PlayerComponents.h"

namespace {

// Reusing a pooled object must stay a dequeue, a component reset and a move (no copy, no
// destroy): shells and bullet holes come out of the pool every shot.
void BM_PoolObtainAndFree(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Error);
  eng::World world;
  qJ::InstallPlayerWorld(world);  // the shell is a physics body with a model
  world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
  auto& pool = qJ::MvObjectPool::Instance();
  const std::string path = qJ::TemplateURI::bulletShell;
  for (int i = 0; i < 8; ++i) pool.Free(path, *pool.Obtain(path));
  for (auto _ : state) {
    eng::SceneObject* shell = pool.Obtain(path, {1, 2, 3}, eng::Quaternion::Identity(), 2.0f);
    benchmark::DoNotOptimize(shell);
    pool.Free(path, *shell);
  }
}
BENCHMARK(BM_PoolObtainAndFree);

// A frame with many delayed calls pending: each routine task is driven through the relay.
void BM_HandlerDelayedCalls(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Error);
  eng::World world;
  qJ::RegisterFrameworkComponents(world.Registry());
  auto& handler = qJ::Handler::Instance();
  int calls = 0;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) handler.ExecNextFrame([&calls] { ++calls; });
    world.RunFrame({0.016f, 0.016f});
    world.RunFrame({0.016f, 0.016f});
  }
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HandlerDelayedCalls)->Arg(100);

}  // namespace
