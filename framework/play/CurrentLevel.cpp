/*
 * Finds the level row in play from the Play scene's parameter, and tells whether a row is free
 * training.
 */
#include "framework/play/CurrentLevel.h"

#include "data/tables/Level.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"

namespace qJ {

const Database::PMConfig::LevelBean* CurrentLevel::Row(const mv::SceneManager& scenes,
                                                       const Database::PMConfig::Level& table) {
  const auto param = scenes.GetSceneParam<mv::MySceneParm>(mv::SceneName::Play);
  // The first-row fallback is only for a missing parameter; with one present, GetLevel's result is
  // returned even when null.
  if (param) return table.GetLevel(param->levelId);
  const auto& rows = table.ListBean();
  return rows.empty() ? nullptr : &rows.front();
}

bool CurrentLevel::IsTrain(const Database::PMConfig::LevelBean& row) {
  return row.MissionType == Database::PMConfig::Level::kFreeTraining;
}

}  // namespace qJ
