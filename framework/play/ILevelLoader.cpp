/*
 * Supplies the fallback level builder used when a world has none installed. The level type is
 * derived from the table row, and the map steps still take their place in the loading list without
 * building anything.
 */
#include "framework/play/ILevelLoader.h"

#include "data/tables/PMConfigReader.h"
#include "framework/play/CurrentLevel.h"
#include "framework/play/WeightedStep.h"
#include "framework/scene/SceneManager.h"
#include "framework/singleton/WorldServices.h"

namespace qJ {

ILevelLoader& ILevelLoader::Of(eng::World& world) { return WorldServices::Get<ILevelLoader>(world); }

const Database::PMConfig::LevelBean* ILevelLoader::LevelBean() {
  return CurrentLevel::Row(mv::SceneManager::Instance(), Database::PMConfig::PMConfigReader::Instance().level);
}

int ILevelLoader::LevelType() {
  const Database::PMConfig::LevelBean* row = LevelBean();
  return row && CurrentLevel::IsTrain(*row) ? kTrainHP : 0;
}

eng::Routine ILevelLoader::LoadLevelInfo() { co_return; }

// With a null callback the step does no work, but it still yields one frame and keeps its weight
// in the loading total.
std::shared_ptr<mv::IProcess> ILevelLoader::LoadSceneMap() { return std::make_shared<WeightedStep>(kSceneMapWeight, nullptr); }

std::shared_ptr<mv::IProcess> ILevelLoader::LoadLightMap() { return std::make_shared<WeightedStep>(kLightMapWeight, nullptr); }

}  // namespace qJ
