#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSequence.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavBakeFile.h"
#include "engine/nav/NavBaseline.h"
#include "engine/nav/NavBaselineCrowd.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderSystem.h"

namespace {

using eng::Vector3;

constexpr int kPairs = 1000;
constexpr int kAgents = 30;
constexpr float kHalf = 40.0f;  // the town is 80 x 80 m

using bench::Sequence;

// A walled 80 x 80 m town: a floor, four streets of walls with gaps, and 80 crates and houses.
struct Block {
  Vector3 centre, size;
};
std::vector<Block> TownBlocks() {
  std::vector<Block> blocks{{{0, -0.5f, 0}, {2 * kHalf, 1, 2 * kHalf}}};
  for (float z : {-20.0f, 0.0f, 20.0f})
    for (float x = -kHalf + 4; x < kHalf - 4; x += 12)
      blocks.push_back({{x, 1.5f, z}, {8, 3, 0.4f}});
  Sequence r;
  for (int i = 0; i < 80; ++i)
    blocks.push_back({{r.Next(-kHalf + 3, kHalf - 3), 0.0f, r.Next(-kHalf + 3, kHalf - 3)},
                      {r.Next(0.8f, 6), r.Next(0.8f, 4), r.Next(0.8f, 6)}});
  return blocks;
}

eng::NavGeometry TownGeometry() {
  eng::NavGeometry g;
  for (const Block& b : TownBlocks()) g.AddBox(b.centre, b.size);
  return g;
}

std::shared_ptr<eng::NavMesh> TownMesh() {
  static std::shared_ptr<eng::NavMesh> mesh = [] {
    std::string error;
    return eng::NavMesh::Build(TownGeometry(), {}, error);
  }();
  return mesh;
}

std::vector<std::pair<Vector3, Vector3>> Pairs() {
  Sequence r;
  std::vector<std::pair<Vector3, Vector3>> pairs;
  for (int i = 0; i < kPairs; ++i)
    pairs.push_back({{r.Next(-kHalf, kHalf), 0, r.Next(-kHalf, kHalf)},
                     {r.Next(-kHalf, kHalf), 0, r.Next(-kHalf, kHalf)}});
  return pairs;
}

void BM_NavMeshBuild_Town(benchmark::State& state) {
  const eng::NavGeometry geometry = TownGeometry();
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(eng::NavMesh::Build(geometry, {}, error));
  }
  state.counters["triangles"] = static_cast<double>(geometry.TriangleCount());
  state.counters["polygons"] = TownMesh()->PolygonCount();
}
BENCHMARK(BM_NavMeshBuild_Town)->Unit(benchmark::kMillisecond);

// One of the game's maps (by the benchmark's argument) placed in a world of its own.
struct PlacedMap {
  explicit PlacedMap(benchmark::State& state) {
    static const char* const kMaps[] = {"Scene_city", "Scene_sand", "Scene_war"};
    name = kMaps[state.range(0)];
    state.SetLabel(name);
    eng::RegisterPhysicsComponents(world.Registry());
    eng::RegisterRenderComponents(world.Registry());  // the maps are drawn too
    world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
    auto asset = world.GetResources().Load<eng::TemplateAsset>(name);
    if (!asset) {
      state.SkipWithError("the map's template is not in the content yet");
      return;
    }
    placed = &world.Instantiate(asset->Root());
  }
  eng::NavGeometry Geometry() const {
    return eng::NavGeometry::FromColliders(*placed, 1u << eng::Layers::kDefault);
  }

  eng::World world;
  const char* name = nullptr;
  const eng::SceneObject* placed = nullptr;
};

// The game's maps, as the level build meets them when a map has no bake: the map template
// instantiated, its colliders gathered, the mesh built (the gathering is outside the timing).
void BM_NavMeshBuild_Map(benchmark::State& state) {
  PlacedMap map(state);
  if (!map.placed) return;
  const eng::NavGeometry geometry = map.Geometry();
  for (auto _ : state) {
    std::string error;
    auto mesh = eng::NavMesh::Build(geometry, {}, error);
    if (!mesh) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(mesh);
  }
  state.counters["triangles"] = static_cast<double>(geometry.TriangleCount());
}
BENCHMARK(BM_NavMeshBuild_Map)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same maps with their bakes, as the level build meets them: the colliders gathered and
// checked against the bake, the bake read, unpacked and checked, the mesh loaded.
void BM_NavMeshBaked_Map(benchmark::State& state) {
  PlacedMap map(state);
  if (!map.placed) return;
  for (auto _ : state) {
    const eng::NavGeometry geometry = map.Geometry();
    std::string error;
    auto mesh = eng::NavBakeFile::Load(map.world.GetResources(), map.name,
                                       {{}, eng::NavBakeFile::GeometryCrc(geometry)}, error);
    if (!mesh) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(mesh);
  }
}
BENCHMARK(BM_NavMeshBaked_Map)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void ReportPaths(benchmark::State& state, int corners) {
  state.SetItemsProcessed(state.iterations() * kPairs);
  state.counters["time_per_path"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kPairs,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["corners_per_path"] = static_cast<double>(corners) / kPairs;
}

// Our query: snapping, the polygon path, the partial-path rule and the corners as vectors.
void BM_PathQuery_OurApi(benchmark::State& state) {
  const auto mesh = TownMesh();
  const auto pairs = Pairs();
  std::vector<Vector3> corners;
  int total = 0;
  for (auto _ : state) {
    total = 0;
    for (const auto& [from, to] : pairs) {
      benchmark::DoNotOptimize(mesh->FindPath(from, to, corners));
      total += static_cast<int>(corners.size());
    }
  }
  ReportPaths(state, total);
}
BENCHMARK(BM_PathQuery_OurApi)->Unit(benchmark::kMillisecond);

// Detour's own nearest-polygon, path and straight-path calls on the same mesh and pairs.
void BM_PathQuery_Detour(benchmark::State& state) {
  const auto mesh = TownMesh();
  const auto pairs = Pairs();
  std::vector<float> corners;
  int total = 0;
  for (auto _ : state) {
    total = 0;
    for (const auto& [from, to] : pairs)
      total += eng::NavBaseline::NativePath(*mesh, from, to, corners);
  }
  ReportPaths(state, total);
}
BENCHMARK(BM_PathQuery_Detour)->Unit(benchmark::kMillisecond);

// One navigation step of 30 agents walking the town; each one that arrives is sent on.
void BM_Crowd30Agents(benchmark::State& state) {
  eng::World world;
  eng::NavScene& nav = eng::InstallNavigation(world);
  for (const Block& b : TownBlocks()) {
    eng::SceneObject& o = world.CreateObject("block");
    o.SetPosition(b.centre);
    o.AddComponent<eng::BoxCollider>().SetSize(b.size);
  }
  nav.BuildOrReuse("town", eng::Layers::kAll);
  Sequence r;
  auto somewhere = [&] {
    return Vector3{r.Next(-kHalf + 2, kHalf - 2), 0, r.Next(-kHalf + 2, kHalf - 2)};
  };
  // Points on crate tops cannot be walked to; the agents are sent only where they can go.
  std::vector<Vector3> corners;
  auto reachableFrom = [&](const eng::NavAgent& agent) {
    for (;;)
      if (const Vector3 p = somewhere();
          nav.Mesh()->FindPath(agent.Owner().Position(), p, corners) ==
          eng::NavPathStatus::Complete)
        return p;
  };
  std::vector<eng::NavAgent*> agents;
  while (static_cast<int>(agents.size()) < kAgents) {
    eng::SceneObject& o = world.CreateObject("agent");
    o.SetPosition(somewhere());
    eng::NavAgent& agent = o.AddComponent<eng::NavAgent>();
    if (!agent.IsOnNavMesh()) {
      world.Destroy(&o);
      continue;
    }
    agent.SetDestination(reachableFrom(agent));
    agents.push_back(&agent);
  }
  int arrivals = 0;
  for (auto _ : state) {
    nav.Step(1.0f / 60.0f);
    for (eng::NavAgent* agent : agents)
      if (!agent->HasPath()) {
        ++arrivals;
        agent->SetDestination(reachableFrom(*agent));
      }
  }
  state.counters["agents"] = nav.AgentCount();
  state.counters["arrivals"] = arrivals;
}
BENCHMARK(BM_Crowd30Agents)->Unit(benchmark::kMicrosecond);

// Detour's own crowd with the same 30 agents' settings on the same mesh and the same kind of
// walks: what our step adds is the objects' poses, settings and exact arrival.
void BM_Crowd30Agents_Detour(benchmark::State& state) {
  const auto mesh = TownMesh();
  eng::NavBaselineCrowd crowd(*mesh, eng::NavScene::kMaxAgents);
  Sequence r;
  std::vector<Vector3> corners;
  auto reachableFrom = [&](const Vector3& from) {
    for (;;)
      if (const Vector3 p{r.Next(-kHalf + 2, kHalf - 2), 0, r.Next(-kHalf + 2, kHalf - 2)};
          mesh->FindPath(from, p, corners) == eng::NavPathStatus::Complete)
        return p;
  };
  std::vector<int> agents;
  while (static_cast<int>(agents.size()) < kAgents) {
    Vector3 at{r.Next(-kHalf + 2, kHalf - 2), 0, r.Next(-kHalf + 2, kHalf - 2)};
    if (!mesh->Snap(at, at)) continue;
    const int agent = crowd.Add(at, 3.5f);
    crowd.SetTarget(agent, reachableFrom(at));
    agents.push_back(agent);
  }
  int arrivals = 0;
  for (auto _ : state) {
    crowd.Update(1.0f / 60.0f);
    for (int agent : agents)
      if (crowd.NearTarget(agent)) {
        ++arrivals;
        crowd.SetTarget(agent, reachableFrom(crowd.Position(agent)));
      }
  }
  state.counters["arrivals"] = arrivals;
}
BENCHMARK(BM_Crowd30Agents_Detour)->Unit(benchmark::kMicrosecond);

}  // namespace
