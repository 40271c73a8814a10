#pragma once
#include "player/seams/ILevelLoader.h"

namespace qJ {

// The world's level builder as the weapons and the play flow reach it: the play flow's calls
// make the play scene's LevelLoader on first use; the weapons' and shots' questions are
// answered by it only once it exists.
class LevelLoaderAccess : public ILevelLoader {
 public:
  bool IsTrain() const override;
  void Signal(std::string_view name) override;
  const Database::PMConfig::LevelBean* LevelBean() const override;
  int LevelType() const override;
  eng::Routine LoadLevelInfo() override;
  std::shared_ptr<mv::IProcess> LoadSceneMap() override;
  std::shared_ptr<mv::IProcess> LoadLightMap() override;
  void StartPlay() override;
  bool IsBuildFailed() const override;
  void ClearDailyEventLevel() override;
};

}  // namespace qJ
