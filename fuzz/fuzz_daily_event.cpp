// The daily event's level is made from the level table (content that an update may replace) and
// the saved count of unlocked levels: whatever they hold, the row it makes is a playable wave row.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/tables/Level.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "fuzz/FuzzWorld.h"
#include "level/daily/DailyEventLevelFactory.h"
#include "level/wave/WaveRows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::FuzzWorld fuzzWorld(
      [](eng::World&) { eng::Log::SetStderrLevel(eng::LogLevel::Silent); });
  if (size < 4) return 0;
  eng::World& world = fuzzWorld.Reset();
  int unlocked = 0;
  std::memcpy(&unlocked, data, sizeof unlocked);
  Database::PMConfig::Level table;
  if (!table.LoadText(std::string(reinterpret_cast<const char*>(data) + 4, size - 4))) return 0;
  auto& factory = world.CreateObject("Daily").AddComponent<qJ::DailyEventLevelFactory>();
  factory.Index(table);
  eng::Random::InitState(unlocked);
  const auto row = factory.Generate(table, unlocked);
  if (!row) return 0;
  std::vector<std::string> problems;
  const qJ::WaveRows::Waves waves = qJ::WaveRows::ReadWaves(*row, problems);
  // Every wave sends somebody, and no more than its spawn list holds.
  if (waves.spawns.size() != 3) __builtin_trap();
  for (const std::string& problem : problems)
    if (problem.find("EnemyNum") != std::string::npos) __builtin_trap();
  return 0;
}
