#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Routine.h"

namespace mv {
class IProcess;
}
namespace Database::PMConfig {
struct LevelBean;
}

namespace qJ {

// The level builder as the weapons, the play loading steps and the in-play actions use it. The
// level installs it as a world service at start-up; a world without the level has none: no free
// training, signals go nowhere, and the play flow logs that there is no level to build.
class ILevelLoader {
 public:
  static constexpr int kTrainHP = 9;          // the level type of hit-point training levels
  static constexpr int kSceneMapWeight = 20;  // the scenery step's share of the play loading
  static constexpr int kLightMapWeight = 10;  // the light-map step's share

  virtual ~ILevelLoader() = default;
  // The level row's mission type is "Bot_FreeTraining": weapons keep their template values.
  virtual bool IsTrain() const = 0;
  // Every scripted actor of the level receives the signal ("PlayerShoot").
  virtual void Signal(std::string_view name) = 0;

  // --- the play flow's part ---
  // The level-table row of this play: the row with the "Loading" parameter's level id, level
  // 0 without a parameter (or with one of another kind); none for an id the table lacks.
  virtual const Database::PMConfig::LevelBean* LevelBean() const = 0;
  // The current level's type (a LevelType value): TrainHP for training rows, else 0.
  virtual int LevelType() const = 0;
  // The routine that builds the level of the "Loading" scene parameter (a loading step).
  virtual eng::Routine LoadLevelInfo() = 0;
  // The scenery step (weight kSceneMapWeight), made while the step list is built.
  virtual std::shared_ptr<mv::IProcess> LoadSceneMap() = 0;
  // The light-map step (weight kLightMapWeight), made while the step list is built.
  virtual std::shared_ptr<mv::IProcess> LoadLightMap() = 0;
  // Starts the level once loading is over: the player, the music, the mission.
  virtual void StartPlay() = 0;
  // The level could not be built: play does not start and the game goes back to the menus.
  virtual bool IsBuildFailed() const = 0;
  // The daily event's reward was paid: its generated level is dropped, so the next daily event
  // plays a new one (a retry before the claim plays the same).
  virtual void ClearDailyEventLevel() = 0;

  // The row is a hit-point training row ("Bot_FreeTraining").
  static bool IsTrainRow(const Database::PMConfig::LevelBean& row);
};

}  // namespace qJ
