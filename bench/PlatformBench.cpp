// The host calls that per-frame code makes (the look drag's screen adaption, the back key's
// full-screen questions) and the per-frame delivery of the host's messages.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "platform/PlatformComponents.h"
#include "platform/bridge/BrumblePlatform.h"
#include "tests/support/TestHost.h"
#include "platform/messages/VantorHandler.h"

namespace {

void BM_DragAdaptionOffThePhone(benchmark::State& state) {
  eng::World world;
  qJ::InstallPlatform(world);
  for (auto _ : state) benchmark::DoNotOptimize(qJ::BrumblePlatform::GetAdapterScreen(2.0f, 1280, 720));
}
BENCHMARK(BM_DragAdaptionOffThePhone);

void BM_BackKeyQuestionsOnThePhone(benchmark::State& state) {
  eng::World world;
  auto host = std::make_shared<vq::SDK::TestHost>();
  host->Answer("isFullScreenShowing", false);
  host->Answer("isFullScreenSmallIsShowing", false);
  qJ::InstallPlatform(world, host);
  for (auto _ : state) {
    benchmark::DoNotOptimize(qJ::BrumblePlatform::IsFullScreenShowing());
    benchmark::DoNotOptimize(qJ::BrumblePlatform::IsFullScreenSmallIsShowing());
    host->calls.clear();
  }
}
BENCHMARK(BM_BackKeyQuestionsOnThePhone);

// A frame that delivers this many host messages to the receiver.
void BM_FrameWithHostMessages(benchmark::State& state) {
  eng::World world;
  world.RegisterSceneBuilder("Main", [](eng::World&) {});
  world.LoadScene("Main");
  auto host = std::make_shared<vq::SDK::TestHost>();
  qJ::InstallPlatform(world, host);
  eng::SceneObject& screen = world.CreateObject("screen");
  int ready = 0;
  qJ::VantorHandler::Instance().onVideoAdReady.Add(&screen, [&ready] { ++ready; });
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) host->Deliver(qJ::VantorHandler::kObjectName, "VideoReady", "");
    world.RunFrame({});
  }
  benchmark::DoNotOptimize(ready);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithHostMessages)->Arg(1)->Arg(100);

}  // namespace
