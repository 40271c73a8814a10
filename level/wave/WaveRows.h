#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Database::PMConfig {
struct LevelBean;
}

namespace qJ {

// Reads the waves and the training batches of a level-table row that has no level file. The
// designers' text is checked here, once, so that a broken row cannot hang or crash the level:
// unreadable pieces are dropped, counts are clamped to what the spawn lists can hold, and each
// repair is reported with the row and the field.
class WaveRows {
 public:
  // The waves of a wave level.
  struct Waves {
    std::vector<std::vector<int>> spawns;  // per wave, its spawn numbers in row order
    std::vector<int> counts;               // per wave, how many enemies it sends (1 or more)
    int winWave = 0;  // waves to clear for the win: EnemyWave within 1 .. spawns.size()
    int Total() const;
  };
  // The training range's targets.
  struct Targets {
    std::vector<int> spawns;  // spawn numbers in row order
    int batch = 0;            // targets per batch: at most half the spawns, so batches alternate
  };

  // Waves with no enemy are left out (nothing would ever clear them); none at all when the row
  // names no usable spawn point.
  static Waves ReadWaves(const Database::PMConfig::LevelBean& row,
                         std::vector<std::string>& problems);
  static Targets ReadTargets(const Database::PMConfig::LevelBean& row,
                             std::vector<std::string>& problems);

  // The numbers of a list ("1, 2,3"): blanks around a piece are allowed, an empty piece is
  // passed over, anything else that is not a whole number is reported and dropped.
  static std::vector<int> Numbers(std::string_view text, std::string_view where,
                                  std::vector<std::string>& problems);
  // One whole number, or `fallback` (reported) when the text is not one.
  static int Number(std::string_view text, int fallback, std::string_view where,
                    std::vector<std::string>& problems);
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  // Without the blanks around it.
  static std::string_view Trim(std::string_view text);
};

}  // namespace qJ
