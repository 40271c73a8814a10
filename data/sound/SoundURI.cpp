/*
 * Builds clip names whose ending is drawn or numbered per call; whether such a clip exists is not
 * checked here.
 */
#include "data/sound/SoundURI.h"

#include <array>
#include <utility>

#include "engine/core/Random.h"

namespace Database {

std::string SoundURI::PickEnvironmentMusic(std::string_view map) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPrefixes{{
      {"0_City", "fx_env_city"},
      {"1_Dust", "fx_env_dust"},
      {"2_Battlefield", "fx_env_battlefield"},
  }};
  // The draw comes first so that every call moves the global sequence the same way.
  const int n = eng::Random::Range(0, 3);
  // For "1_Dust", a draw of 2 gives "fx_env_dust_2", while 0 matches no entry and falls through to
  // the general clip.
  for (const auto& [name, prefix] : kPrefixes)
    if (name == map && n != 0) return std::string(prefix) + "_" + std::to_string(n);
  return std::string(fx_env_general_1);
}

// The draw is 0 or 1, and adding 1 matches the clip numbering.
std::string SoundURI::PickEnemyHit() { return "fx_enemyHit" + std::to_string(eng::Random::Range(0, 2) + 1); }

std::string SoundURI::GetHitSound(std::string_view tag) { return tag == "metal" ? "fx_metal" : ""; }

std::string SoundURI::GetEnemyDead() { return "fx_enemy_dead" + std::to_string(eng::Random::Range(1, 5)); }

std::string SoundURI::TickSound(int idx) { return "fx_mission" + std::to_string(idx); }

}  // namespace Database
