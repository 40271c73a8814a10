// What the component layer adds to a query: every query first syncs every collider's transform.
// A level-like scene: 300 static boxes on a floor and 20 soldiers of 6 bone colliders each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/BenchSequence.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace {

using eng::Vector3;

constexpr int kProps = 300;
constexpr int kSoldiers = 20;
constexpr int kBonesPerSoldier = 6;
constexpr int kCrates = 50;

using bench::Sequence;

struct Level {
  eng::World world;
  eng::PhysicsScene& scene = eng::InstallPhysics(world);
  std::vector<eng::SceneObject*> bones;

  explicit Level(bool crates) {
    Sequence r;
    eng::SceneObject& floor = world.CreateObject("Floor");
    floor.SetPosition({0, -0.5f, 0});
    floor.AddComponent<eng::BoxCollider>().SetSize({120, 1, 120});
    eng::SceneObject& props = world.CreateObject("Props");
    for (int i = 0; i < kProps; ++i) {
      eng::SceneObject& prop = world.CreateObject("Prop", &props);
      prop.SetPosition({r.Next(-50, 50), r.Next(0, 5), r.Next(-50, 50)});
      prop.SetEulerAngles({0, r.Next(0, 360), 0});
      prop.AddComponent<eng::BoxCollider>().SetSize({r.Next(0.5f, 4), r.Next(0.5f, 4), r.Next(0.5f, 4)});
    }
    for (int s = 0; s < kSoldiers; ++s) {
      eng::SceneObject* parent = &world.CreateObject("Soldier");
      parent->SetPosition({r.Next(-40, 40), 1, r.Next(-40, 40)});
      for (int b = 0; b < kBonesPerSoldier; ++b) {
        parent = &world.CreateObject("Bone", parent);
        parent->SetLocalPosition({0, 0.15f, 0});
        parent->AddComponent<eng::BoxCollider>().SetSize({0.3f, 0.2f, 0.3f});
        bones.push_back(parent);
      }
    }
    for (int i = 0; crates && i < kCrates; ++i) {
      eng::SceneObject& crate = world.CreateObject("Crate");
      crate.SetPosition({r.Next(-40, 40), r.Next(1, 10), r.Next(-40, 40)});
      crate.AddComponent<eng::BoxCollider>();
      crate.AddComponent<eng::Rigidbody>();
    }
  }
};

// The raw service's ray, the yardstick: no sync.
void BM_NativeRaycast(benchmark::State& state) {
  Level level(false);
  level.scene.SyncTransforms();
  const eng::PhysicsWorld& native = level.scene.Native();
  float x = -40;
  for (auto _ : state) {
    benchmark::DoNotOptimize(native.Raycast({x, 1.5f, -60}, {0, 0, 1}, 120.0f));
    x = x > 40 ? -40 : x + 0.37f;
  }
}
BENCHMARK(BM_NativeRaycast);

// The game's ray: sync of all 421 colliders (nothing moved), then the same ray.
void BM_SceneRaycast(benchmark::State& state) {
  Level level(false);
  eng::ColliderHit hit;
  float x = -40;
  for (auto _ : state) {
    benchmark::DoNotOptimize(eng::Physics::Raycast({x, 1.5f, -60}, {0, 0, 1}, hit, 120.0f));
    x = x > 40 ? -40 : x + 0.37f;
  }
}
BENCHMARK(BM_SceneRaycast);

// Animated soldiers: every bone moved before every ray.
void BM_SceneRaycastAfterBonesMove(benchmark::State& state) {
  Level level(false);
  eng::ColliderHit hit;
  float x = -40;
  float sway = 0;
  for (auto _ : state) {
    sway = sway > 1 ? 0 : sway + 0.01f;
    for (eng::SceneObject* bone : level.bones) bone->SetLocalEulerAngles({0, 0, sway});
    benchmark::DoNotOptimize(eng::Physics::Raycast({x, 1.5f, -60}, {0, 0, 1}, hit, 120.0f));
    x = x > 40 ? -40 : x + 0.37f;
  }
}
BENCHMARK(BM_SceneRaycastAfterBonesMove);

// One fixed step of the level with 50 falling crates: sync, simulate, write back.
void BM_SceneStep(benchmark::State& state) {
  Level level(true);
  for (auto _ : state) level.scene.Step(0.02f);
}
BENCHMARK(BM_SceneStep);

}  // namespace
