#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// A frame drawn another way than by the renderer, to hold the renderer against.
struct Anchor {
  std::string name;
  std::function<void()> frame;
};

// Times a frame through the renderer and the same frame through each anchor in turns, each
// finished before the clock stops (every callable waits for the GPU), after one untimed frame
// each while the driver compiles its shader variants. Reports renderer_fps, and per anchor
// NAME_fps and renderer_vs_NAME (renderer fps over the anchor's: 1 means the renderer adds
// nothing).
template <class RendererFrame>
void TimeRendererAgainst(benchmark::State& state, RendererFrame&& renderer,
                         const std::vector<Anchor>& anchors) {
  renderer();
  for (const Anchor& anchor : anchors) anchor.frame();
  using Clock = std::chrono::steady_clock;
  double rendererSeconds = 0;
  std::vector<double> anchorSeconds(anchors.size(), 0.0);
  for (auto _ : state) {
    auto t0 = Clock::now();
    renderer();
    auto t1 = Clock::now();
    rendererSeconds += std::chrono::duration<double>(t1 - t0).count();
    for (std::size_t i = 0; i < anchors.size(); ++i) {
      t0 = Clock::now();
      anchors[i].frame();
      t1 = Clock::now();
      anchorSeconds[i] += std::chrono::duration<double>(t1 - t0).count();
    }
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["renderer_fps"] = frames / rendererSeconds;
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    state.counters[anchors[i].name + "_fps"] = frames / anchorSeconds[i];
    state.counters["renderer_vs_" + anchors[i].name] = anchorSeconds[i] / rendererSeconds;
  }
}

// The renderer against one bare GL loop: renderer_fps, bare_fps and renderer_vs_bare.
template <class RendererFrame, class BareFrame>
void TimeRendererAgainstBare(benchmark::State& state, RendererFrame&& renderer, BareFrame&& bare) {
  TimeRendererAgainst(state, renderer, {{"bare", bare}});
}

}  // namespace bench
