/*
 * Passes the calls of the play flow and the weapons on to the play scene's LevelLoader. The
 * loading steps and StartPlay go through Instance(), while the questions and Signal use
 * Existing(), so asking never makes a loader as a side effect. With no loader, the row and the
 * level type are worked out from the play parameter, the yes/no questions answer false and a
 * signal is dropped.
 */
#include "level/LevelLoaderAccess.h"

#include "level/LevelLoader.h"
#include "level/daily/DailyEventLevelFactory.h"

namespace qJ {

bool LevelLoaderAccess::IsTrain() const {
  LevelLoader* loader = LevelLoader::Existing();
  return loader && loader->IsTrain();
}

void LevelLoaderAccess::Signal(std::string_view name) {
  if (LevelLoader* loader = LevelLoader::Existing()) loader->Signal(name);
}

const Database::PMConfig::LevelBean* LevelLoaderAccess::LevelBean() const {
  LevelLoader* loader = LevelLoader::Existing();
  return loader ? loader->LevelBean() : LevelLoader::RowOfPlayParam();
}

int LevelLoaderAccess::LevelType() const {
  if (const LevelLoader* loader = LevelLoader::Existing())
    return static_cast<int>(loader->GetCurrentLevelInfo().type);
  // Before a loader exists only a training row can be told apart; any other row, or none, gives 0.
  const Database::PMConfig::LevelBean* row = LevelLoader::RowOfPlayParam();
  return row && IsTrainRow(*row) ? kTrainHP : 0;
}

eng::Routine LevelLoaderAccess::LoadLevelInfo() { return LevelLoader::Instance().LoadLevelInfo(); }

std::shared_ptr<mv::IProcess> LevelLoaderAccess::LoadSceneMap() {
  return LevelLoader::Instance().LoadSceneMap();
}

std::shared_ptr<mv::IProcess> LevelLoaderAccess::LoadLightMap() {
  return LevelLoader::Instance().LoadLightMap();
}

void LevelLoaderAccess::StartPlay() { LevelLoader::Instance().StartPlay(); }

bool LevelLoaderAccess::IsBuildFailed() const {
  const LevelLoader* loader = LevelLoader::Existing();
  return loader && loader->IsBuildFailed();
}

void LevelLoaderAccess::ClearDailyEventLevel() {
  if (DailyEventLevelFactory* daily = DailyEventLevelFactory::Existing()) daily->ClearCached();
}

}  // namespace qJ
