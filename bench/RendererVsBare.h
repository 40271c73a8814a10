#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// Times a frame through the renderer and the same frame through a bare GL loop in turns, each
// finished before the clock stops (both callables wait for the GPU), after one untimed frame
// each while the driver compiles its shader variants. Reports renderer_fps, bare_fps and
// renderer_vs_bare (renderer fps over bare fps: 1 means the renderer adds nothing).
template <class RendererFrame, class BareFrame>
void TimeRendererAgainstBare(benchmark::State& state, RendererFrame&& renderer, BareFrame&& bare) {
  renderer();
  bare();
  using Clock = std::chrono::steady_clock;
  double rendererSeconds = 0, bareSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    renderer();
    const auto t1 = Clock::now();
    bare();
    const auto t2 = Clock::now();
    rendererSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["renderer_fps"] = frames / rendererSeconds;
  state.counters["bare_fps"] = frames / bareSeconds;
  state.counters["renderer_vs_bare"] = bareSeconds / rendererSeconds;
}

}  // namespace bench
