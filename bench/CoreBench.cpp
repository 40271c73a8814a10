/*
 * Times two basic engine costs, each in a world of its own: copying and destroying a small object
 * tree, and resuming a large number of waiting routines. Payload gives the tree's children fields
 * to carry and the routines a component to run on.
 */
#include <benchmark/benchmark.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace {

struct Payload : eng::Component {
  int a = 1;
  float b = 2;
  std::string c = "three";
  template <class S>
  static void Describe(S& s) {
    s.Field("a", &Payload::a);
    s.Field("b", &Payload::b);
    s.Field("c", &Payload::c);
  }
};

void BM_InstantiateTemplate(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Error);
  eng::World world;
  world.Registry().Register<Payload>();
  eng::SceneObject& root = world.CreatePrototype("soldier");
  for (int i = 0; i < 20; ++i) world.CreatePrototype("bone" + std::to_string(i), &root).AddComponent<Payload>();
  for (auto _ : state) {
    eng::SceneObject& copy = world.Instantiate(root);
    benchmark::DoNotOptimize(&copy);
    world.Destroy(&copy);
    // Timed along with the copy, so the result covers copy, destroy and one frame.
    world.RunFrame({0.016f, 0.016f});
  }
}
BENCHMARK(BM_InstantiateTemplate);

eng::Routine Forever() {
  // Never finishes, so the routines started before the timing loop are still there to resume in
  // every frame.
  for (;;) co_yield nullptr;
}

// 10^4 routines resumed per frame.
void BM_ResumeTenThousandRoutines(benchmark::State& state) {
  eng::World world;
  auto& host = world.CreateObject("host").AddComponent<Payload>();
  for (int i = 0; i < 10000; ++i) host.StartRoutine(Forever());
  for (auto _ : state) world.RunFrame({0.016f, 0.016f});
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ResumeTenThousandRoutines);

}  // namespace
