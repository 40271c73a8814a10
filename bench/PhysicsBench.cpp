/*
 * Times the physics world: rays through our query and through the library's own, sphere overlaps,
 * a walking character, and a step of falling boxes. All but the last share one static scene, made
 * on first use ahead of the timed loop, so both ray benchmarks cast the same rays at the same
 * boxes. The step benchmark has a world of its own, since its bodies move as it runs.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/BenchSequence.h"
#include "engine/physics/PhysicsBaseline.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using eng::Vector3;

constexpr int kBoxes = 500;
constexpr int kRays = 100000;
constexpr float kRayLength = 120.0f;

using bench::Sequence;

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit
};

// 500 boxes of mixed sizes and turns in a 100 x 20 x 100 volume on a floor, plus the rays.
struct Scene {
  eng::PhysicsWorld world;
  std::vector<Ray> rays;

  Scene() {
    Sequence r;
    eng::ColliderDesc floor;
    floor.shape = eng::ColliderShape::Box({}, {120, 1, 120});
    floor.pose.position = {0, -0.5f, 0};
    world.Colliders().Create(floor);
    for (int i = 0; i < kBoxes; ++i) {
      eng::ColliderDesc box;
      box.shape = eng::ColliderShape::Box({}, {r.Next(0.5f, 4), r.Next(0.5f, 4), r.Next(0.5f, 4)});
      box.pose = {{r.Next(-50, 50), r.Next(0, 20), r.Next(-50, 50)}, eng::Quaternion::Euler(0, r.Next(0, 360), 0)};
      // Spreads the boxes evenly over layers 0 to 3, 125 on each; box 5 goes to layer 1.
      box.layer = i % 4;
      world.Colliders().Create(box);
    }
    rays.reserve(kRays);
    for (int i = 0; i < kRays; ++i) {
      const Vector3 origin{r.Next(-60, 60), r.Next(1, 25), r.Next(-60, 60)};
      // Unit length makes kRayLength a true distance, both as our query's limit and in the end
      // point computed for the library's ray.
      const Vector3 direction = Vector3{r.Next(-1, 1), r.Next(-0.6f, 0.2f), r.Next(-1, 1)}.Normalized();
      rays.push_back({origin, direction});
    }
  }
};

Scene& SharedScene() {
  static Scene scene;
  return scene;
}

void Report(benchmark::State& state, int hits) {
  state.SetItemsProcessed(state.iterations() * kRays);
  // The inverted rate is elapsed time over rays cast: 2 passes in 0.1 s are 200,000 rays, so 0.5
  // microseconds each.
  state.counters["time_per_ray"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRays,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The callers restart their count at every pass, so hits covers one pass and is divided by kRays
  // alone: 25,000 hits give 0.25.
  state.counters["hit_share"] = static_cast<double>(hits) / kRays;
}

// Our query (all layers, so it does the same work as the library's): layer, trigger and enabled
// filter, the origin-inside rule, the exact convex test.
void BM_Raycast_OurApi(benchmark::State& state) {
  Scene& scene = SharedScene();
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (const Ray& ray : scene.rays) {
      const std::optional<eng::RaycastHit> hit =
          scene.world.Raycast(ray.origin, ray.direction, kRayLength, eng::physics_layers::kAll);
      hits += hit.has_value();
      benchmark::DoNotOptimize(hit);
    }
  }
  Report(state, hits);
}
BENCHMARK(BM_Raycast_OurApi)->Unit(benchmark::kMillisecond);

// The library's own closest-hit ray on the same world; exact = the same convex test as ours.
void BM_Raycast_Native(benchmark::State& state) {
  Scene& scene = SharedScene();
  const bool exact = state.range(0) != 0;
  state.SetLabel(exact ? "exact convex test" : "library default test");
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (const Ray& ray : scene.rays) {
      Vector3 point;
      // The library takes an end point instead of a direction and a length. The returned hit flag
      // adds 0 or 1 to the count.
      hits += eng::PhysicsBaseline::NativeClosestRay(scene.world, ray.origin, ray.origin + ray.direction * kRayLength,
                                                     point, exact);
      benchmark::DoNotOptimize(point);
    }
  }
  Report(state, hits);
}
// Argument 0 runs the library's default test and 1 the exact one, which is the fair match for our
// query.
BENCHMARK(BM_Raycast_Native)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OverlapSphere(benchmark::State& state) {
  Scene& scene = SharedScene();
  size_t i = 0;
  for (auto _ : state) {
    // Takes the next ray's origin as the centre at each pass and wraps round after the last ray.
    const Ray& ray = scene.rays[i++ % scene.rays.size()];
    benchmark::DoNotOptimize(scene.world.OverlapSphere(ray.origin, 3.0f));
  }
}
BENCHMARK(BM_OverlapSphere);

void BM_CharacterMove(benchmark::State& state) {
  Scene& scene = SharedScene();
  eng::CharacterSettings settings;
  settings.centre = {0, 1, 0};
  const eng::CharacterHandle walker = scene.world.Characters().Create(settings, {0, 0.1f, 0});
  int frame = 0;
  for (auto _ : state) {
    // Walk in a wide circle so the capsule keeps meeting boxes and the floor.
    const float a = 0.01f * static_cast<float>(frame++);
    // Steps of 0.1 turning by 0.01 radians trace a circle of radius 10, closed after about 628
    // moves if nothing blocks it. The constant downward part presses the capsule to the floor.
    benchmark::DoNotOptimize(
        scene.world.Characters().Move(walker, Vector3{std::cos(a) * 0.1f, -0.2f, std::sin(a) * 0.1f}, 0.02f));
  }
  // The scene outlives this function, so a walker left behind would stay in it for later
  // benchmarks and repeated runs.
  scene.world.Characters().Destroy(walker);
}
BENCHMARK(BM_CharacterMove);

// One step with 200 dynamic boxes settling on a floor.
void BM_StepWithBodies(benchmark::State& state) {
  eng::PhysicsWorld world;
  eng::ColliderDesc floor;
  floor.shape = eng::ColliderShape::Box({}, {100, 1, 100});
  floor.pose.position = {0, -0.5f, 0};
  world.Colliders().Create(floor);
  Sequence r;
  for (int i = 0; i < 200; ++i) {
    eng::ColliderDesc box;
    box.shape = eng::ColliderShape::Box({}, {1, 1, 1});
    box.pose.position = {r.Next(-10, 10), r.Next(1, 30), r.Next(-10, 10)};
    world.Bodies().Add(world.Colliders().Create(box));
  }
  // The world carries over from pass to pass, so the mean mixes steps with boxes in the air and
  // steps after they land.
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_StepWithBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
