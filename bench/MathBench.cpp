/*
 * Times Euler angles turned into a quaternion and back, and a matrix composed from translation,
 * rotation and scale.
 */
#include <benchmark/benchmark.h>

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"

static void BM_EulerToQuaternionAndBack(benchmark::State& state) {
  float a = 0.0f;
  for (auto _ : state) {
    // The angles change at each pass, so no result can be reused.
    a += 0.37f;
    benchmark::DoNotOptimize(eng::Quaternion::Euler(a, a * 2, a * 3).EulerAngles());
  }
}
BENCHMARK(BM_EulerToQuaternionAndBack);

static void BM_TrsMatrix(benchmark::State& state) {
  const eng::Quaternion q = eng::Quaternion::Euler(10, 20, 30);
  for (auto _ : state) benchmark::DoNotOptimize(eng::Matrix4::TRS({1, 2, 3}, q, {1, 1, 1}));
}
BENCHMARK(BM_TrsMatrix);
