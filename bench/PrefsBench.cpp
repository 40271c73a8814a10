/*
 * Times a preference store holding 500 integer keys: reading them all, overwriting them all, and
 * saving them to a file in a temporary folder. The key strings are built before the timed loops,
 * so their construction stays out of the figures. Each benchmark counts 500 items per iteration,
 * so the reported rate is keys per second, not passes per second.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr int kKeys = 500;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("KEY_STAR_OF_LEVEL" + std::to_string(i));
  return keys;
}

void BM_Get500Keys(benchmark::State& state) {
  const auto keys = Keys();
  const auto store = eng::PreferenceStore::InMemory();
  for (int i = 0; i < kKeys; ++i) store->SetInt(keys[i], i);
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const auto& key : keys) sum += store->GetInt(key, 0);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Get500Keys);

void BM_Set500Keys(benchmark::State& state) {
  const auto keys = Keys();
  const auto store = eng::PreferenceStore::InMemory();
  std::int32_t round = 0;
  for (auto _ : state) {
    ++round;
    for (const auto& key : keys) store->SetInt(key, round);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Set500Keys);

// A whole save of 500 changed keys to a file, one transaction, as the game does on focus loss.
void BM_Save500ChangedKeys(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, so afterwards `folder` holds the path of the
  // folder really made.
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  const auto keys = Keys();
  {
    const auto store = eng::PreferenceStore::Open(std::filesystem::path(folder) / "preferences.sqlite");
    std::int32_t round = 0;
    for (auto _ : state) {
      state.PauseTiming();
      // A new number each round gives every key a value unlike the one last saved.
      ++round;
      for (const auto& key : keys) store->SetInt(key, round);
      state.ResumeTiming();
      if (!store->Save()) state.SkipWithError("save failed");
    }
  }
  // With an error code, a failed removal does not throw.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Save500ChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
