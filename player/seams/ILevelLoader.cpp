/*
 * Recognises a training row by comparing its mission type with the free-training constant.
 */
#include "player/seams/ILevelLoader.h"

#include "data/tables/PMConfigReader.h"

namespace qJ {

bool ILevelLoader::IsTrainRow(const Database::PMConfig::LevelBean& row) {
  return row.MissionType == Database::PMConfig::Level::kFreeTraining;
}

}  // namespace qJ
