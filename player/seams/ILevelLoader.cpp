#include "player/seams/ILevelLoader.h"

#include "data/tables/PMConfigReader.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/WeightedStep.h"
#include "framework/singleton/WorldServices.h"

namespace qJ {

ILevelLoader& ILevelLoader::Of(eng::World& world) { return WorldServices::Get<ILevelLoader>(world); }

const Database::PMConfig::LevelBean* ILevelLoader::LevelBean() const {
  const auto& table = Database::PMConfig::PMConfigReader::Instance().level;
  if (const auto param = mv::SceneManager::Instance().GetSceneParam<mv::MySceneParm>(mv::SceneName::Play))
    return param->levelId == table.DailyEventLevelID ? table.CreateDailyEventBean()
                                                     : table.GetLevel(param->levelId);
  const auto& rows = table.ListBean();
  return rows.empty() ? nullptr : &rows.front();
}

int ILevelLoader::LevelType() const {
  const Database::PMConfig::LevelBean* row = LevelBean();
  return row && IsTrainRow(*row) ? kTrainHP : 0;
}

bool ILevelLoader::IsTrainRow(const Database::PMConfig::LevelBean& row) {
  return row.MissionType == Database::PMConfig::Level::kFreeTraining;
}

eng::Routine ILevelLoader::LoadLevelInfo() { co_return; }

std::shared_ptr<mv::IProcess> ILevelLoader::LoadSceneMap() {
  return std::make_shared<mv::scene::WeightedStep>(kSceneMapWeight, nullptr);
}

std::shared_ptr<mv::IProcess> ILevelLoader::LoadLightMap() {
  return std::make_shared<mv::scene::WeightedStep>(kLightMapWeight, nullptr);
}

}  // namespace qJ
