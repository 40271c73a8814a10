// The level's costs on the game's biggest level (the one with the most actors at once): building
// it from its file (read, parse, every entity made from its template), one headless play frame
// of it beside a frame of an empty scene, a play frame of it with 20 or more soldiers firing at
// the player, and it drawn at 1280x720 offscreen through the renderer beside a bare GL loop
// drawing the same meshes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "bench/BareMeshLoops.h"
#include "bench/BiggestLevel.h"
#include "bench/PlayingGame.h"
#include "bench/RendererVsBare.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "framework/debug/DebugConfig.h"
#include "framework/debug/GlobalReference.h"
#include "level/LevelLoader.h"
#include "level/LevelMissionManager.h"
#include "level/actor/SoldierAI.h"
#include "level/file/LevelReader.h"
#include "player/health/PlayerHealth.h"

namespace {

constexpr eng::FrameStep kFrame = bench::PlayingGame::kFrame;
using bench::PlayingGame;

PlayingGame& Game() {
  static PlayingGame game;
  return game;
}

void BM_PlayFrameOfABuiltLevel(benchmark::State& state) {
  PlayingGame& game = Game();
  if (!game.playing) return state.SkipWithError("the level did not start");
  for (auto _ : state) game.world.RunFrame(kFrame);
  state.counters["level"] = game.level.id;
  state.counters["actors"] = game.level.actors;
}
BENCHMARK(BM_PlayFrameOfABuiltLevel)->Unit(benchmark::kMicrosecond);

// Every soldier of the level attacks, and riflemen join them on a ring round the player until 20
// fight; the player neither dies nor loses, so they go on firing for the whole run.
void BM_PlayFrameWith20SoldiersFighting(benchmark::State& state) {
  constexpr int kSoldiers = 20;
  constexpr float kRing = 14.0f;  // metres from the player
  PlayingGame& game = Game();
  if (!game.playing) return state.SkipWithError("the level did not start");
  qJ::DebugConfig::Instance().openMissionFail = false;
  // The earlier benchmarks may have played the level past its time: it starts over without a
  // time limit and without must-kills, so it is neither lost nor won while the soldiers fire.
  if (qJ::LevelMissionManager* mission = qJ::LevelMissionManager::Instance()) {
    qJ::CurrentLevelInfo endless = mission->currentLevelInfo;
    endless.levelTime = 0.0f;
    mission->Reset(endless);
    mission->LevelStart();
  }
  qJ::PlayerHealth* player = qJ::PlayerHealth::Instance();
  if (!player) return state.SkipWithError("the level has no player");
  player->SetTotalHealth(1 << 30);
  std::vector<qJ::SoldierAI*> soldiers;  // the living ones
  for (qJ::SoldierAI* soldier : game.world.FindComponents<qJ::SoldierAI>())
    if (!soldier->IsDead()) soldiers.push_back(soldier);
  auto rifleman = game.world.GetResources().Load<eng::TemplateAsset>("Prefabs/Character/Enemy0");
  if (!rifleman) return state.SkipWithError("no rifleman template");
  const eng::Vector3 centre = player->Owner().Position();
  for (int i = static_cast<int>(soldiers.size()); i < kSoldiers; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kSoldiers;
    eng::SceneObject& made = game.world.Instantiate(
        rifleman->Root(),
        centre + eng::Vector3{kRing * std::sin(angle), 0.0f, kRing * std::cos(angle)},
        eng::Quaternion::Identity());
    if (auto* soldier = made.GetComponent<qJ::SoldierAI>()) {
      soldier->SetLevelEntity(
          std::make_shared<qJ::JsonLevelEntity>(qJ::JsonLevelEntity::CreateEnemy(made)),
          qJ::GxEvent::DefaultSignalBoss());
      soldiers.push_back(soldier);
    }
  }
  game.world.RunFrame(kFrame);  // their first frame
  int fighting = 0;
  for (qJ::SoldierAI* soldier : soldiers)
    if (!soldier->IsDead()) {
      soldier->Attack(nullptr);
      ++fighting;
    }
  const int before = player->CurrentHealth();
  for (auto _ : state) game.world.RunFrame(kFrame);
  state.counters["soldiers"] = fighting;
  state.counters["hp_lost_per_frame"] = static_cast<double>(before - player->CurrentHealth()) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayFrameWith20SoldiersFighting)->Unit(benchmark::kMicrosecond);

// The built level's meshes drawn from the scene camera, untextured in both loops (the bare loop
// has no textures): the renderer's frame, then a bare loop per mesh over the same matrices and
// colours. The counter renderer_vs_bare is renderer fps over bare fps: 1 means no overhead.
void BM_DrawBiggestLevel(benchmark::State& state) {
  PlayingGame& game = Game();
  if (!game.playing) return state.SkipWithError("the level did not start");
  const qJ::GlobalReference* refs = qJ::GlobalReference::Instance();
  const eng::Camera* camera =
      refs && refs->camScene ? refs->camScene->GetComponent<eng::Camera>() : nullptr;
  if (!camera) return state.SkipWithError("the level has no scene camera");
  std::string error;
  std::unique_ptr<eng::Window> window = eng::Window::Create(1280, 720, "bench", true, &error);
  std::unique_ptr<eng::GlRenderer> renderer =
      window ? eng::GlRenderer::Create(*window, error) : nullptr;
  if (!renderer) return state.SkipWithError(error.c_str());

  eng::DrawList frame;
  frame.cameras.push_back(camera->View());
  frame.light = eng::DirectionalLight{};
  std::map<std::string, eng::MeshHandle> handles;  // by mesh name
  bench::BareMeshLoops bare;
  const bool collected = bare.Collect(
      game.world, *window, error, [&](const eng::MeshRenderer& m, const eng::MeshData& data) {
        auto [it, added] = handles.try_emplace(m.mesh);
        if (added) it->second = renderer->CreateMesh(data);
        eng::MeshDraw draw{it->second, m.Owner().LocalToWorld(), {}, m.Owner().Layer()};
        draw.material.color = m.color;
        draw.material.lit = m.lit;
        frame.meshes.push_back(draw);
      });
  if (!collected) return state.SkipWithError(error.c_str());
  if (frame.meshes.empty()) return state.SkipWithError("the level draws nothing");
  const eng::Matrix4 viewProjection =
      eng::CameraMath::Projection(frame.cameras.front(), window->Size()) *
      eng::CameraMath::View(frame.cameras.front());

  bench::TimeRendererAgainstBare(
      state,
      [&] {
        renderer->Render(frame);
        renderer->WaitIdle();
      },
      [&] {
        bare.Draw(viewProjection);
        bare.WaitIdle();
      });
  state.counters["meshes"] = static_cast<double>(frame.meshes.size());
}
BENCHMARK(BM_DrawBiggestLevel)->Unit(benchmark::kMillisecond);

// The same engine services and game modules, with nothing in the scene.
void BM_FrameOfAnEmptyScene(benchmark::State& state) {
  eng::World world;
  game::InstallGameModules(world);
  world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
  for (auto _ : state) world.RunFrame(kFrame);
}
BENCHMARK(BM_FrameOfAnEmptyScene)->Unit(benchmark::kMicrosecond);

// Last: it replaces the level's entities at each run.
void BM_BuildBiggestLevel(benchmark::State& state) {
  PlayingGame& game = Game();
  if (!game.playing) return state.SkipWithError("the level did not start");
  qJ::LevelLoader& loader = qJ::LevelLoader::Instance();
  const std::filesystem::path file = game.level.File();
  std::size_t entities = 0;
  for (auto _ : state) {
    std::vector<std::byte> bytes;
    eng::Resources::ReadFile(file, bytes);
    std::vector<std::string> errors;
    const auto level = qJ::LevelReader::Read(
        "Level", std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), errors);
    if (!level) return state.SkipWithError("the level file does not read");
    loader.LoadOldLevelEntities(level->entities);
    entities = level->entities.size();
    state.PauseTiming();
    for (const auto& [type, objects] : loader.loadedLevelEntities)
      if (type != qJ::EntityType::Player)
        for (const auto& object : objects)
          if (object) game.world.Destroy(object.Get());
    game.world.RunFrame(kFrame);
    state.ResumeTiming();
  }
  state.counters["entities"] = static_cast<double>(entities);
}
BENCHMARK(BM_BuildBiggestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
