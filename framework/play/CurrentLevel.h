#pragma once

namespace Database::PMConfig {
struct LevelBean;
class Level;
}  // namespace Database::PMConfig
namespace mv {
class SceneManager;
}

namespace qJ {

// The level-table row of the current play, read from the "Loading" scene parameter.
struct CurrentLevel {
  // The row with the parameter's level id; the first row without a scene parameter (or with
  // one of another kind); none for an id the table lacks (the daily event's generated row has
  // no table row) or an empty table.
  static const Database::PMConfig::LevelBean* Row(const mv::SceneManager& scenes, const Database::PMConfig::Level& table);
  // The row is a hit-point training row.
  static bool IsTrain(const Database::PMConfig::LevelBean& row);
};

}  // namespace qJ
