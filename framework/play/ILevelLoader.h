#pragma once
#include <memory>

#include "engine/core/Routine.h"

namespace eng {
class World;
}
namespace mv {
class IProcess;
}
namespace Database::PMConfig {
struct LevelBean;
}

namespace qJ {

// The play scene's level builder as the play loading steps and the in-play actions use it. The
// level builder installs it as a world service; without one, this class's own answers run: the
// level row comes from the "Loading" scene parameter, nothing is built and play starts empty.
class ILevelLoader {
 public:
  static constexpr int kTrainHP = 9;           // the level type of hit-point training levels
  static constexpr int kSceneMapWeight = 20;   // the scenery step's share of the play loading
  static constexpr int kLightMapWeight = 10;   // the light-map step's share

  virtual ~ILevelLoader() = default;

  // The world's level builder; this class's own answers when none is installed.
  static ILevelLoader& Of(eng::World& world);

  // The level-table row of this play (CurrentLevel::Row), none without tables.
  virtual const Database::PMConfig::LevelBean* LevelBean();
  // The current level's type (a LevelType value): TrainHP for training rows, else 0.
  virtual int LevelType();
  // The routine that builds the level of the "Loading" scene parameter (a loading step).
  virtual eng::Routine LoadLevelInfo();
  // The scenery step (weight kSceneMapWeight), made while the step list is built.
  virtual std::shared_ptr<mv::IProcess> LoadSceneMap();
  // The light-map step (weight kLightMapWeight), made while the step list is built.
  virtual std::shared_ptr<mv::IProcess> LoadLightMap();
  // Starts the level once loading is over: the player, the music, the mission.
  virtual void StartPlay() {}
};

}  // namespace qJ
