// A level-table row's wave and training texts come from the designers' tables (and from a content
// update): whatever they hold, the waves read from them are playable and the batches can be drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/LevelBean.h"
#include "level/wave/WaveRows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The first byte splits the rest into EnemyPos and EnemyNum and gives EnemyWave.
  const std::size_t cut = std::min<std::size_t>(data[0] % 64, text.size());
  Database::PMConfig::LevelBean row;
  row.EnemyPos = std::string(text.substr(0, text.size() - cut));
  row.EnemyNum = std::string(text.substr(text.size() - cut));
  row.EnemyWave = static_cast<int>(data[0]) - 128;
  std::vector<std::string> problems;
  const qJ::WaveRows::Waves waves = qJ::WaveRows::ReadWaves(row, problems);
  if (waves.spawns.size() != waves.counts.size()) __builtin_trap();
  for (std::size_t i = 0; i < waves.counts.size(); ++i)
    if (waves.counts[i] < 1 || waves.counts[i] > static_cast<int>(waves.spawns[i].size()))
      __builtin_trap();
  if (waves.winWave < 0 || waves.winWave > static_cast<int>(waves.spawns.size())) __builtin_trap();
  if (!waves.spawns.empty() && waves.winWave < 1) __builtin_trap();
  const qJ::WaveRows::Targets targets = qJ::WaveRows::ReadTargets(row, problems);
  const int points = static_cast<int>(targets.spawns.size());
  if (targets.batch < 0 || (points >= 2 && 2 * targets.batch > points) || targets.batch > points)
    __builtin_trap();
  return 0;
}
