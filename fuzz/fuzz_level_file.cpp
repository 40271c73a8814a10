// Level files are content: any bytes must read into records or be refused with messages, never
// crash; whatever reads must build in a play world (each entity made or left out with a logged
// reason), its scripts must convert into run-time steps, and the world must run on.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameBoot.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "level/LevelLoader.h"
#include "level/file/GxEvent.h"
#include "level/file/LevelReader.h"
#include "level/file/LevelSubEvent.h"

namespace {

constexpr eng::FrameStep kFrame{0.1f, 0.1f};

// One world for the run, with the game's content and modules; each input's objects go after it.
struct PlayWorld {
  eng::World world;
  std::set<const eng::SceneObject*> base;

  PlayWorld() {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    game::InstallGameModules(world);
    world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
    Database::PMConfig::PMConfigReader::Instance();  // the tables, kept across inputs
    qJ::LevelLoader::Instance();
    world.RunFrame(kFrame);
    for (const eng::SceneObject* root : world.Roots()) base.insert(root);
  }
  void Clear() {
    for (eng::SceneObject* root : world.Roots())
      if (!base.count(root)) world.Destroy(root);
    world.RunFrame(kFrame);
  }
};

void Walk(const std::vector<qJ::GxEvent>& steps, int depth) {
  for (const qJ::GxEvent& step : steps)
    if (step.subEvent && depth < 2) Walk(step.subEvent->events, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Kept for the whole run and never torn down: the engine's handle table goes first at exit.
  static PlayWorld& play = *new PlayWorld;
  std::vector<std::string> errors;
  const auto level = qJ::LevelReader::Read(
      "Level/fuzz", std::string_view(reinterpret_cast<const char*>(data), size), errors);
  if (!level) return 0;
  level->GetStageZones();
  for (const qJ::JsonLevelEntity& entity : level->entities) {
    entity.MustKill();
    std::vector<qJ::GxEvent> steps;
    for (const qJ::JsonEvent& event : entity.events) steps.push_back(event.ToGxEvent());
    Walk(steps, 0);
  }
  qJ::LevelLoader& loader = qJ::LevelLoader::Instance();
  loader.LoadOldLevelEntities(level->entities);
  loader.Signal(qJ::GxEvent::kBossLevelSignal);
  for (int frame = 0; frame < 3; ++frame) play.world.RunFrame(kFrame);
  play.Clear();
  return 0;
}
