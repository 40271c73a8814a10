#pragma once
#include <array>

namespace eng::test {

// The game's three maps, each with the spawn-point set its levels place on it.
struct GameMap {
  const char* map;          // the map's template
  const char* spawnPoints;  // its spawn-point set
};
inline constexpr std::array<GameMap, 3> kGameMaps{
    {{"Scene_city", "Scene/ovrelLevel_0_City"},
     {"Scene_sand", "Scene/ovrelLevel_1_Dust"},
     {"Scene_war", "Scene/ovrelLevel_2_Battlefield"}}};

}  // namespace eng::test
