// A whole drawn frame of the game on its biggest level, as a player sees it at 1280x720: the
// level's frame (actors, physics, the HUD's logic), then the map and actors with their textures,
// the sky and the HUD page drawn offscreen and shown. Beside it in the same run, two bare GL
// loops: "bare" draws the same frame's work (every camera with its clear, the meshes with
// textures of the same sizes and sampling, the HUD as one blended batch per texture) with
// nothing of the game or the renderer around it, and "untextured" only the level's meshes,
// untextured, through one camera. The counter renderer_fps is the game's frames a second, and
// renderer_vs_NAME its frame rate over that loop's (1: the game costs no more than bare GL).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BareFrame.h"
#include "bench/BareMeshLoops.h"
#include "bench/PlayingGame.h"
#include "bench/RendererVsBare.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"
#include "framework/debug/DebugConfig.h"
#include "framework/debug/GlobalReference.h"
#include "level/LevelMissionManager.h"
#include "level/PlayingUIManager.h"
#include "player/health/PlayerHealth.h"
#include "player/weapon/PlayerDecor.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The level as a taught player meets it (no tutorial step hides HUD controls), made endless: no
// time limit, no failure, a player who does not fall, so every frame is one of play.
bench::PlayingGame& Game() {
  static bench::PlayingGame game(kWidth, kHeight, [] {
    qJ::DebugConfig::Instance().openPlayingTutor = false;
    qJ::DebugConfig::Instance().openMissionFail = false;
  });
  static const bool endless = [] {
    if (!game.playing) return false;
    for (int i = 0;
         i < 600 && (!qJ::PlayerDecor::Instance() || qJ::PlayerDecor::Instance()->IsSwitching());
         ++i)
      game.Frame();  // the first weapon in hand, the HUD shown
    if (qJ::LevelMissionManager* mission = qJ::LevelMissionManager::Instance()) {
      qJ::CurrentLevelInfo info = mission->currentLevelInfo;
      info.levelTime = 0.0f;
      mission->Reset(info);
      mission->LevelStart();
    }
    if (qJ::PlayerHealth* player = qJ::PlayerHealth::Instance()) player->SetTotalHealth(1 << 30);
    return true;
  }();
  (void)endless;
  return game;
}

void BM_DrawnFrameOfTheBiggestLevel(benchmark::State& state) {
  bench::PlayingGame& game = Game();
  if (!game.session || !game.session->Draws())
    return state.SkipWithError("no offscreen GL 3.3 context");
  if (!game.playing) return state.SkipWithError("the level did not start");
  const qJ::PlayingUIManager* screens = qJ::PlayingUIManager::Existing();
  if (!screens || screens->CurrentStateKey() != qJ::PlayingUIManager::UI_PLAYING)
    return state.SkipWithError("the HUD is not showing");
  const qJ::GlobalReference* refs = qJ::GlobalReference::Instance();
  const eng::Camera* camera =
      refs && refs->camScene ? refs->camScene->GetComponent<eng::Camera>() : nullptr;
  if (!camera) return state.SkipWithError("the level has no scene camera");

  std::string error;
  bench::BareMeshLoops untextured;
  if (!untextured.Collect(game.world, *game.session->GetWindow(), error))
    return state.SkipWithError(error.c_str());
  const eng::Matrix4 viewProjection =
      eng::CameraMath::Projection(camera->View(), game.session->GetWindow()->Size()) *
      eng::CameraMath::View(camera->View());
  game.Frame();  // the frame the bare loop copies, just drawn
  bench::BareFrame bare;
  if (!bare.Capture(game.world, *game.session->GetWindow(), error))
    return state.SkipWithError(error.c_str());

  bench::TimeRendererAgainst(state,
                             [&] {
                               game.Frame();
                               game.session->GetRenderer().WaitIdle();
                             },
                             {{"bare",
                               [&] {
                                 bare.Draw();
                                 bare.WaitIdle();
                               }},
                              {"untextured", [&] {
                                 untextured.Draw(viewProjection);
                                 untextured.WaitIdle();
                               }}});
  const eng::RenderStats& drawn = game.session->GetRenderer().Stats();
  state.counters["level"] = game.level.id;
  state.counters["meshes"] = untextured.Meshes();
  state.counters["bare_cameras"] = bare.Cameras();
  state.counters["bare_mesh_draws"] = bare.MeshDraws();
  state.counters["bare_ui_quads"] = bare.UiQuads();  // glyphs too
  state.counters["bare_ui_batches"] = bare.UiBatches();
  state.counters["cameras"] = drawn.cameras;
  state.counters["mesh_draws"] = drawn.meshesDrawn;
  state.counters["ui_quads"] = drawn.uiQuads;
  state.counters["glyphs"] = drawn.glyphs;
  state.counters["draw_calls"] = drawn.drawCalls;
}
BENCHMARK(BM_DrawnFrameOfTheBiggestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
