#pragma once
#include <memory>
#include <string_view>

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

// The level builder as the weapons, the play loading steps and the in-play actions use it. The
// level loader installs it as a world service while a level exists; without one there is no
// level: no free training, and signals go nowhere. The play flow reaches it through Of, which
// installs this class's own answers when none is there: the level row comes from the "Loading"
// scene parameter, nothing is built and play starts empty.
class ILevelLoader {
 public:
  static constexpr int kTrainHP = 9;          // the level type of hit-point training levels
  static constexpr int kSceneMapWeight = 20;  // the scenery step's share of the play loading
  static constexpr int kLightMapWeight = 10;  // the light-map step's share

  virtual ~ILevelLoader() = default;
  // The level row's mission type is "Bot_FreeTraining": weapons keep their template values.
  virtual bool IsTrain() const { return false; }
  // Every scripted actor of the level receives the signal ("PlayerShoot").
  virtual void Signal(std::string_view /*name*/) {}

  // --- the play flow's part ---
  // The world's level builder; this class's own answers when none is installed.
  static ILevelLoader& Of(eng::World& world);
  // The level-table row of this play: the row with the "Loading" parameter's level id, the
  // first row without a parameter (or with one of another kind); none for an id the table lacks.
  virtual const Database::PMConfig::LevelBean* LevelBean() const;
  // The current level's type (a LevelType value): TrainHP for training rows, else 0.
  virtual int LevelType() const;
  // The routine that builds the level of the "Loading" scene parameter (a loading step).
  virtual eng::Routine LoadLevelInfo();
  // The scenery step (weight kSceneMapWeight), made while the step list is built.
  virtual std::shared_ptr<mv::IProcess> LoadSceneMap();
  // The light-map step (weight kLightMapWeight), made while the step list is built.
  virtual std::shared_ptr<mv::IProcess> LoadLightMap();
  // Starts the level once loading is over: the player, the music, the mission.
  virtual void StartPlay() {}
  // The level could not be built: play does not start and the game goes back to the menus.
  virtual bool IsBuildFailed() const { return false; }
  // The daily event's reward was paid: its generated level is dropped, so the next daily event
  // plays a new one (a retry before the claim plays the same).
  virtual void ClearDailyEventLevel() {}

  // The row is a hit-point training row ("Bot_FreeTraining").
  static bool IsTrainRow(const Database::PMConfig::LevelBean& row);
};

}  // namespace qJ
