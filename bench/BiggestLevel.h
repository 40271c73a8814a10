#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/PMConfigReader.h"
#include "engine/core/Resources.h"
#include "level/file/EntityType.h"
#include "level/file/LevelReader.h"

namespace bench {

// The level of the game with the most actors at once, and how many: a scripted level counts the
// soldiers, vehicles, hostages and friends of its level file, a wave level (no file) its largest
// wave. Ties go to the earlier level of the table. Needs the design tables loaded (a booted game).
struct BiggestLevel {
  int id = -1;
  int actors = 0;

  static BiggestLevel Find() {
    BiggestLevel best;
    for (const auto& row : Database::PMConfig::PMConfigReader::Instance().level.ListBean()) {
      const int actors = ActorsOf(row);
      if (actors > best.actors) best = {row.LevelID, actors};
    }
    return best;
  }

  std::filesystem::path File() const {
    return std::filesystem::path(GAME_CONTENT_DIR) / (qJ::LevelReader::PathOf(id) + ".json");
  }

 private:
  static bool IsActor(qJ::EntityType type) {
    using T = qJ::EntityType;
    constexpr T kActors[] = {T::EnemySoldier,     T::EnemySoldier2, T::EnemyRPG,
                             T::EnemyHelicopter,  T::EnemyCar,      T::PlayerCar,
                             T::PlayerHelicopter, T::Hostage,       T::Friend};
    return std::find(std::begin(kActors), std::end(kActors), type) != std::end(kActors);
  }

  static int ActorsOf(const Database::PMConfig::LevelBean& row) {
    const BiggestLevel level{row.LevelID, 0};
    std::vector<std::byte> bytes;
    if (eng::Resources::ReadFile(level.File(), bytes)) {
      std::vector<std::string> errors;
      const auto file = qJ::LevelReader::Read(
          "Level", std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), errors);
      if (!file) return 0;
      return static_cast<int>(std::count_if(file->entities.begin(), file->entities.end(),
                                            [](const auto& e) { return IsActor(e.type); }));
    }
    int largest = 0;
    std::istringstream waves(row.EnemyNum);
    for (std::string wave; std::getline(waves, wave, ',');)
      largest = std::max(largest, std::atoi(wave.c_str()));
    return largest;
  }
};

}  // namespace bench
